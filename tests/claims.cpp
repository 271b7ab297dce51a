// Works out every number that the README's lessons, the manual page and the
// packages' descriptions teach, from the routines' own operands and by the
// language's own rules, and prints each claim in the document's words:
//
//   DOCUMENT <tab> the words with the numbers filled in <tab> the words
//
// with {} where a number stands.  doc-commands --claims then finds the words
// in the document and fails on a number that differs, on words that are
// gone, and on any number that no claim, checked block or listing holds.
// A number given here as it stands in the words (the 2 of a << 2, an
// example's -3201) is one the words hold fixed; every result is computed.
// A statement the words make without a number to fill in is a
// static_assert where it holds whatever the operands, so that the claims
// program does not build where C++ finds it false; where it holds only for
// some operands, it is a premise of the lesson on the line the words find:
// other operands that break it fail the claims test, naming that line and
// what the lesson needs, and everything else still builds and runs.

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <climits>
// WASI has no signals: its <csignal> stops the build.
#ifndef __wasi__
#include <csignal> // NOLINT(misc-include-cleaner): SIGPIPE is POSIX's, beyond its table of the standard
#endif
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "../src/operands.hpp"

namespace {

using std::string;

// The number as %d prints it.
string dec(long long n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", n);
    return text;
}

// The same, as a manual page spells a minus sign.
string roff(long long n)
{
    return n < 0 ? "\\-" + dec(-n) : dec(n);
}

// The bits of n as printf's %u, %X or %08X prints them.
string printed(char const* conversion, std::uint32_t n)
{
    char text[32];
    if (string(conversion) == "%u") {
        std::snprintf(text, sizeof text, "%u", n);
    } else if (string(conversion) == "%X") {
        std::snprintf(text, sizeof text, "%X", n);
    } else {
        std::snprintf(text, sizeof text, "%08X", n);
    }
    return text;
}

// The low bits of n, at least eight, in groups of four from the right.
string bits(std::uint32_t n, int width = 0)
{
    if (width == 0) {
        // bit_width gives the argument's type in older standard libraries
        // and int in newer ones (the standard changed it); countl_zero has
        // always given int.
        width = std::max(8, std::numeric_limits<std::uint32_t>::digits - std::countl_zero(n));
    }
    string text;
    for (int i = width - 1; i >= 0; --i) {
        text += ((n >> i) & 1U) != 0 ? '1' : '0';
        if (i % 4 == 0 && i != 0) {
            text += ' ';
        }
    }
    return text;
}

// n in superscript digits, as in 2³².
string power(int n)
{
    static char const* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    string text;
    for (char const digit : dec(n)) {
        text += digits[digit - '0'];
    }
    return text;
}

// n in words, as prose spells a small count.
string words(int n)
{
    static char const* const names[] = {"zero",  "one",   "two",  "three", "four",   "five",  "six",
                                        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return n >= 0 && n <= 12 ? names[n] : dec(n);
}

string truth(bool b)
{
    return b ? "true" : "false";
}

// The claims, printed as they are made, and whether each could be made.
class sheet {
  public:
    [[nodiscard]] bool failed() const
    {
        return failed_;
    }
    void claim(char const* document, string const& words_,
               std::initializer_list<string> values = {});
    static void premise(char const* document, char const* words_, bool holds, string const& needs);

  private:
    bool failed_ = false;
};

// Prints one claim: the words, with each {} replaced by the next value.
void sheet::claim(char const* document, string const& words_, std::initializer_list<string> values)
{
    string filled;
    auto const* value = values.begin();
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (words_.compare(i, 2, "{}") == 0 && value != values.end()) {
            filled += *value++;
            ++i;
        } else {
            filled += words_[i];
        }
    }
    // Each {} takes a value, or, where C++ cannot work the number out
    // here, the one value {} leaves the whole claim to the words.
    std::size_t holes = 0;
    for (auto at = words_.find("{}"); at != string::npos; at = words_.find("{}", at + 2)) {
        ++holes;
    }
    bool const unknown = values.size() == 1 && *values.begin() == "{}";
    if (holes != values.size() && (!unknown || holes == 0)) {
        std::fprintf(stderr, "claims: '%s' and its values do not match\n", words_.c_str());
        failed_ = true;
    }
    std::printf("%s\t%s\t%s\n", document, filled.c_str(), words_.c_str());
}

// Prints a premise: the words that find its line, whether it holds, and
// what the lesson there needs.
void sheet::premise(char const* document, char const* words_, bool holds, string const& needs)
{
    std::printf("%s\t%s\t%d\t%s\n", document, words_, holds ? 1 : 0, needs.c_str());
}

// The questions that come next, after the pitfalls.
void questions(sheet& s, char const* readme)
{
    using operands::a;
    using operands::b;
    constexpr int width = std::numeric_limits<std::uint32_t>::digits;
    auto const d = [](std::uint32_t n) { return dec(static_cast<int>(n)); };
    // XOR as a call, so that x ^ x reads as the lesson, not as a slip.
    auto const exclusive = [](std::uint32_t x, std::uint32_t y) { return x ^ y; };
    std::string const binary = std::bitset<width>(a).to_string();
    s.claim(readme, "`std::bitset<{}>(a).to_string()`, from", {dec(width)});
    s.claim(readme, "`<bitset>`, gives all {} digits, `{}`, and", {dec(width), binary});
    char digits[width + 1] = {};
    std::to_chars(digits, digits + width, a, 2);
    s.claim(readme, "given base 2, writes them without", {});
    s.claim(readme, "the zeros in front: `{}`.", {digits});
    sheet::premise(readme, "the zeros in front: `{}`.",
                   binary.substr(binary.find('1') == string::npos ? binary.size() - 1
                                                                  : binary.find('1')) == digits,
                   "to_chars does not give bitset's digits without the zeros in front");
    s.claim(readme, "operand has a 1, AND those where both have one", {});
    s.claim(readme, "`(a | b) == (a ^ b) + (a & b)`, {} = {} + {}. A sum",
            {d(a | b), d(a ^ b), d(a & b)});
    sheet::premise(readme, "`(a | b) == (a ^ b) + (a & b)`, {} = {} + {}. A sum",
                   ((a ^ b) & (a & b)) == 0 && ((a ^ b) | (a & b)) == (a | b) &&
                       (a ^ b) + (a & b) == (a | b),
                   "OR is not XOR and AND side by side here");
    auto const wide = [](std::uint32_t value) { return static_cast<unsigned long long>(value); };
    s.claim(readme, "`a + b == (a ^ b) + 2 * (a & b)`, {} = {} + 2 × {}.",
            {dec(static_cast<long long>(wide(a) + wide(b))), d(a ^ b), d(a & b)});
    sheet::premise(readme, "`a + b == (a ^ b) + 2 * (a & b)`, {} = {} + 2 × {}.",
                   wide(a) + wide(b) == wide(a ^ b) + (2 * wide(a & b)),
                   "the sum is not XOR plus twice AND here");
    s.claim(readme, "`(a ^ b) ^ b == a`, {} ^ {} = {}. And",
            {d(a ^ b), d(b), d(exclusive(a ^ b, b))});
    sheet::premise(readme, "`(a ^ b) ^ b == a`, {} ^ {} = {}. And", exclusive(a ^ b, b) == a,
                   "XOR with b twice does not give a back here");
    s.claim(readme, "`x ^ x` is {} for every `x`.", {d(exclusive(a, a))});
    sheet::premise(readme, "`x ^ x` is {} for every `x`.", exclusive(a, a) == exclusive(b, b),
                   "x ^ x differs between a and b");
    s.claim(readme, "`~b` has a 1 wherever `b` has a 0, so", {});
    sheet::premise(readme, "`~b` has a 1 wherever `b` has a 0, so",
                   (~b & b) == 0 && (~b | b) == std::numeric_limits<std::uint32_t>::max(),
                   "~b is not b with every bit flipped");
    s.claim(readme, "keeps the bits of `a` that `b` lacks: {}, which is {} - {}, `a` less",
            {d(a & ~b), d(a), d(a & b)});
    sheet::premise(readme, "keeps the bits of `a` that `b` lacks: {}, which is {} - {}, `a` less",
                   (a & ~b) == a - (a & b), "a & ~b is not a less a & b here");
    static_assert(
        [] {
            for (int bit = 0; bit < width; ++bit) {
                if (!std::has_single_bit(1U << bit) || std::countr_zero(1U << bit) != bit) {
                    return false;
                }
            }
            return true;
        }(),
        "1u << n has bit n set and no other");
    s.claim(readme, "`1u << n` has bit `n` set and no other.", {});
    s.claim(readme, "`(x & (1u << n)) != 0` tests bit `n` of `x`, `x |= 1u << n` sets it,", {});
    s.claim(readme, "`x &= ~(1u << n)` clears it and `x ^= 1u << n` toggles it. The lowest 1", {});
    // a's lowest 1 bit and lowest 0 bit (32 where it has none).
    int const one = std::countr_zero(a);
    int const zero = std::countr_one(a);
    std::uint32_t const set_bit = one < width ? 1U << one : 0;
    std::uint32_t const clear_bit = zero < width ? 1U << zero : 0;
    s.claim(readme, "bit of `a` is bit {}: `a & (1u << {})` is {}, and `a & ~(1u << {})` and",
            {dec(one), dec(one), d(a & set_bit), dec(one)});
    s.claim(readme, "`a ^ (1u << {})` are {}. Its lowest 0 bit is bit {}: `a | (1u << {})` is {}.",
            {dec(one), d(a & ~set_bit), dec(zero), dec(zero), d(a | clear_bit)});
    sheet::premise(readme,
                   "bit of `a` is bit {}: `a & (1u << {})` is {}, and `a & ~(1u << {})` and",
                   set_bit != 0 && clear_bit != 0 && (a & set_bit) != 0 &&
                       (a & ~set_bit) == (a ^ set_bit) && (a & (set_bit - 1)) == 0 &&
                       (a & clear_bit) == 0 && (a & (clear_bit - 1)) == clear_bit - 1,
                   "a has no 1 bit or no 0 bit with these operands; this lesson needs both");
    s.claim(readme, "1 bits, {}; `std::countl_zero(a)` counts the 0 bits above the highest 1,",
            {dec(std::popcount(a))});
    s.claim(readme, "{}; `std::has_single_bit(a)` says whether `a` is a power of two, `{}`",
            {dec(std::countl_zero(a)), truth(std::has_single_bit(a))});
    sheet::premise(readme, "{}; `std::has_single_bit(a)` says whether `a` is a power of two, `{}`",
                   std::countl_zero(a) + std::bit_width(a) == width &&
                       std::has_single_bit(a) == (a != 0 && (a & (a - 1)) == 0),
                   "countl_zero or has_single_bit says otherwise here");
    s.claim(readme, "(for `a & b`, {}, it is `{}`).",
            {d(a & b), truth(std::has_single_bit(a & b))});
    s.claim(readme, "`std::rotr(a, 8)` is", {});
    std::uint32_t const rotated = std::rotr(a, 8);
    // A right rotation as two shifts: what leaves at the bottom comes back at the top.
    auto const by_hand = [](std::uint32_t x, int k) { return (x >> k) | (x << (width - k)); };
    s.claim(readme, "{}, hexadecimal {}, where `a >> 8` is {}.",
            {printed("%u", rotated), printed("%X", rotated), d(a >> 8)});
    sheet::premise(readme, "{}, hexadecimal {}, where `a >> 8` is {}.",
                   rotated == by_hand(a, 8) && std::rotl(rotated, 8) == a,
                   "rotr does not bring back in at the top what leaves at the bottom here");
    // + binds tighter than <<: what the words show, written as they stand.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
    constexpr auto unparenthesized = [](std::uint32_t x) {
        return x << 1 + 1; // NOLINT(readability-math-missing-parentheses)
    };
#pragma GCC diagnostic pop
    static_assert(unparenthesized(1) == 1U << 2, "+ binds tighter than <<");
    s.claim(readme, "`a << 1 + 1` is `a << 2`, {}, not", {d(unparenthesized(a))});
    s.claim(readme, "`(a << 1) + 1`, {}.", {d((a << 1) + 1)});
}

// The page's tables of bits (web/), as tests/page.mjs --bits reads them
// off it: for each value the program prints, its line, then each operand
// the value is made from and the value itself, each with all its bits.
void page_bits()
{
    using operands::a;
    using operands::b;
    constexpr int width = std::numeric_limits<std::uint32_t>::digits;
    auto const d = [](std::uint32_t n) { return dec(static_cast<int>(n)); };
    // Each row: an expression and its value.
    using row = std::pair<char const*, std::uint32_t>;
    auto const table = [](string const& line, std::initializer_list<row> rows) {
        for (auto const& [expression, value] : rows) {
            std::printf("%s\t%s\t%s\n", line.c_str(), expression, bits(value, width).c_str());
        }
    };
    table("a & b is " + d(a & b), {{"a", a}, {"b", b}, {"a & b", a & b}});
    table("a | b is " + d(a | b), {{"a", a}, {"b", b}, {"a | b", a | b}});
    table("a ^ b is " + d(a ^ b), {{"a", a}, {"b", b}, {"a ^ b", a ^ b}});
    table("a = " + d(a), {{"a", a}});
    table("~a is " + d(~a), {{"a", a}, {"~a", ~a}});
    table("a << 2 is " + d(a << 2), {{"a", a}, {"a << 2", a << 2}});
    table("a >> 2 is " + d(a >> 2), {{"a", a}, {"a >> 2", a >> 2}});
}

} // namespace

