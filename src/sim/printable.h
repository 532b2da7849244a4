#pragma once
// What quorvel-panel says back of its command line reaches a terminal: an
// argument holding ESC [31m, a bell or a right-to-left override would steer
// it. Each control character (C0, DEL, C1) and each byte that is not UTF-8
// becomes \xHH; each mark that reorders or breaks a line becomes \uHHHH.

#include <string>
#include <string_view>

namespace sim {

std::string PrintableArgument(std::string_view text);

}  // namespace sim
