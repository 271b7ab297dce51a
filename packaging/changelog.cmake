# Reads the newest entry of a Debian changelog: the version it releases, who
# released it, and its date as seconds since 1970-01-01 UTC.  A release without
# SOURCE_DATE_EPOCH takes that date for every time it records, as Debian's
# own package builds do, so that it needs nothing from the environment, nor
# git, to give the same bytes.
#
#   bitwise_changelog(<file> [VERSION <var>] [MAINTAINER <var>] [EPOCH <var>])
#
# sets each <var> asked for: the version, "name <address>", the seconds.
# Only EPOCH needs a tool, GNU date (coreutils), so a configure that asks
# for no time works on any system.

# The functions keep these policies wherever they are called from, a CPack
# run or a script included.
cmake_policy(VERSION 3.25...3.31)

function(bitwise_changelog file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION;MAINTAINER;EPOCH" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bitwise_changelog: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  file(STRINGS "${file}" lines)
  list(GET lines 0 first)
  if(arg_VERSION)
    if(NOT first MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\) ")
      message(FATAL_ERROR "${file}: the first line names no version: ${first}")
    endif()
    set(${arg_VERSION} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()

  # The entry ends with its trailer line: " -- who <address>  date".
  set(maintainer "")
  set(date "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ -- ([^<]+ <[^>]+>)  (.+)$")
      set(maintainer "${CMAKE_MATCH_1}")
      set(date "${CMAKE_MATCH_2}")
      break()
    endif()
  endforeach()
  if(maintainer STREQUAL "")
    message(FATAL_ERROR "${file}: the newest entry has no trailer ' -- name <address>  date'")
  endif()
  if(arg_MAINTAINER)
    set(${arg_MAINTAINER} "${maintainer}" PARENT_SCOPE)
  endif()

  if(arg_EPOCH)
    if(NOT date MATCHES "^[A-Z][a-z][a-z], +[0-9]+ [A-Z][a-z][a-z] [0-9]+ [0-9:]+ [+-][0-9]+$")
      message(FATAL_ERROR "${file}: the newest entry has no date of the form "
                          "'Fri, 11 Dec 2026 12:00:00 +0000': '${date}'")
    endif()
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "${date}" +%s
      OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${file}: GNU date (coreutils) could not turn '${date}' into seconds "
                          "(${status}); set SOURCE_DATE_EPOCH to the seconds instead")
    endif()
    set(${arg_EPOCH} "${epoch}" PARENT_SCOPE)
  endif()
endfunction()

# Writes the Debian changelog <file> again as an RPM %changelog into <out>:
# each entry's trailer becomes its heading, "* Fri Dec 11 2026 who
# <address> - <version>-1", and its items become "- " items.
function(bitwise_rpm_changelog file out)
  file(STRINGS "${file}" lines)
  set(text "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\) ")
      set(version "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  \\* (.*)$")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)$")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- ([^<]+ <[^>]+>)  ([A-Z][a-z][a-z]), +([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      if(NOT text STREQUAL "")
        string(APPEND text "\n")
      endif()
      string(APPEND text "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} "
             "${CMAKE_MATCH_1} - ${version}-1\n${items}")
      set(items "")
    endif()
  endforeach()
  file(WRITE "${out}" "${text}")
endfunction()
