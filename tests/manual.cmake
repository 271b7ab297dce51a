# Proves that mandoc finds nothing to say of the manual page at its style
# level (its base level adds rules for BSD's own pages, such as leaving
# .Os empty, which do not apply).
#
#   cmake -DMANDOC=<mandoc> -DPAGE=<page> -P manual.cmake
#
# mandoc also looks up every page that .Xr names among the machine's manual
# pages, and may say that the machine's page index is out of date: what it
# says of the machine rather than of the page depends on what happens to be
# installed, so it is shown and left out of the verdict.  Every other
# message about the page fails the test.

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${MANDOC}" -Tlint -W style "${PAGE}"
  OUTPUT_VARIABLE messages
  ERROR_VARIABLE messages
  RESULT_VARIABLE status)
# 0: nothing to say; 1: style messages only.  Any higher status is a
# warning or an error about the page, or a failure of mandoc itself.
if(NOT status MATCHES "^[01]$")
  message(FATAL_ERROR "mandoc -Tlint -W style ${PAGE} failed (${status}):\n${messages}")
endif()

string(REGEX MATCHALL "[^\n]+" messages "${messages}")
set(about_page "")
foreach(line IN LISTS messages)
  string(FIND "${line}" "mandoc: ${PAGE}:" at)
  if(at EQUAL 0 AND NOT line MATCHES ": STYLE: referenced manual not found: Xr ")
    list(APPEND about_page "${line}")
  else()
    message("not counted, it depends on this machine: ${line}")
  endif()
endforeach()
if(NOT about_page STREQUAL "")
  list(JOIN about_page "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
if(status EQUAL 1 AND messages STREQUAL "")
  message(FATAL_ERROR "mandoc -Tlint -W style ${PAGE} reported a fault (status 1) but named none")
endif()
message("${PAGE}: mandoc -Tlint -W style finds nothing wrong with the page")
