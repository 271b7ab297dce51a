# Checks what bitwise.wasm asks of its host: only WASI's functions, through
# which the C library does all it does, so that it runs under any WASI (node's,
# the page's own layer) with nothing else.  Reads the module's imports with
# node, as binutils cannot read WebAssembly.
#
#   cmake -DNODE=<node> -DFILE=<program.wasm> -P wasm-imports.cmake
#
# A module that node cannot read is a failure, not a skip.

cmake_minimum_required(VERSION 3.25)

# One line for each import: its module, a blank, and its name.
execute_process(
  COMMAND
    "${NODE}" -e
    "for (const i of WebAssembly.Module.imports(new WebAssembly.Module(require('fs').readFileSync(process.argv[1])))) console.log(i.module + ' ' + i.name)"
    "${FILE}"
  OUTPUT_VARIABLE dump
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "${NODE} could not read the imports of ${FILE} (${status}):\n${errors}")
endif()
if(dump STREQUAL "")
  message(FATAL_ERROR "${FILE}: no imports found at all: the module was not understood")
endif()
string(REGEX MATCHALL "[^\n]+" imports "${dump}")
set(others ${imports})
list(FILTER others EXCLUDE REGEX "^wasi_snapshot_preview1 [a-z_]+$")
if(others)
  list(JOIN others "\n  " others)
  message(FATAL_ERROR "${FILE} imports from beyond WASI:\n  ${others}")
endif()
list(TRANSFORM imports REPLACE "^[^ ]+ " "")
list(JOIN imports ", " shown)
message("${FILE} needs only WASI's ${shown}")
