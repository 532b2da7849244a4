#pragma once
// The start of the small programs (quorvel-panel, quorvel-image,
// quorvel-log): the language chosen as every program chooses it (--lang,
// else the user's locale) and installed before the first text, help
// included. The arguments come back without --lang.

#include <optional>
#include <string>
#include <vector>

class QCoreApplication;

// Nothing to go on; else the exit status, when --lang names no language
// the tool speaks (said on standard error, prefixed by program).
std::optional<int> StartInChosenLanguage(QCoreApplication& application, const char* program,
                                         std::vector<std::string>& arguments);

// argv[1..] as strings, for StartInChosenLanguage.
std::vector<std::string> ArgumentsOf(int argc, char** argv);
