# Makes the source release, <NAME>.tar.gz, and its SHA-256 beside it in the
# form that `sha256sum -c` reads:
#
#   cmake -DSOURCE=<tree> -DNAME=<name-version> -DOUT=<folder> -P source-tarball.cmake
#
# It holds the files of the source tree under one top folder, <NAME>/: in a
# git work tree the files git tracks, as they stand in the tree; elsewhere
# (an unpacked release) every file but .git and what .gitignore names.  Its
# bytes depend on those files alone: names in byte order, owner and group
# 0, modes 0644 or 0755 for what is executable, every time SOURCE_DATE_EPOCH
# where it is set or else the date of the changelog's newest entry, and gzip without a name or a time.  That
# takes GNU tar.

cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS SOURCE NAME OUT)
  if("${${var}}" STREQUAL "")
    message(FATAL_ERROR "source-tarball.cmake: ${var} is required")
  endif()
endforeach()
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)
  bitwise_changelog(${CMAKE_CURRENT_LIST_DIR}/changelog EPOCH epoch)
endif()

file(REAL_PATH "${SOURCE}" SOURCE)
find_program(GIT git)
set(top "")
if(GIT)
  execute_process(
    COMMAND "${GIT}" -C "${SOURCE}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(NOT top STREQUAL "")
    file(REAL_PATH "${top}" top)
  endif()
endif()

if(top STREQUAL SOURCE)
  execute_process(
    COMMAND "${GIT}" -C "${SOURCE}" -c core.quotePath=false ls-files
    OUTPUT_VARIABLE files
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE}")
  endif()
  string(REGEX REPLACE "\n$" "" files "${files}")
  string(REPLACE "\n" ";" files "${files}")
  set(from "the files git tracks")
else()
  # What the tree does not ship: git's own folder and .gitignore's entries,
  # which name paths from the top ("/build/"); any other kind of pattern
  # would need git's own matching, so it is refused rather than ignored.
  set(skip "^\\.git/")
  file(STRINGS "${SOURCE}/.gitignore" patterns)
  foreach(pattern IN LISTS patterns)
    if(pattern MATCHES "^#" OR pattern STREQUAL "")
      continue()
    endif()
    if(NOT pattern MATCHES "^/([A-Za-z0-9._-]+)(/?)$")
      message(FATAL_ERROR "source-tarball.cmake: cannot apply .gitignore's '${pattern}' without git")
    endif()
    string(REPLACE "." "\\." path "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2 STREQUAL "/")
      list(APPEND skip "^${path}/")
    else()
      list(APPEND skip "^${path}(/|$)")
    endif()
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/*")
  foreach(pattern IN LISTS skip)
    list(FILTER files EXCLUDE REGEX "${pattern}")
  endforeach()
  set(from "every file but .git and .gitignore's")
endif()
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "source-tarball.cmake: found no file to pack in ${SOURCE}")
endif()

file(MAKE_DIRECTORY "${OUT}")
set(tarball "${OUT}/${NAME}.tar.gz")
string(REPLACE ";" "\n" list "${files}")
file(WRITE "${OUT}/${NAME}.files" "${list}\n")
execute_process(
  COMMAND
    tar --create --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX
    --mtime=@${epoch} --transform=s,^,${NAME}/, --directory=${SOURCE} --no-recursion
    --verbatim-files-from --files-from=${OUT}/${NAME}.files
  COMMAND gzip -9n
  OUTPUT_FILE "${tarball}"
  RESULTS_VARIABLE statuses)
file(REMOVE "${OUT}/${NAME}.files")
if(NOT statuses MATCHES "^0;0$")
  file(REMOVE "${tarball}")
  message(FATAL_ERROR "tar or gzip failed (${statuses})")
endif()

file(SHA256 "${tarball}" sum)
file(WRITE "${tarball}.sha256" "${sum}  ${NAME}.tar.gz\n")
message(STATUS "${tarball}: ${count} files, ${from}")
