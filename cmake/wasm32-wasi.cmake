# Cross-build for WebAssembly with WASI (wasm32-wasi) with Debian's Clang,
# and run what it builds under node's WASI, so that CTest runs the same
# tests on bitwise.wasm.
#
# On Debian: apt-get install clang lld libc++-dev-wasm32 libclang-rt-dev-wasm32,
# which bring wasi-libc and libc++abi for the release's own Clang, and
# nodejs for the tests.

set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# CMake 3.25 does not know WASI: wasi/Platform/WASI.cmake beside this file
# says what it is (the program's file is bitwise.wasm).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/wasi)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian's libc++ for WebAssembly is built without exceptions, which this
# Clang cannot make for it: what might throw (std::string, in the claims
# program) must be compiled to stop the program instead.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# Names and debugging sections are of no use to a learner's browser, and
# make up most of the file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all")

# wasi-libc, libc++ and the compiler's own helpers live in the system's
# folders (/usr/lib/wasm32-wasi): look for nothing of the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# CMake reads this file again for each check it compiles; the checks below
# are made once, for the build itself.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(in_try_compile)
  return()
endif()

# What is missing for the build, named by its Debian package, before
# CMake's own check of the compiler fails with a link error that names
# none.  Clang answers -print-file-name with the name alone when it does not
# find the file.
find_program(BITWISE_WASI_CXX clang++)
if(NOT BITWISE_WASI_CXX)
  # The packages that bring its libraries are named after its version.
  message(FATAL_ERROR "clang++ was not found: install clang, and configure again for what else is missing")
endif()
execute_process(COMMAND ${BITWISE_WASI_CXX} -dumpversion OUTPUT_VARIABLE clang_version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "[.].*" "" clang_major "${clang_version}")
set(missing "")
foreach(need IN ITEMS "-print-prog-name=wasm-ld;wasm-ld;lld" "-print-file-name=libc.a;libc.a;wasi-libc"
                      "-print-file-name=libc++.a;libc++.a;libc++-${clang_major}-dev-wasm32"
                      "-print-file-name=libc++abi.a;libc++abi.a;libc++abi-${clang_major}-dev-wasm32"
                      "-print-libgcc-file-name;libclang_rt.builtins-wasm32.a;libclang-rt-${clang_major}-dev-wasm32")
  list(GET need 0 question)
  list(GET need 1 file)
  list(GET need 2 package)
  execute_process(COMMAND ${BITWISE_WASI_CXX} --target=wasm32-wasi --rtlib=compiler-rt ${question}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    list(APPEND missing ${package})
  endif()
endforeach()
# node runs the tests: without it every test would fail to start.  A
# user's build (the web preset) runs nothing.
find_program(BITWISE_NODE node)
if(NOT BITWISE_NODE AND BITWISE_DEVELOPER_MODE)
  list(APPEND missing nodejs)
endif()
if(missing)
  list(JOIN missing " " missing)
  message(FATAL_ERROR "the WebAssembly build needs what this machine lacks: install ${missing}")
endif()

# Node's first releases with WASI offered it only behind this flag; Debian
# 12's node, 18.20, and 20.20 take it and need it no more.  Its warning that WASI is experimental would land on
# the standard error the tests compare.
if(BITWISE_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BITWISE_NODE} --no-warnings --experimental-wasi-unstable-preview1
                                    ${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs)
endif()
