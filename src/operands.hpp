// The numbers the three routines start from, in one place for main.cpp and
// for the tests' check of the documents, which works out every number the
// README, the manual page and the packages' descriptions teach from these.
#ifndef BITWISE_OPERANDS_HPP
#define BITWISE_OPERANDS_HPP

#include <cstdint>

namespace operands {

// main's two operands.
inline constexpr std::uint32_t a = 0x50; // 80: 0101 0000
inline constexpr std::uint32_t b = 0x37; // 55: 0011 0111

// main1's text effects, one bit each, and the bit the word starts with.
inline constexpr std::uint32_t italic = 0x02; // bit 1
inline constexpr std::uint32_t lower = 0x20;  // bit 5
inline constexpr std::uint32_t bit7 = 0x80;   // bit 7

// main2's x: first the number it shifts right, then the one it shifts left.
inline constexpr std::int32_t divided = 3200;
inline constexpr std::int32_t multiplied = 5;

} // namespace operands

#endif
