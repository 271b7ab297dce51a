// The numbers the three routines start from, in one place for main.cpp and
// for the tests' check of the documents, which works out every number the
// README, the manual page and the packages' descriptions teach from these.
// To teach with others, change them here and run
// `cmake --workflow --preset update`; no comment here or in main.cpp
// repeats a value, so none falls behind.
#ifndef BITWISE_OPERANDS_HPP
#define BITWISE_OPERANDS_HPP

#include <cstdint>

namespace operands {

// main's two operands.
inline constexpr std::uint32_t a = 80;
inline constexpr std::uint32_t b = 55;

// main1's text effects, one bit each, and the bit the word starts with.
inline constexpr std::uint32_t italic = 1U << 1;
inline constexpr std::uint32_t lower = 1U << 5;
inline constexpr std::uint32_t bit7 = 1U << 7;

// main2's x: first the number it shifts right, then the one it shifts left.
inline constexpr std::int32_t divided = 3200;
inline constexpr std::int32_t multiplied = 5;

} // namespace operands

#endif
