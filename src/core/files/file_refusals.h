#pragma once
// Words the systems' file code shares, in the language the program chose.

#include <cstdint>
#include <string>

// "it is N bytes long, more than the M such a file can hold".
std::string TooLarge(std::uint64_t size, std::uint64_t maxBytes);
