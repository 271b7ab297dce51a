# Makes the page that runs the program in a browser: web/bitwise.html.in
# with the program, bitwise.wasm, written into it in base64, and the page's
# SHA-256 beside it, as sha256sum -c reads it.
#
#   cmake -DTEMPLATE=<bitwise.html.in> -DPROGRAM=<bitwise.wasm> -DPAGE=<bitwise-<version>.html>
#         -DPROJECT_VERSION=<version> -P web-page.cmake
#
# The page must stay small enough for a learner's slow connection: 64 KiB.

cmake_minimum_required(VERSION 3.25)

# GNU coreutils' base64, on one line.
execute_process(
  COMMAND base64 -w 0 "${PROGRAM}"
  OUTPUT_VARIABLE BITWISE_WASM_BASE64
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR BITWISE_WASM_BASE64 STREQUAL "")
  message(FATAL_ERROR "base64 ${PROGRAM} failed (${status}):\n${errors}")
endif()
configure_file("${TEMPLATE}" "${PAGE}.new" @ONLY)

set(limit 65536)
file(SIZE "${PAGE}.new" size)
if(size GREATER limit)
  file(REMOVE "${PAGE}.new")
  message(FATAL_ERROR "the page would be ${size} bytes, more than ${limit} (64 KiB): ${PAGE}")
endif()
file(RENAME "${PAGE}.new" "${PAGE}")
file(SHA256 "${PAGE}" sum)
cmake_path(GET PAGE FILENAME name)
file(WRITE "${PAGE}.sha256" "${sum}  ${name}\n")
