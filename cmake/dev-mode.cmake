# What a developer's build adds to a user's: the warnings the code is kept
# free of, and the test suite.  Whether warnings are errors is the preset's
# choice (CMAKE_COMPILE_WARNING_AS_ERROR), never this file's.

option(BITWISE_SANITIZED "The build carries sanitizers (the sanitize preset sets this)" OFF)

# The suite's host is Linux, its compilers GCC and Clang (MinGW-w64's GCC
# for Windows).
target_compile_options(
  bitwise_options
  INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wformat=2 -Wshadow -Wold-style-cast
            $<$<CXX_COMPILER_ID:GNU>:-Wformat-signedness>)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
