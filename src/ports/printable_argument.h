#pragma once
// An argument or a name as a message may repeat it on a terminal: each
// control character (C0, DEL, C1) as \xHH and each mark that reorders or
// breaks a line as \uHHHH, so an argument cannot colour, clear or retitle
// the screen, nor start a line of output of its own. Standard C++, for the
// programs without Qt; the command-line tool's PrintableText follows the
// same rule.

#include <string>
#include <string_view>

// UTF-8 in and out; a byte that starts no character is shown as \xHH too.
std::string PrintableArgument(std::string_view text);
