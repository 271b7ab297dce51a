# Configures builds with the package preset as packagers would, builds the
# program, and checks how it was compiled and linked, case by case:
#
# - with a packager's CXXFLAGS and LDFLAGS: with them, the packager's
#   optimisation level and _FORTIFY_SOURCE having the last word on the
#   compiler's line (a -O1 after CMake's Release -O3, a 3 left at 3), and
#   the hardening that they do not override: the stack protector, stack
#   clash protection, -z relro and -z now;
# - with none: hardened all the same, _FORTIFY_SOURCE 2 with an
#   optimisation level for it to work with.
#
# Neither compiles with -Werror: a newer compiler's new warning must not
# stop a user's package build.
#
#   cmake -DSOURCE=<source tree> -DOUT=<folder> -DGENERATOR=<generator>
#         -DREADELF=<readelf> -P hardening.cmake

cmake_minimum_required(VERSION 3.25)

# Each case: its name, its CXXFLAGS, its LDFLAGS, the last optimisation
# level and the _FORTIFY_SOURCE it must compile with, and the marks its
# compiler line and program must carry (the -frecord-gcc-switches in the
# compile command; ORIGIN, the packager's -z origin, in the program).
set(cases
    "packager|-O1 -g -D_FORTIFY_SOURCE=3 -frecord-gcc-switches|-Wl,-z,origin|-O1|3|-frecord-gcc-switches|ORIGIN"
    "none||||2||")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 cxxflags)
  list(GET case 2 ldflags)
  list(GET case 3 level)
  list(GET case 4 fortify)
  list(GET case 5 flag)
  list(GET case 6 origin)
  set(ENV{CXXFLAGS} "${cxxflags}")
  set(ENV{LDFLAGS} "${ldflags}")
  set(build "${OUT}/${name}")
  file(REMOVE_RECURSE "${build}")
  # Without BITWISE_PACKAGES: only the build is in question, not the tools to pack.
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --preset package -S "${SOURCE}" -B "${build}" -G "${GENERATOR}" -DBITWISE_PACKAGES=
    WORKING_DIRECTORY "${SOURCE}"
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log
    RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" --build "${build}" --target bitwise
      OUTPUT_VARIABLE log
      ERROR_VARIABLE log
      RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the package preset's build failed (${status}):\n${log}")
  endif()

  file(READ "${build}/compile_commands.json" commands)
  string(JSON count LENGTH "${commands}")
  set(program "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      # The tests compile main.cpp too, in their own folder.
      string(JSON file GET "${commands}" ${i} file)
      string(JSON folder GET "${commands}" ${i} directory)
      if(file MATCHES "/src/main\\.cpp$" AND folder STREQUAL build)
        string(JSON program GET "${commands}" ${i} command)
      endif()
    endforeach()
  endif()
  if(program STREQUAL "")
    message(FATAL_ERROR "${name}: no command that compiles src/main.cpp in ${build}/compile_commands.json")
  endif()

  # What the compiler makes of its line: the last -O wins, and the last
  # -D or -U of _FORTIFY_SOURCE.
  separate_arguments(flags UNIX_COMMAND "${program}")
  set(got_level "")
  set(got_fortify "")
  foreach(word IN LISTS flags)
    if(word MATCHES "^-O")
      set(got_level "${word}")
    elseif(word MATCHES "^-D_FORTIFY_SOURCE=(.*)$")
      set(got_fortify "${CMAKE_MATCH_1}")
    elseif(word STREQUAL "-U_FORTIFY_SOURCE")
      set(got_fortify "")
    endif()
  endforeach()
  if(NOT level STREQUAL "" AND NOT got_level STREQUAL level)
    string(APPEND failures "${name}: the last optimisation level is '${got_level}', not ${level}\n")
  elseif(got_level MATCHES "^-O0?$" OR got_level STREQUAL "")
    string(APPEND failures "${name}: compiled without optimisation ('${got_level}'), which _FORTIFY_SOURCE needs\n")
  endif()
  if(NOT got_fortify STREQUAL fortify)
    string(APPEND failures "${name}: _FORTIFY_SOURCE is '${got_fortify}', not ${fortify}\n")
  endif()
  foreach(want IN ITEMS ${flag} -fstack-protector-strong -fstack-clash-protection)
    if(NOT want IN_LIST flags)
      string(APPEND failures "${name}: the program is compiled without ${want}\n")
    endif()
  endforeach()
  if(program MATCHES " -Werror( |$)")
    string(APPEND failures "${name}: the program is compiled with -Werror\n")
  endif()

  # -z now, -z relro and the packager's -z origin, as the program carries them.
  execute_process(COMMAND "${READELF}" -d -l -W "${build}/bitwise" OUTPUT_VARIABLE elf RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT elf MATCHES "\\(FLAGS\\) ")
    message(FATAL_ERROR "${name}: readelf could not read ${build}/bitwise (${status}):\n${elf}")
  endif()
  set(marks "BIND_NOW (-z now)" "\\(FLAGS\\)[^\n]* BIND_NOW" "GNU_RELRO (-z relro)" "\n *GNU_RELRO ")
  if(origin)
    list(APPEND marks "ORIGIN (the packager's -z origin)" "\\(FLAGS\\)[^\n]* ORIGIN")
  endif()
  while(marks)
    list(POP_FRONT marks mark_name mark)
    if(NOT elf MATCHES "${mark}")
      string(APPEND failures "${name}: the program lacks ${mark_name}\n")
    endif()
  endwhile()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
