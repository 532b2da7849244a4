#pragma once
// What a status page does to the diagnostic window, as plain values: which
// label gets which text, colour or visibility. The decoders return these
// and the window only applies them, so every rule is testable without Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/panel/text_colour.h"

// The words of the decoders' tables (states, yes and no) are Portuguese
// sources marked in this context: what scripts read. The window translates
// a value where it shows it; a value the panel sent (a name, a number)
// matches no entry and stays as it came.
inline constexpr const char* kStatusValuesContext = "DebugValues";

// A label's font colour; none leaves the colour the last page left.
using LabelColour = std::optional<TextColour>;

struct LabelUpdate {
    std::string name;                 // the label's (or picture's) object name
    std::optional<std::string> text;  // UTF-8; absent: the text stays
    LabelColour colour = std::nullopt;
    std::optional<bool> visible;      // absent: the visibility stays
    // The text in the language spoken where no catalogue entry gives it
    // from text (a date made of translated parts); absent: text translated.
    std::optional<std::string> shown;

    bool operator==(const LabelUpdate&) const = default;
};

// What the label shows of update.text, in the language spoken.
std::string ShownLabelText(const LabelUpdate& update);

using LabelUpdates = std::vector<LabelUpdate>;


inline LabelUpdate TextUpdate(std::string name, std::string text, LabelColour colour = std::nullopt)
{
    return {std::move(name), std::move(text), colour, std::nullopt, std::nullopt};
}

// Text the panel sent (a display line, a number it keeps as text) or a name
// of its world (its modem's states, an operator): shown as it came in every
// language, even where it happens to read like one of the tool's words.
inline LabelUpdate PanelTextUpdate(std::string name, std::string text)
{
    LabelUpdate update = TextUpdate(std::move(name), text);
    update.shown = std::move(text);
    return update;
}

// Not zero: the good text in dark green; zero: the bad one in red.
inline LabelUpdate GoodBadUpdate(std::string name, std::uint8_t flag, const char* good, const char* bad)
{
    return TextUpdate(std::move(name), flag != 0 ? good : bad, flag != 0 ? TextColour::Green : TextColour::Red);
}