// With --page, the page's tables of bits instead of the documents' claims.
int main(int argc, char* argv[])
{
    if (argc == 2 && string(argv[1]) == "--page") {
        page_bits();
        return std::fflush(stdout) != 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    using operands::a;
    using operands::b;
    constexpr int width = std::numeric_limits<std::uint32_t>::digits;
    constexpr int standard = static_cast<int>(__cplusplus / 100 % 100);
    auto const d = [](std::uint32_t n) { return dec(static_cast<int>(n)); };
    char const* const readme = "README.md";
    char const* const manual = "bitwise.1";
    char const* const release = "release.cmake";
    sheet s;
    // Through these, a condition on the operands is one the analysers do not
    // take for always true or always false: other operands change it.
    auto const equal = [](std::uint32_t x, std::uint32_t y) { return x == y; };
    auto const both_nonzero = [](int x, int y) { return x != 0 && y != 0; };

    // What the program prints, and the lessons of the README.
    s.claim(readme, "bitwise operators do to {}-bit", {dec(width)});
    s.claim(readme, "`a` = {} and `b` = {},", {d(a), d(b)});
    s.claim(readme, "The two operands are `a` = {} (hexadecimal {}) and `b` = {} (hexadecimal {}).",
            {d(a), printed("%X", a), d(b), printed("%X", b)});
    s.claim(readme, "`a` is an *unsigned* {}-bit integer", {dec(width)});
    s.claim(readme, "done on unsigned {}-bit values.", {dec(width)});
    s.claim(readme, "C++{}", {dec(standard)});
    s.claim(readme, "the one equal to the value modulo 2{}, which is the `int` with the same {}",
            {power(width), dec(width)});
    s.claim(readme, "| `a & b is {}` | AND: 1 where both bits are 1 | `{}` & `{}` | `{}` | {} |",
            {d(a & b), bits(a), bits(b), bits(a & b), d(a & b)});
    s.claim(readme, "| `a \\| b is {}` | OR: 1 where either bit is 1 | `{}` \\| `{}` | `{}` | {} |",
            {d(a | b), bits(a), bits(b), bits(a | b), d(a | b)});
    s.claim(readme, "| `a ^ b is {}` | XOR: 1 where the bits differ | `{}` ^ `{}` | `{}` | {} |",
            {d(a ^ b), bits(a), bits(b), bits(a ^ b), d(a ^ b)});
    s.claim(readme, "| `a = {}` | `a` itself | | `{}` | {} |", {d(a), bits(a), d(a)});
    s.claim(readme, "| `~a is {}` | complement: every bit flipped | ~ `{}` | `{}` | {} |",
            {d(~a), bits(a, width), bits(~a, width), d(~a)});
    s.claim(readme,
            "| `a << 2 is {}` | shift left 2: two zeros in on the right | `{}` << 2 | `{}` | {} |",
            {d(a << 2), bits(a), bits(a << 2), d(a << 2)});
    s.claim(readme,
            "| `a >> 2 is {}` | shift right 2: two zeros in on the left | `{}` >> 2 | `{}` | {} |",
            {d(a >> 2), bits(a), bits(a >> 2), d(a >> 2)});
    s.claim(readme, "every higher bit is 0,", {});
    // The table shows eight bits but where it says it does not.
    sheet::premise(
        readme, "except in `~a`, where all {} are shown, and `a << 2`, which needs {}. The",
        std::bit_width(a | b) <= 8 && std::bit_width(a >> 2) <= 8 && std::bit_width(a << 2) > 8,
        "a | b, a ^ b, a & b or a >> 2 needs more than eight bits, or a << 2 no more, "
        "with these operands; this table shows eight bits but in ~a and a << 2");
    s.claim(readme, "except in `~a`, where all {} are shown, and `a << 2`, which needs {}. The",
            {dec(width), words(std::bit_width(a << 2))});
    s.claim(readme, "empty line comes from the format of the `a = {}` line", {d(a)});

    s.claim(readme, "### Why `~a` is {}", {d(~a)});
    s.claim(readme, "Flipping all {} bits of {} gives hexadecimal {}. Read as unsigned, that",
            {dec(width), d(a), printed("%X", ~a)});
    s.claim(readme, "is {}. As a signed {}-bit integer", {printed("%u", ~a), dec(width)});
    s.claim(readme, "counts -2{} instead of +2{}, so the same bits are {} - 2{} = {}.",
            {power(width - 1), power(width - 1), printed("%u", ~a), power(width),
             dec(static_cast<long long>(~a) - (1LL << width))});
    s.claim(readme, "A quicker way to see it: in two's complement, `-n` is `~n + 1`, so `~n`", {});
    static_assert(-1U == ~1U + 1 && ~1 == -1 - 1 && ~INT_MAX == -INT_MAX - 1, "-n is ~n + 1");
    s.claim(readme, "is `-n - 1`. On unsigned {}-bit values, which wrap modulo 2{}, that holds",
            {dec(width), power(width)});
    static_assert(~INT_MIN == INT_MAX, "~INT_MIN is INT_MAX");
    s.claim(readme, "`~INT_MIN` is simply `INT_MAX`. So `~{}` is {}.", {d(a), d(~a)});
    s.claim(readme, "The same {} bits, printed three ways:", {dec(width)});
    s.claim(readme, "| `%d` of `static_cast<int>(~a)` | signed decimal | {} |", {d(~a)});
    s.claim(readme, "| `%u` of `~a` | unsigned decimal | {} |", {printed("%u", ~a)});
    s.claim(readme, "| `%08X` of `~a` | hexadecimal, {} digits | {} |",
            {dec(width / 4), printed("%08X", ~a)});

    s.claim(readme, "### Why `a << 2` is {}, not {}",
            {d(a << 2), d(static_cast<std::uint8_t>(a << 2))});
    sheet::premise(readme, "### Why `a << 2` is {}, not {}", std::bit_width(a << 2) > 8,
                   "a << 2 is " + d(a << 2) +
                       " with these operands, which fits in eight bits; this lesson needs a "
                       "shift that does not");
    s.claim(readme, "Shifting {} left by two needs {} bits: {}. `a` has {}, so",
            {bits(a), words(std::bit_width(a << 2)), bits(a << 2), dec(width)});
    s.claim(readme, "nothing falls off: {} × {} = {}.", {d(a), d(1U << 2), d(a << 2)});
    sheet::premise(readme, "nothing falls off: {} × {} = {}.", std::bit_width(a) + 2 <= width,
                   "a << 2 pushes a 1 bit out of the top with these operands; this lesson "
                   "needs one that keeps every bit");
    // C++20's left shift: the product modulo 2^N, in the left operand's
    // type, for signed values too.
    constexpr auto shifted_left = [](auto value, int count) { return value << count; };
    static_assert(shifted_left(std::numeric_limits<std::uint32_t>::max(), 1) ==
                          std::numeric_limits<std::uint32_t>::max() - 1 &&
                      shifted_left(-1, 1) == -2 && shifted_left(1, width - 1) == INT_MIN,
                  "a left shift is the product by 2^k modulo 2^32, signed or not");
    s.claim(readme, "that equals its product by 2ᵏ modulo 2{} (for {} bits), so it is the",
            {power(width), dec(width)});
    s.claim(readme, "value that holds as long as no 1 bit is pushed out of the top", {});
    s.claim(readme, "`1 << {}` pushes no 1 bit out,", {dec(width - 1)});
    s.claim(readme, "yet it is `INT_MIN`, {}, not 2{}.",
            {dec(shifted_left(1, width - 1)), power(width - 1)});
    s.claim(readme, "left, and it is {} ÷ {} = {}.", {d(a), d(1U << 2), d(a >> 2)});
    sheet::premise(readme, "left, and it is {} ÷ {} = {}.", a % 4 == 0,
                   "a is " + d(a) +
                       " with these operands, not a multiple of 4; this line needs a >> 2 to "
                       "be a ÷ 4 exactly");
    s.claim(readme, "Because `a` is unsigned, `a >> 2` is a *logical* shift", {});
    s.claim(readme, "number the sign bit is 0 and the two kinds agree.", {});
    // C++20 defines the right shift of a negative value: it copies the sign
    // bit in.  (A lambda, so that cppcheck's older rule does not object.)
    auto const shifted = [](std::int32_t value, int count) { return value >> count; };
    std::int32_t const n = -3200;
    s.claim(readme, "numbers: as a signed {}-bit integer -3200 >> 1 is {}, but the same {} bits",
            {dec(width), dec(shifted(n, 1)), dec(width)});
    s.claim(readme, "shifted as unsigned give {}.", {dec(static_cast<std::uint32_t>(n) >> 1)});
    s.claim(readme, "divides by 2ᵏ rounding *down*", {});
    std::int32_t const m = -3201;
    s.claim(readme, "is not negative: -3201 >> 3 is {}, while -3201 / {} is {}.",
            {dec(shifted(m, 3)), dec(1 << 3), dec(m / (1 << 3))});
    s.claim(readme, "These are {}, {}, {}, {}, {}, {} and {}: each value goes into `esi`,",
            {d(a & b), d(a | b), d(a ^ b), d(a), d(~a), d(a << 2), d(a >> 2)});
    // libc++ 14, WebAssembly's, has no std::ranges::none_of yet.
    std::array<std::uint32_t, 7> const main_values{a & b, a | b, a ^ b, a, ~a, a << 2, a >> 2};
    // GCC clears a register with xor rather than move a 0 into it.
    sheet::premise(readme, "These are {}, {}, {}, {}, {}, {} and {}: each value goes into `esi`,",
                   std::none_of(main_values.begin(), main_values.end(),
                                [](std::uint32_t value) { return value == 0; }),
                   "a value main prints is 0 with these operands, which GCC puts into esi with "
                   "xor esi,esi, and the listing above shows only its mov instructions; this "
                   "line needs every value nonzero");
    s.claim(readme, "arithmetic right shift, since `x` is signed, by 1, 2 and 3; then", {});
    s.claim(readme, "`add eax,eax` for the shift left by 1, doubling, which the compiler", {});
    s.claim(readme, "prefers for the same result, and `shl` by 2 and 3.", {});
    s.claim(readme, "starts as 0) and reads it back", {});

    // The pitfalls.
    s.claim(readme, "`a << {}` has no defined value at all, not even 0. On x86-64 a shift",
            {dec(width)});
    s.claim(readme, "instruction uses only the low {} bits of the count when the operand has",
            {words(std::bit_width(static_cast<unsigned>(width - 1)))});
    s.claim(readme, "{} bits ({} when it has {}), so there a {}-bit shift by {} computed at",
            {dec(width), words(std::bit_width(63U)),
             dec(std::numeric_limits<std::uint64_t>::digits), dec(width), dec(width)});
    s.claim(readme, "run time gave `a` back, {}.", {d(a)});
    std::uint8_t const c = 80;
    s.claim(readme, "`std::uint8_t c = 80`, `~c` is the `int` {}, with all {} bits flipped,",
            {dec(~c), dec(std::numeric_limits<unsigned>::digits)});
    s.claim(readme, "not {}; only storing it back into a `std::uint8_t` keeps the low {}",
            {dec(static_cast<std::uint8_t>(~c)), words(std::numeric_limits<std::uint8_t>::digits)});
    s.claim(readme, "bits, {}, which is {}.",
            {bits(static_cast<std::uint8_t>(~c)), dec(static_cast<std::uint8_t>(~c))});
    s.claim(readme, "`a << 2` is {} on a big-endian", {d(a << 2)});
    s.claim(readme, "`2 & 1` is {}", {dec(2 & 1)});
    // && turns each operand into a bool first.
    bool const both_true = both_nonzero(2, 1);
    s.claim(readme, "while `2 && 1` is `{}`", {truth(both_true)});
    s.claim(readme, "`bool`, which prints as {}.", {dec(static_cast<int>(both_true))});
    auto const both = a & b;
    s.claim(readme, "`==` binds tighter than `&`, so `a & b == {}` means", {d(both)});
    s.claim(readme, "`a & (b == {})`: `b == {}` is {}, {}, and `{} & {}` is {}, although",
            {d(both), d(both), truth(equal(b, both)), dec(static_cast<int>(equal(b, both))), d(a),
             dec(static_cast<int>(equal(b, both))), d(a & (equal(b, both) ? 1U : 0U))});
    s.claim(readme, "`a & b` is {}. Write `(a & b) == {}`.", {d(both), d(both)});
    sheet::premise(readme, "`a & b` is {}. Write `(a & b) == {}`.",
                   (a & (equal(b, both) ? 1U : 0U)) != both,
                   "a & b == " + d(both) + " and (a & b) == " + d(both) +
                       " give the same with these operands (a & b is " + d(both) +
                       "); this example needs them to differ, as with a nonzero a & b");

    questions(s, readme);

    // The two demonstrations.
    s.claim(readme, "`main1` uses one {}-bit word as a set of text effects", {dec(width)});
    using operands::bit7;
    using operands::italic;
    using operands::lower;
    s.claim(readme, "italic is bit {} ({}), lower is bit {} ({}), and the word starts with bit {}",
            {dec(std::countr_zero(italic)), d(italic), dec(std::countr_zero(lower)), d(lower),
             dec(std::countr_zero(bit7))});
    sheet::premise(
        readme, "italic is bit {} ({}), lower is bit {} ({}), and the word starts with bit {}",
        std::has_single_bit(italic) && std::has_single_bit(lower) && std::has_single_bit(bit7),
        "italic, lower or bit7 is not a single bit with these operands; this lesson "
        "needs one bit per effect");
    sheet::premise(readme,
                   "OR switches italic on ({} | {} = {}). AND tests an effect, and the test",
                   (bit7 & italic) == 0 && (bit7 & lower) == 0,
                   "the word starts with italic or lower set with these operands; this lesson "
                   "needs both off at first");
    s.claim(readme, "({}) set.", {d(bit7)});
    s.claim(readme, "OR switches italic on ({} | {} = {}). AND tests an effect, and the test",
            {d(bit7), d(italic), d(bit7 | italic)});
    s.claim(readme, "prints the masked bit itself: {} for italic, which is set, and {} for lower,",
            {d((bit7 | italic) & italic), d((bit7 | italic) & lower)});
    sheet::premise(readme,
                   "prints the masked bit itself: {} for italic, which is set, and {} for lower,",
                   ((bit7 | italic) & lower) == 0 && ((bit7 | italic) & italic) != 0,
                   "italic is not set or lower is, after the OR, with these operands; this "
                   "lesson needs italic set and lower not");
    s.claim(readme, "not a 1-or-0 truth value.", {});
    s.claim(readme, "it goes off again and the word is back to {}.", {d((bit7 | italic) ^ italic)});
    using operands::divided;
    using operands::multiplied;
    s.claim(readme, "The first block shifts {} right by 1, 2 and 3 bits; {} is a multiple of",
            {dec(divided), dec(divided)});
    s.claim(readme, "{}, so every shift is exact. The second shifts {} left by 1, 2 and 3 bits.",
            {dec(1 << 3), dec(multiplied)});
    sheet::premise(readme,
                   "{}, so every shift is exact. The second shifts {} left by 1, 2 and 3 bits.",
                   divided % (1 << 3) == 0 &&
                       multiplied >= std::numeric_limits<std::int32_t>::min() / (1 << 3) &&
                       multiplied <= std::numeric_limits<std::int32_t>::max() / (1 << 3),
                   "x is " + dec(divided) + " and then " + dec(multiplied) +
                       " with these operands; this lesson needs a first x that is a multiple "
                       "of 8, so that every shift is exact, and a second whose 8 times fits in "
                       "an int");

    // The README's exit statuses.
    s.claim(readme, "{} when all the output was written; {} when it could not be",
            {dec(EXIT_SUCCESS), dec(EXIT_FAILURE)});
    s.claim(readme, "pipe`, status {}.", {dec(EXIT_FAILURE)});
#ifdef SIGPIPE
    s.claim(readme, "report status {}, and nothing is written to standard error.",
            {dec(128 + SIGPIPE)});
#else
    s.claim(readme, "report status {}, and nothing is written to standard error.", {"{}"});
#endif
    // The manual page.
    s.claim(manual, ".Nd show what the bitwise operators do to two {}-bit integers", {dec(width)});
    s.claim(manual, "utility shows the bitwise operators at work on two fixed unsigned {}-bit",
            {dec(width)});
    s.claim(manual, ".Va a Ns \\~=\\~{}", {d(a)});
    s.claim(manual, ".Va b Ns \\~=\\~{} .", {d(b)});
    s.claim(manual, ".Ql a = {}", {d(a)});
    s.claim(manual, "as the signed {}-bit integer with the same bits.", {dec(width)});
    s.claim(manual, "The complement of {} flips all {} of its bits, giving hexadecimal {},",
            {d(a), dec(width), printed("%X", ~a)});
    s.claim(manual, "which in two's complement is {}.", {roff(static_cast<int>(~a))});
    s.claim(manual, "Shifted left by two, {} needs {} bits of the {}, so nothing falls off:",
            {d(a), words(std::bit_width(a << 2)), dec(width)});
    s.claim(manual, "{}\\~<<\\~2 is {}\\~\\(mu\\~{}\\~=\\~{}.",
            {d(a), d(a), d(1U << 2), d(a << 2)});
    s.claim(manual, "In C++{} a right shift", {dec(standard)});
    s.claim(manual, "utility exits {} when all of its output was written.", {dec(EXIT_SUCCESS)});
    s.claim(manual, "to standard error and exits {}.", {dec(EXIT_FAILURE)});
    // What `echo $?` prints after the failed write of the last example.
    s.claim(manual, "^{}$", {dec(EXIT_FAILURE)});
#ifdef SIGPIPE
    // A shell reports a process killed by signal n as 128 + n.
    s.claim(manual, "bash report the program's status as {}.", {dec(128 + SIGPIPE)});
#else
    // No SIGPIPE here: the words are looked for, the number is not checked.
    s.claim(manual, "bash report the program's status as {}.", {"{}"});
#endif

    // The packages' descriptions.
    s.claim(release, "two fixed unsigned {}-bit integers, a = {} and b = {}. It prints",
            {dec(width), d(a), d(b)});
    s.claim(release, "~a, a << 2 and a >> 2, each", {});
    s.claim(release, "explains why ~a prints as {} and why a << 2 is {}, and that a >> 2",
            {d(~a), d(a << 2)});
    s.claim(release, "Shows AND, OR, XOR, complement and shifts on two {}-bit integers",
            {dec(width)});
    // The .deb's summary is the project's description.
    s.claim("CMakeLists.txt",
            "DESCRIPTION \"what the bitwise operators do to two {}-bit integers\"", {dec(width)});

    return s.failed() || std::fflush(stdout) != 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
