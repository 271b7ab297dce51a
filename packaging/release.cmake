# How a release is packed: the binary packages with CPack (a .deb and a
# .tar.gz on Linux, a .zip for Windows), each with its SHA-256 beside it,
# and the source tarball (the target dist).

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "the bitwise authors")
set(CPACK_PACKAGE_CONTACT "${BITWISE_RELEASE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack copies the description as it stands: keep its lines short.
string(
  CONCAT CPACK_PACKAGE_DESCRIPTION
         "A small console program that shows the bitwise operators at work on\n"
         "two fixed unsigned 32-bit integers, a = 80 and b = 55. It prints\n"
         "a & b, a | b and a ^ b, then a itself, ~a, a << 2 and a >> 2, each\n"
         "value on a line of its own after its expression. The manual page\n"
         "explains why ~a prints as -81 and why a << 2 is 320, and that a >> 2\n"
         "fills with zeros because a is unsigned, while a right shift of a\n"
         "negative signed value copies the sign bit in.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

# Archives name the system and processor they are for: bitwise-1.0.0-
# linux-x86_64.tar.gz, -linux-aarch64 and so on.  Windows keeps CPack's
# win64.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  string(TOLOWER "linux-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# A .deb needs dpkg-shlibdeps for its Depends, and the packer's own
# architecture, so only a native build on a Debian-like system makes one.
find_program(BITWISE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
elseif(BITWISE_DPKG_SHLIBDEPS AND BITWISE_GZIP AND NOT CMAKE_CROSSCOMPILING)
  set(CPACK_GENERATOR DEB TGZ)
else()
  set(CPACK_GENERATOR TGZ)
endif()

# What is set when CPack runs rather than now: the components each kind
# takes, and the time and zone that the packages record.
set(CPACK_BITWISE_BUILD_DIR ${PROJECT_BINARY_DIR})
set(CPACK_BITWISE_EPOCH ${BITWISE_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/pack-time.cmake)
# The packer's umask must not reach the packages: neither the modes of the
# folders CPack stages nor those of the .deb's own members.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staged-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-member-modes.cmake)

# The suite makes and unpacks the same kinds.  Read them now: include(CPack)
# leaves CPACK_GENERATOR naming the source generators.
set(BITWISE_PACKAGE_KINDS ${CPACK_GENERATOR})

include(CPack)

# The source release: `cmake --build <dir> --target dist` writes
# bitwise-<version>.tar.gz and its checksum into the build folder.
add_custom_target(
  dist
  COMMAND
    ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DNAME=${PROJECT_NAME}-${PROJECT_VERSION}
    -DOUT=${PROJECT_BINARY_DIR} -DEPOCH=${BITWISE_RELEASE_EPOCH} -P
    ${CMAKE_CURRENT_LIST_DIR}/source-tarball.cmake
  VERBATIM)
