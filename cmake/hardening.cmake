# The package build's hardening (the package preset turns it on): added to
# whatever CXXFLAGS and LDFLAGS the packager brings, which CMake puts in
# CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, rather than put in their place.
# The compiler may define _FORTIFY_SOURCE itself: it is undefined first.

option(BITWISE_HARDENED "Compile and link the program with the package build's hardening" OFF)

if(BITWISE_HARDENED)
  target_compile_options(bitwise_options INTERFACE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                                                   -fstack-clash-protection)
  target_link_options(bitwise_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
