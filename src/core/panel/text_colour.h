#pragma once
// How a window shows a process's status: the colour of its text, and the
// text of a value it has no data for. The update, the enrolment and the
// status pages say which; the windows paint it.

#include <cstdint>

#include "text/core_text.h"

enum class TextColour : std::uint8_t { Blue, Green, Red };

// Every window and the command line show this one text, translated in the
// status values' context ("DebugValues", kStatusValuesContext).
inline constexpr const char* kNoInformation = CORE_TEXT_NOOP("DebugValues", "Sem informação");
