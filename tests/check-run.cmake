# Runs one command and checks everything it did, byte for byte:
#
#   cmake -DCOMMAND=<cmd;args> -DOUT=<file prefix> -DTIMEOUT=<s> [-DEXPECT=<golden files>]
#         [-DSTATUS=<n>] [-DSTDERR=<lines>] [-DSTDOUT=<path>] [-DNEWLINE=LF|CRLF]
#         [-DSKIP=<reason>] -P check-run.cmake
#
# OUT       where to keep what the command wrote (<OUT>.stdout, <OUT>.stderr)
#           and what it should have written (<OUT>.stdout.expected, ...)
# TIMEOUT   seconds the command may take before it counts as hung
# EXPECT    golden files whose concatenation is the whole expected stdout
#           (none: stdout must be empty)
# STATUS    expected exit status, 0 by default
# STDERR    expected lines on stderr, each ended by a line feed (none: empty)
# STDOUT    send stdout to this path instead of capturing it (/dev/full)
# NEWLINE   CRLF where the program's text streams end lines with CR LF; the
#           goldens stay LF and the CRs are put in here, so a stray CR fails
# SKIP      a reason to skip the test
#
# A skipped test prints "SKIP: <reason>", which CTest reports as skipped.
# The bytes are compared with cmp and a difference is shown with od -c,
# which every Unix host has: the suite runs on one.

cmake_minimum_required(VERSION 3.25)

if(DEFINED SKIP AND NOT SKIP STREQUAL "")
  message("SKIP: ${SKIP}")
  return()
endif()

foreach(var IN ITEMS COMMAND OUT TIMEOUT)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "check-run.cmake: ${var} is required")
  endif()
endforeach()
if("${STATUS}" STREQUAL "")
  set(STATUS 0)
endif()

set(stdout_file "${OUT}.stdout")
set(stderr_file "${OUT}.stderr")
if(DEFINED STDOUT AND NOT STDOUT STREQUAL "")
  set(stdout_file "${STDOUT}")
endif()
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
file(REMOVE "${OUT}.stdout" "${stderr_file}" "${OUT}.stdout.expected" "${OUT}.stderr.expected"
     "${OUT}.golden")

execute_process(
  COMMAND ${COMMAND}
  OUTPUT_FILE "${stdout_file}"
  ERROR_FILE "${stderr_file}"
  RESULT_VARIABLE status
  TIMEOUT ${TIMEOUT})

# The expected bytes go to a file beside what the command wrote, for cmp to
# compare and for a person to look at.  The golden files stay LF; where the
# streams end lines with CR LF, each LF of the expected bytes becomes CR LF
# here.
function(expect path text)
  if(NEWLINE STREQUAL "CRLF")
    string(REPLACE "\n" "\r\n" text "${text}")
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

# Compares the bytes a stream carried with the expected ones; on a
# difference, says at which byte it starts and shows both sides around it
# with od -c, in which LF, CR and any byte that is not printable ASCII are
# spelled out.
set(failures "")
function(compare stream expected got)
  execute_process(
    COMMAND cmp "${expected}" "${got}"
    OUTPUT_VARIABLE said
    ERROR_VARIABLE said
    RESULT_VARIABLE differ)
  if(differ EQUAL 0)
    return()
  endif()
  # cmp counts bytes and lines from 1; od, and this message, count bytes
  # from 0.  Where one side is the other's beginning, cmp says "EOF on" the
  # shorter: they part where it ends.
  if(differ EQUAL 1 AND said MATCHES " differ: (byte|char) ([0-9]+), line ([0-9]+)\n$")
    math(EXPR at "${CMAKE_MATCH_2} - 1")
    set(where ", on line ${CMAKE_MATCH_3}")
  elseif(differ EQUAL 1 AND said MATCHES "EOF on ")
    file(SIZE "${expected}" at)
    file(SIZE "${got}" size)
    if(size LESS at)
      set(at ${size})
    endif()
    set(where ", where one side ends")
  else()
    message(FATAL_ERROR "cmp ${expected} ${got} (${differ}) said what this script cannot read:\n${said}")
  endif()
  # od's line that holds the difference and the five before it (fewer near
# the start), and the lines after it up to 176 bytes in all: five, or more
# when fewer came before.
  math(EXPR row "${at} - ${at} % 16")
  math(EXPR from "${row} - 80")
  if(from LESS 0)
    set(from 0)
  endif()
  set(text "")
  foreach(side IN ITEMS expected got)
    execute_process(
      COMMAND od -A d -c -j ${from} -N 176 "${${side}}"
      OUTPUT_VARIABLE dump
      ERROR_VARIABLE errors
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
      message(FATAL_ERROR "od -c ${${side}} failed (${status}):\n${errors}")
    endif()
    # Indented, with the line that holds the difference marked.
    string(REPLACE "\n" "\n    " dump "\n${dump}")
    string(REGEX REPLACE "\n    (0*${row}[ \n])" "\n  > \\1" dump "${dump}")
    string(REGEX REPLACE "\n    $" "" dump "${dump}")
    file(SIZE "${${side}}" size)
    string(APPEND text "  ${side}, ${size} bytes (${${side}}):${dump}\n")
  endforeach()
  string(APPEND failures "${stream}: differs from byte ${at} (counted from 0, as od counts)${where}:\n"
         "${text}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status: expected ${STATUS}, got ${status}\n")
endif()

if(NOT DEFINED STDOUT OR STDOUT STREQUAL "")
  # A golden file may be named hundreds of times: read each one once.
  set(want "")
  set(whole TRUE)
  foreach(golden IN LISTS EXPECT)
    string(MD5 key "${golden}")
    if(NOT DEFINED golden_${key})
      file(READ "${golden}" golden_${key})
      # file(READ) drops a CR before a LF and stops at a NUL, so a golden
      # that holds one would be compared as if it did not: show where.
      string(LENGTH "${golden_${key}}" length)
      file(SIZE "${golden}" size)
      if(NOT length EQUAL size)
        file(WRITE "${OUT}.golden" "${golden_${key}}")
        compare("${golden} (golden files end lines with LF alone, and hold no NUL)"
                "${OUT}.golden" "${golden}")
        set(whole FALSE)
      endif()
    endif()
    string(APPEND want "${golden_${key}}")
  endforeach()
  if(whole)
    expect("${OUT}.stdout.expected" "${want}")
    compare(stdout "${OUT}.stdout.expected" "${stdout_file}")
  endif()
endif()

set(want "")
foreach(line IN LISTS STDERR)
  string(APPEND want "${line}\n")
endforeach()
expect("${OUT}.stderr.expected" "${want}")
compare(stderr "${OUT}.stderr.expected" "${stderr_file}")

if(NOT failures STREQUAL "")
  list(JOIN COMMAND " " shown)
  message(NOTICE "${failures}")
  message(FATAL_ERROR "${shown}: the run did not go as expected")
endif()
