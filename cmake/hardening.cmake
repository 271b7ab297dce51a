# The package build's hardening (the package preset turns it on).  A
# packager's CXXFLAGS and LDFLAGS, which CMake takes in as CMAKE_CXX_FLAGS
# and CMAKE_EXE_LINKER_FLAGS, have the last word: the hardening and the
# build type's optimisation level go before them on the compiler's and the
# linker's line, so that a packager's -O1 or -D_FORTIFY_SOURCE=3 is the one
# that counts.
# The compiler may define _FORTIFY_SOURCE itself: where the packager's
# flags do not name it, it is undefined first, then defined as 2.

option(BITWISE_HARDENED "Compile and link the program with the package build's hardening" OFF)

if(BITWISE_HARDENED)
  # The build type's level moves to the front; with no build type, or
  # several, -O2.
  set(level -O2)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  if(NOT type STREQUAL "" AND CMAKE_CXX_FLAGS_${type} MATCHES "(^| )(-O[^ ]*)")
    set(level ${CMAKE_MATCH_2})
  endif()
  foreach(config IN ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL ${type})
    string(REGEX REPLACE "(^| )-O[^ ]*" "" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
  set(hardening ${level})
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    list(APPEND hardening -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  endif()
  list(APPEND hardening -fstack-protector-strong -fstack-clash-protection)
  list(JOIN hardening " " hardening)
  string(STRIP "${hardening} ${CMAKE_CXX_FLAGS}" CMAKE_CXX_FLAGS)
  string(STRIP "-Wl,-z,relro -Wl,-z,now ${CMAKE_EXE_LINKER_FLAGS}" CMAKE_EXE_LINKER_FLAGS)
endif()
