# Proves that an install under umask 077, which would keep every other user
# out of a folder it makes, still makes every folder 0755, so that other
# users can reach the program and its manual.  It installs into a scratch
# prefix, for the tests, and must leave the build folder's
# install_manifest.txt (the record of the user's own install) as it was.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -DCONFIG=<config> -P install.cmake
#
# cmake --install always writes its manifest into the build folder, named
# after the component it was asked for: installing the default component by
# name puts the record in install_manifest_Unspecified.txt instead.

cmake_minimum_required(VERSION 3.25)

set(manifest "${BUILD}/install_manifest.txt")
set(before "")
if(EXISTS "${manifest}")
  file(SHA256 "${manifest}" before)
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND sh -c "umask 077 && exec \"$@\"" sh "${CMAKE_COMMAND}" --install "${BUILD}" --prefix
          "${PREFIX}" --config "${CONFIG}" --component Unspecified
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

# The prefix itself and every folder below it (on Windows the program
# goes into the prefix itself).
execute_process(
  COMMAND find "${PREFIX}" -type d -printf "%m %p\n"
  OUTPUT_VARIABLE folders
  RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]+" folders "${folders}")
set(wrong "${folders}")
list(FILTER wrong EXCLUDE REGEX "^755 ")
list(LENGTH folders count)
if(NOT status EQUAL 0 OR count EQUAL 0)
  message(FATAL_ERROR "find found ${count} folders in ${PREFIX} (status ${status})")
elseif(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "folders installed under umask 077 that are not 0755:\n  ${wrong}")
endif()

set(after "")
if(EXISTS "${manifest}")
  file(SHA256 "${manifest}" after)
endif()
if(NOT after STREQUAL before)
  message(FATAL_ERROR "the install for the tests changed ${manifest}")
endif()
