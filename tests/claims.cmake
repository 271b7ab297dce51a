# Runs the claims program (under the emulator when cross-compiling) and holds
# the documents to what it prints, with doc-commands --claims:
#
#   cmake -DCOMMAND=<cmd;args> -DREADER=<doc-commands> -DSOURCE=<tree>
#         -DOUT=<file> -DTEACHING=<sections> -DDOCUMENTS=<paths> -P claims.cmake
#
# TEACHING names the README's sections whose every number must be claimed;
# DOCUMENTS are relative to SOURCE, and a failure names them so.

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${COMMAND}
  OUTPUT_FILE "${OUT}"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
# A failed run, such as one with a claim whose words and values do not
# match, is said here; the documents are read all the same, so that one
# run names everything there is to fix.
set(made TRUE)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  list(JOIN COMMAND " " shown)
  string(STRIP "${shown}" shown)
  message(NOTICE "${shown} failed (${status}):\n${errors}")
  set(made FALSE)
endif()

set(teaching "")
foreach(section IN LISTS TEACHING)
  list(APPEND teaching --teaching "${section}")
endforeach()
execute_process(
  COMMAND "${READER}" --claims "${OUT}" ${teaching} -- ${DOCUMENTS}
  WORKING_DIRECTORY "${SOURCE}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT made)
  message(FATAL_ERROR "the documents say other than C++ (above): fix the line named, or tests/claims.cpp")
endif()
