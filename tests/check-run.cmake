# Runs one command and checks everything it did, byte for byte:
#
#   cmake -DCOMMAND=<cmd;args> -DOUT=<file prefix> -DTIMEOUT=<s> [-DEXPECT=<golden files>]
#         [-DSTATUS=<n>] [-DSTDERR=<lines>] [-DSTDOUT=<path>] [-DNEWLINE=LF|CRLF]
#         [-DSKIP=<reason>] [-DSOURCE=<tree>] -P check-run.cmake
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
# SOURCE    the source tree, so that a failure names the golden file to
#           update as it stands there (tests/expected/run.txt)
#
# A skipped test prints "SKIP: <reason>", which CTest reports as skipped.
# The bytes are compared with cmp.  A difference in the lines is shown as a
# line diff; one that a line diff cannot show (a CR, a NUL, a missing final
# line feed) with od -c.  Both tools are on every Unix host: the suite runs
# on one.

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

# readable_lines(<var> <file>): sets <var> to a line diff's view of the file
# with LF line ends (with CR LF ones where NEWLINE is CRLF, taken off here),
# or, where a line diff could not show what the file holds, to why not.
function(readable_lines var file)
  execute_process(
    COMMAND od -A n -t x1 -v "${file}"
    OUTPUT_VARIABLE hex
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "od -t x1 ${file} failed (${status})")
  endif()
  string(REPLACE "\n" "" hex "${hex}")
  string(REGEX MATCHALL " 0a" lfs "${hex}")
  string(REGEX MATCHALL " 0d" crs "${hex}")
  string(REGEX MATCHALL " 0d 0a" crlfs "${hex}")
  list(LENGTH lfs lfs)
  list(LENGTH crs crs)
  list(LENGTH crlfs crlfs)
  if(hex MATCHES " 00")
    set(${var} "it holds a NUL" PARENT_SCOPE)
  elseif(NOT hex STREQUAL "" AND NOT hex MATCHES " 0a$")
    set(${var} "its last line has no line feed" PARENT_SCOPE)
  elseif(NEWLINE STREQUAL "CRLF" AND crlfs LESS lfs)
    set(${var} "a line ends with LF alone, not CR LF" PARENT_SCOPE)
  elseif(NEWLINE STREQUAL "CRLF" AND crs GREATER crlfs)
    set(${var} "it holds a CR that no LF follows" PARENT_SCOPE)
  elseif(NOT NEWLINE STREQUAL "CRLF" AND crs GREATER 0)
    set(${var} "it holds a CR" PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()

# Compares the bytes a stream carried with the expected ones, which come
# from <source> (the golden files, or the test's own STDERR; none: show
# bytes).  On a difference that a line diff shows, shows one, naming the
# source to update; otherwise says at which byte it starts and shows both
# sides around it with od -c, in which LF, CR and any byte that is not
# printable ASCII are spelled out.
set(failures "")
function(compare stream expected got source)
  execute_process(
    COMMAND cmp -s "${expected}" "${got}"
    RESULT_VARIABLE differ)
  if(differ EQUAL 0)
    return()
  endif()
  set(why "")
  if(NOT source STREQUAL "")
    readable_lines(why_expected "${expected}")
    readable_lines(why "${got}")
    if(why STREQUAL "" AND NOT why_expected STREQUAL "")
      set(why "what is expected: ${why_expected}")
    elseif(NOT why STREQUAL "")
      set(why "what it printed: ${why}")
    endif()
  endif()
  if(NOT source STREQUAL "" AND why STREQUAL "")
    set(sides "")
    foreach(side IN ITEMS expected got)
      # The lines as they are meant, without the CRs of CR LF.
      execute_process(COMMAND sed "s/\r$//" INPUT_FILE "${${side}}" OUTPUT_FILE "${${side}}.lines")
      list(APPEND sides "${${side}}.lines")
    endforeach()
    execute_process(
      COMMAND diff -u --label "${source}" --label "what was printed" ${sides}
      OUTPUT_VARIABLE lines
      ERROR_VARIABLE errors
      RESULT_VARIABLE status)
    if(NOT status EQUAL 1 OR NOT errors STREQUAL "")
      message(FATAL_ERROR "diff -u ${sides} failed (${status}):\n${errors}")
    endif()
    # Hundreds of copies can differ alike: the first lines of the diff say it.
    string(LENGTH "${lines}" length)
    if(length GREATER 6000)
      string(SUBSTRING "${lines}" 0 6000 lines)
      string(REGEX REPLACE "\n[^\n]*$" "\n" lines "${lines}")
      string(APPEND lines "[the rest of the diff, ${length} characters in all, is left out]\n")
    endif()
    set(ends "")
    if(NEWLINE STREQUAL "CRLF")
      set(ends ", each line ended by CR LF on both sides")
    endif()
    string(APPEND failures "${stream}: the lines differ from ${source}${ends} (- expected, + printed; "
           "if the change is meant, update ${source}):\n${lines}")
    set(failures "${failures}" PARENT_SCOPE)
    return()
  endif()
  if(NOT why STREQUAL "")
    string(APPEND failures "${stream}: differs from ${source}, in a way a line diff cannot show: ${why}:\n")
  endif()
  compare_bytes("${stream}" "${expected}" "${got}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(compare_bytes stream expected got)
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
                "${OUT}.golden" "${golden}" "")
        set(whole FALSE)
      endif()
    endif()
    string(APPEND want "${golden_${key}}")
  endforeach()
  if(whole)
    expect("${OUT}.stdout.expected" "${want}")
    # The golden files as they stand in the source tree, each named once.
    set(names "")
    foreach(golden IN LISTS EXPECT)
      if(DEFINED SOURCE AND NOT SOURCE STREQUAL "")
        file(RELATIVE_PATH relative "${SOURCE}" "${golden}")
        if(NOT relative MATCHES "^\\.\\./")
          set(golden "${relative}")
        endif()
      endif()
      list(APPEND names "${golden}")
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(LENGTH EXPECT count)
    list(JOIN names ", " source)
    if(count GREATER 1)
      set(source "${source} (${count} of them, one after another)")
    endif()
    compare(stdout "${OUT}.stdout.expected" "${stdout_file}" "${source}")
  endif()
endif()

set(want "")
foreach(line IN LISTS STDERR)
  string(APPEND want "${line}\n")
endforeach()
expect("${OUT}.stderr.expected" "${want}")
compare(stderr "${OUT}.stderr.expected" "${stderr_file}" "the STDERR lines this test names in tests/CMakeLists.txt")

if(NOT failures STREQUAL "")
  list(JOIN COMMAND " " shown)
  message(NOTICE "${failures}")
  message(FATAL_ERROR "${shown}: the run did not go as expected")
endif()
