#pragma once
// The texts the core gives a person are written in Portuguese, the tool's
// own language, and marked so that the catalogues find them: CoreText for a
// text made where it is said, CORE_TEXT_NOOP for one kept in a table and
// translated where it is shown (with the same context). The program that
// shows them installs a translator once at start; with none (the core's own
// tests, a tool without catalogues) every text is its source.

#include <initializer_list>
#include <string>
#include <string_view>

#define CORE_TEXT_NOOP(context, source) source

using TextTranslator = std::string (*)(const char* context, const char* source);

// Installs the translator for the whole program; nullptr removes it.
void SetTextTranslator(TextTranslator translator);

// The text in the language the program chose.
std::string CoreText(const char* context, const char* source);

// pattern with %1 … %9 replaced by the arguments in order, as a translator
// may move them; a number with no argument stays as written.
std::string TextArgs(std::string_view pattern, std::initializer_list<std::string_view> arguments);
