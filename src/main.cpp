// bitwise: what the bitwise operators do to two 32-bit integers.
//
// main applies AND, OR and XOR to a pair of fixed operands, and the
// complement and the two shifts to the first of them, and prints each
// result beside the expression that made it.  main1 and main2 are two more
// demonstrations of the same shape; nothing in the program calls them, and
// each prints its own block when called.  In main, each value is computed by
// the very operator its label names; no answer is typed in.

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demonstrations.hpp"
#include "operands.hpp"

// %d prints an int; the lessons are about 32-bit words, so the two must agree.
static_assert(sizeof(int) * CHAR_BIT == 32, "int must be a 32-bit integer");

namespace {

// printf's results are not checked line by line, so a failed write (a full
// disk, a closed standard output) would otherwise end the run with status
// 0, as if all had been said.  Once a write to a stream fails, its error
// indicator stays set, and the flush sends out whatever is still buffered:
// one look after the last line covers every line before it.  Where stdout
// is fully buffered, as glibc's is for a file or a pipe, the block also
// leaves in that one write, so runs appending to the same file never
// interleave.
int output_status()
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return EXIT_SUCCESS;
    }
    // errno holds the reason the failing write gave: the flush's own, or,
    // where the C library writes each printf through at once and the
    // flush finds nothing left to do, the reason of an earlier write.
    int const reason = errno;
    if (reason != 0) {
        std::fprintf(stderr, "bitwise: write error: %s\n", std::strerror(reason));
    } else {
        std::fputs("bitwise: write error\n", stderr);
    }
    return EXIT_FAILURE;
}

} // namespace

// The operator demonstration.  a is unsigned, so every operation it takes
// part in is done on unsigned 32-bit values: ~a has every bit of a flipped,
// the high ones too, and a >> 2 shifts zeros in from the left.  %d wants an
// int, so each result is converted with static_cast<int>, which C++20
// defines as the value congruent modulo 2^32 (the int with the same 32
// bits): that is how ~a can print as a negative number.
int main(int /*argc*/, char* /*argv*/[])
{
    std::uint32_t const a = operands::a;
    std::uint32_t const b = operands::b;
    std::uint32_t result = 0;

    result = a & b;
    std::printf("a & b is %d\n", static_cast<int>(result));
    result = a | b;
    std::printf("a | b is %d\n", static_cast<int>(result));
    result = a ^ b;
    std::printf("a ^ b is %d\n", static_cast<int>(result));
    // The empty line comes from this format's leading line feed.
    std::printf("\na = %d\n", static_cast<int>(a));
    result = ~a;
    std::printf("~a is %d\n", static_cast<int>(result));
    result = a << 2; // kept in all 32 bits, not cut to eight
    std::printf("a << 2 is %d\n", static_cast<int>(result));
    result = a >> 2;
    std::printf("a >> 2 is %d\n", static_cast<int>(result));

    return output_status();
}

// A word used as a set of text effects, one bit per effect: OR switches an
// effect on, AND tests for one, XOR toggles one.  A test prints the masked
// value itself (italic's own bit for italic), not a 0-or-1 truth value.
int main1(int /*argc*/, char* /*argv*/[])
{
    constexpr std::uint32_t EFFECT_ITALIC = operands::italic;
    constexpr std::uint32_t EFFECT_LOWER = operands::lower;
    constexpr std::uint32_t EFFECT_BIT7 = operands::bit7;

    std::uint32_t effects = EFFECT_BIT7;
    std::uint32_t test = 0;

    effects |= EFFECT_ITALIC;
    std::printf("Combination of effects %d\n", static_cast<int>(effects));
    test = effects & EFFECT_ITALIC;
    std::printf("The text has effect italic  %d\n", static_cast<int>(test));
    test = effects & EFFECT_LOWER;
    std::printf("The text has effect lower  %d\n", static_cast<int>(test));
    effects ^= EFFECT_ITALIC; // italic is on, so XOR switches it off
    std::printf("Combination of effects %d\n", static_cast<int>(effects));

    return output_status();
}

// Shifts as division and multiplication by powers of two.  x is signed, so
// its right shift is arithmetic (it copies the sign bit in); where x is a
// multiple of 8, each shift equals the quotient its label names.
int main2(int /*argc*/, char* /*argv*/[])
{
    std::int32_t x = operands::divided;
    std::int32_t result = 0;

    result = x >> 1;
    std::printf("x / 2 = %d\n", result);
    result = x >> 2;
    std::printf("x / 4 = %d\n", result);
    // The empty line comes from this format's second line feed.
    result = x >> 3;
    std::printf("x / 8 = %d\n\n", result);

    x = operands::multiplied;
    result = x << 1;
    std::printf("x * 2 = %d\n", result);
    result = x << 2;
    std::printf("x * 4 = %d\n", result);
    result = x << 3;
    std::printf("x * 8 = %d\n", result);

    return output_status();
}
