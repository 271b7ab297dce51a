# How a release is packed: the binary packages with CPack (a .deb, an .rpm
# and a .tar.gz on Linux, a .zip for Windows), each with its SHA-256 beside it,
# and the source tarball (the target dist).

# The newest changelog entry's maintainer is the packages' contact.  Its
# date, which every package and the source tarball record, is read when
# they are made (cpack-project-config.cmake, source-tarball.cmake), and only
# where SOURCE_DATE_EPOCH does not give it.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
bitwise_changelog(${PROJECT_SOURCE_DIR}/packaging/changelog MAINTAINER BITWISE_RELEASE_MAINTAINER)

include(${CMAKE_CURRENT_LIST_DIR}/deb-documents.cmake)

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

# Archives name the system and processor they are for:
# bitwise-<version>-linux-x86_64.tar.gz, -linux-aarch64 and so on.
# Windows keeps CPack's win64.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  string(TOLOWER "linux-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The .rpm: CPack's RPM generator puts in a placeholder description and
# changelog of its own unless it is given them; the changelog is the Debian
# one, in RPM's words.  It must not claim the system's folders, nor carry
# the /usr/lib/.build-id links that pair a package with a -debuginfo one,
# which bitwise does not make; and the build host and times it records are
# fixed so that any packer gets the same bytes: the times become
# SOURCE_DATE_EPOCH, as everywhere else.  The scripts rpmbuild runs after
# its install step (__os_install_post: brp-strip, brp-compress and the
# like) are left out: CPack has stripped the program and compressed the
# manual already, and those scripts would write the program again at the
# build clock's time, which rpmbuild keeps when the clock is behind the
# release.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# RPM's summaries start with a capital and do not repeat the name.
set(CPACK_RPM_PACKAGE_SUMMARY "Shows AND, OR, XOR, complement and shifts on two 32-bit integers")
bitwise_rpm_changelog(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/rpm-changelog)
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1 /usr/share/licenses)
# LICENSE is marked as the licence, in the folder where rpm's %license puts
# licences: rpm installs it even where it leaves out documentation
# (--excludedocs, tsflags=nodocs), which it would take it for in
# /usr/share/doc.
set(CPACK_RPM_USER_FILELIST "%license /usr/${BITWISE_RPM_LICENCEDIR}/LICENSE")
set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                      WORLD_READ WORLD_EXECUTE)
string(CONCAT CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${BITWISE_RELEASE_MAINTAINER}\n"
              "%define _buildhost reproducible\n" "%define _build_id_links none\n"
              "%define use_source_date_epoch_as_buildtime 1\n" "%define clamp_mtime_to_source_date_epoch 1\n"
              "%define __os_install_post %{nil}")

# Which packages a build makes, and the tools each needs beyond CMake, a
# compiler and GNU tar: a .deb needs dpkg-shlibdeps and file for its
# Depends, gzip for its changelog, and the packer's own architecture; an
# .rpm needs rpmbuild; a .zip needs zip.
# BITWISE_PACKAGES (the package presets set it) names the kinds a build must
# make, and only those: a missing tool then stops the configure, whose one
# message names every package to install.  The developer mode, whose suite
# makes every kind it can, looks for the tools of each without a word, and
# leaves the kinds it cannot make out (BITWISE_PACKAGES_ABSENT, which the
# suite's tools-present test names).  Any other build asks for no package, so
# it looks for no tool and says nothing: the kinds it would make stand in
# CPackConfig.cmake, and cpack names a tool it then misses.
set(BITWISE_PACKAGES "" CACHE STRING "The kinds of package this build makes, each of whose tools must be found (DEB, RPM, TGZ, ZIP)")
# needs_<kind>: for each tool, the name it is found by and its Debian package.
set(needs_DEB dpkg-shlibdeps dpkg-dev file file gzip gzip)
set(needs_RPM rpmbuild rpm)
set(needs_ZIP zip zip)
if(WIN32)
  set(kinds ZIP)
elseif(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  # bitwise.wasm reaches its users inside the page (web/), not in a package.
  set(kinds "")
elseif(CMAKE_CROSSCOMPILING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(kinds TGZ)
else()
  set(kinds DEB RPM TGZ)
endif()
foreach(kind IN LISTS BITWISE_PACKAGES)
  if(NOT kind IN_LIST kinds)
    message(FATAL_ERROR "BITWISE_PACKAGES names ${kind}, which this build cannot make: it makes ${kinds}")
  endif()
endforeach()
set(CPACK_GENERATOR ${kinds})
set(BITWISE_PACKAGES_ABSENT "")
if(NOT BITWISE_PACKAGES STREQUAL "" OR BITWISE_DEVELOPER_MODE)
  if(NOT BITWISE_PACKAGES STREQUAL "")
    set(kinds ${BITWISE_PACKAGES})
  endif()
  set(CPACK_GENERATOR "")
  foreach(kind IN LISTS kinds)
    set(missing "")
    set(needs ${needs_${kind}})
    while(needs)
      list(POP_FRONT needs tool package)
      string(TOUPPER "BITWISE_${tool}" found)
      string(MAKE_C_IDENTIFIER "${found}" found)
      find_program(${found} ${tool})
      if(NOT ${found})
        list(APPEND missing "${tool} (Debian's package ${package})")
      endif()
    endwhile()
    if(missing)
      list(APPEND BITWISE_PACKAGES_ABSENT ${missing})
    else()
      list(APPEND CPACK_GENERATOR ${kind})
    endif()
  endforeach()
  if(NOT BITWISE_PACKAGES STREQUAL "" AND BITWISE_PACKAGES_ABSENT)
    list(JOIN BITWISE_PACKAGES_ABSENT ", " missing)
    message(FATAL_ERROR "the packages ${BITWISE_PACKAGES} need what is not found: ${missing}")
  endif()
endif()

# What is set when CPack runs rather than now: the components each kind
# takes, and the time and zone that the packages record.
set(CPACK_BITWISE_BUILD_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project-config.cmake)
# The packer's umask and the tree's file times must not reach the packages
# (the modes of the folders CPack stages, the times of what it stages), nor
# the file system it packs on (the order of members, the folders' sizes);
# and each package must hold what was staged.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staged-modes-and-times.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack.cmake)

# The suite makes and unpacks the same kinds.  Read them now: include(CPack)
# leaves CPACK_GENERATOR naming the source generators.
set(BITWISE_PACKAGE_KINDS ${CPACK_GENERATOR})

# CPack's package_source target would pack whatever lies in the source
# tree, build folders and all; the source release is dist's.  CMake makes
# that target only for a CPackSourceConfig.cmake at the top of the build
# folder: keep CPack's among its own files instead.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CMakeFiles/CPackSourceConfig.cmake)

include(CPack)

# The source release: `cmake --build <dir> --target dist` writes
# bitwise-<version>.tar.gz and its checksum into the build folder.
add_custom_target(
  dist
  COMMAND
    ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DNAME=${PROJECT_NAME}-${PROJECT_VERSION}
    -DOUT=${PROJECT_BINARY_DIR} -P
    ${CMAKE_CURRENT_LIST_DIR}/source-tarball.cmake
  VERBATIM)
