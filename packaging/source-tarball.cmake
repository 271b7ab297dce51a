# Makes the source release, <NAME>.tar.gz, and its SHA-256 beside it in the
# form that `sha256sum -c` reads:
#
#   cmake -DSOURCE=<tree> -DNAME=<name-version> -DOUT=<folder> -P source-tarball.cmake
#
# It holds the files of the source tree under one top folder, <NAME>/: in a
# git work tree the files git tracks, as they stand in the tree; elsewhere
# (an unpacked release) every file but what .gitignore names, which takes
# git too.  Its bytes depend on those files alone: names in byte order,
# owner and group 0, modes 0644 or 0755 for what is executable, every time
# SOURCE_DATE_EPOCH where it is set or else the date of the changelog's
# newest entry, and gzip without a name or a time.  That takes GNU tar.

cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS SOURCE NAME OUT)
  if("${${var}}" STREQUAL "")
    message(FATAL_ERROR "source-tarball.cmake: ${var} is required")
  endif()
endforeach()
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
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
  set(from "the files git tracks")
else()
  # A tree without git, as an unpacked release: every file but what
  # .gitignore names, which git itself reads, asked through a repository of
  # its own that tracks nothing, so that every file of the tree is one it
  # would add.  Only .gitignore counts: neither the user's nor the system's
  # git settings, nor an exclude file.  Git never lists a .git of its own.
  # It lists what lies under the folder it runs in: it runs at the top.
  if(NOT GIT)
    message(FATAL_ERROR "source-tarball.cmake: ${SOURCE} is not a git work tree, "
                        "and git is needed to read its .gitignore")
  endif()
  set(repository "${OUT}/${NAME}.git")
  file(REMOVE_RECURSE "${repository}")
  set(git ${CMAKE_COMMAND} -E env LC_ALL=C GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null "${GIT}")
  execute_process(COMMAND ${git} init -q --template= "${repository}" RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(
      COMMAND ${git} -C ${SOURCE} --git-dir=${repository}/.git --work-tree=. -c core.quotePath=false
              ls-files --others --exclude-per-directory=.gitignore
      OUTPUT_VARIABLE files
      RESULT_VARIABLE status)
  endif()
  file(REMOVE_RECURSE "${repository}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git could not list the files of ${SOURCE} (${status})")
  endif()
  set(from "every file but what .gitignore names")
endif()
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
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
