# Proves that the release's bookkeeping names the version being built: the
# newest entry of the Debian changelog, and the manual page's footer; that
# the manual page is dated the day of that entry, the one date of a
# release; and that the README names no version, so that a release need
# not change it.
#
#   cmake -DVERSION=<project version> -DCHANGELOG=<file> -DMANUAL=<file> -DREADME=<file>
#         -P versions.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog.cmake)

set(failures "")
bitwise_changelog("${CHANGELOG}" VERSION release EPOCH epoch)
if(NOT release STREQUAL VERSION)
  string(APPEND failures "${CHANGELOG}: the newest entry is ${release}, not ${VERSION}\n")
endif()

file(STRINGS "${MANUAL}" os REGEX "^\\.Os ")
if(NOT os STREQUAL ".Os bitwise ${VERSION}")
  string(APPEND failures "${MANUAL}: '${os}' should be '.Os bitwise ${VERSION}'\n")
endif()

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH where it is set.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP month "%B" UTC)
string(TIMESTAMP day "%d" UTC)
string(TIMESTAMP year "%Y" UTC)
math(EXPR day "${day}")
file(STRINGS "${MANUAL}" dd REGEX "^\\.Dd ")
if(NOT dd STREQUAL ".Dd ${month} ${day}, ${year}")
  string(APPEND failures "${MANUAL}: '${dd}' should be '.Dd ${month} ${day}, ${year}', "
         "the date of the changelog's newest entry\n")
endif()

file(READ "${README}" readme)
string(FIND "${readme}" "${VERSION}" at)
if(NOT at EQUAL -1)
  string(APPEND failures "${README}: names version ${VERSION}; write <version>, or a glob in a command\n")
endif()

# Said plainly, not as an error, whose text CMake would wrap.
if(NOT failures STREQUAL "")
  message(NOTICE "${failures}")
  message(FATAL_ERROR "the release's bookkeeping lags version ${VERSION}")
endif()
message("the changelog and the manual page name version ${VERSION}")
