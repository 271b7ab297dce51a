# Configures a build with the package preset as a packager would, with
# CXXFLAGS and LDFLAGS of their own, builds the program, and checks that it
# was compiled and linked with the packager's flags and the preset's
# hardening both, and without -Werror: a newer compiler's new warning must
# not stop a user's package build.
#
#   cmake -DSOURCE=<source tree> -DOUT=<folder> -DGENERATOR=<generator>
#         -DREADELF=<readelf> -P hardening.cmake

cmake_minimum_required(VERSION 3.25)

# The packager's flags: each leaves a mark that can be read back, the first
# in the compile commands, the second in the program (its ORIGIN flag).
set(ENV{CXXFLAGS} -frecord-gcc-switches)
set(ENV{LDFLAGS} -Wl,-z,origin)

file(REMOVE_RECURSE "${OUT}")
# Without BITWISE_PACKAGES: only the build is in question, not the tools to pack.
execute_process(
  COMMAND "${CMAKE_COMMAND}" --preset package -S "${SOURCE}" -B "${OUT}" -G "${GENERATOR}"
          -DBITWISE_PACKAGES=
  WORKING_DIRECTORY "${SOURCE}"
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log
  RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${OUT}" --target bitwise
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log
    RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the package preset's build failed (${status}):\n${log}")
endif()

set(failures "")
file(READ "${OUT}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
set(program "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    # The tests compile main.cpp too, in their own folder.
    string(JSON file GET "${commands}" ${i} file)
    string(JSON folder GET "${commands}" ${i} directory)
    if(file MATCHES "/src/main\\.cpp$" AND folder STREQUAL OUT)
      string(JSON program GET "${commands}" ${i} command)
    endif()
  endforeach()
endif()
if(program STREQUAL "")
  message(FATAL_ERROR "no command that compiles the program's src/main.cpp in ${OUT}/compile_commands.json")
endif()
separate_arguments(flags UNIX_COMMAND "${program}")
foreach(flag IN ITEMS -frecord-gcc-switches -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection)
  if(NOT flag IN_LIST flags)
    string(APPEND failures "the program is compiled without ${flag}\n")
  endif()
endforeach()
if(program MATCHES " -Werror( |$)")
  string(APPEND failures "the program is compiled with -Werror\n")
endif()

# -z now, -z relro and the packager's -z origin, as the program carries them.
execute_process(COMMAND "${READELF}" -d -l -W "${OUT}/bitwise" OUTPUT_VARIABLE elf RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT elf MATCHES "\\(FLAGS\\) ")
  message(FATAL_ERROR "readelf could not read ${OUT}/bitwise (${status}):\n${elf}")
endif()
set(marks "BIND_NOW (-z now)" "\\(FLAGS\\)[^\n]* BIND_NOW" "ORIGIN (the packager's -z origin)"
          "\\(FLAGS\\)[^\n]* ORIGIN" "GNU_RELRO (-z relro)" "\n *GNU_RELRO ")
while(marks)
  list(POP_FRONT marks name mark)
  if(NOT elf MATCHES "${mark}")
    string(APPEND failures "the program lacks ${name}\n")
  endif()
endwhile()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
