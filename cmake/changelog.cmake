# Reads the newest entry of a Debian changelog: the version it releases, who
# released it, and its date as seconds since 1970-01-01 UTC.  A release without
# SOURCE_DATE_EPOCH takes that date for every time it records, as Debian's
# own package builds do, so that it needs nothing from the environment, nor
# git, to give the same bytes.
#
#   bitwise_changelog(<file> <prefix>)
#
# sets <prefix>_VERSION, <prefix>_MAINTAINER ("name <address>") and
# <prefix>_EPOCH.

function(bitwise_changelog file prefix)
  file(STRINGS "${file}" lines)
  list(GET lines 0 first)
  if(NOT first MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\) ")
    message(FATAL_ERROR "${file}: the first line names no version: ${first}")
  endif()
  set(version "${CMAKE_MATCH_1}")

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
  # Day-name, DD Mon YYYY hh:mm:ss +zzzz
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT date MATCHES
     "^[A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$"
  )
    message(FATAL_ERROR "${file}: the newest entry has no date of the form "
                        "'Fri, 11 Dec 2026 12:00:00 +0000': '${date}'")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  set(year ${CMAKE_MATCH_3})
  set(hour ${CMAKE_MATCH_4})
  set(minute ${CMAKE_MATCH_5})
  set(second ${CMAKE_MATCH_6})
  set(sign ${CMAKE_MATCH_7})
  set(zone_hours ${CMAKE_MATCH_8})
  set(zone_minutes ${CMAKE_MATCH_9})
  if(month EQUAL -1)
    message(FATAL_ERROR "${file}: '${date}' names no month of the year")
  endif()
  math(EXPR month "${month} + 1")

  # Days since 1970-01-01 of a date in the Gregorian calendar, counted in
  # years that begin on 1 March, so that the leap day is each year's last.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR shifted "${month} + 9")
  else()
    math(EXPR shifted "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second}
                   ${sign} -1 * (${zone_hours} * 3600 + ${zone_minutes} * 60)")

  set(${prefix}_VERSION "${version}" PARENT_SCOPE)
  set(${prefix}_MAINTAINER "${maintainer}" PARENT_SCOPE)
  set(${prefix}_EPOCH "${epoch}" PARENT_SCOPE)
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
