#pragma once
// Byte strings run together, for the tests that feed a receiver several
// frames, noise or Telnet commands in one piece. No Qt: the pure build's
// tests use it too.

#include <cstdint>
#include <initializer_list>
#include <vector>

inline std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
