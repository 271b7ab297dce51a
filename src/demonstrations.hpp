// What a caller other than the program itself (the tests' call) may call
// in main.cpp, declared here, once, for main.cpp and for that caller: the
// caller needs them external, and declared in a header they are not ones
// that clang-tidy's misc-use-internal-linkage asks to make static.
#ifndef BITWISE_DEMONSTRATIONS_HPP
#define BITWISE_DEMONSTRATIONS_HPP

// The two demonstrations that nothing in the program calls.
int main1(int argc, char* argv[]);
int main2(int argc, char* argv[]);

// main itself, under the name the tests give it when they compile main.cpp
// once more for call (with main defined as bitwise_main).
int bitwise_main(int argc, char* argv[]);

#endif
