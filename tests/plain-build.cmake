# Proves that bitwise configured as a user would, with no preset, is a
# Release build unless the user named another type, and has no
# package_source target (CPack's, which would pack the whole source tree).
#
#   cmake -DSOURCE=<tree> -DOUT=<scratch folder> -DGENERATOR=<generator> -P plain-build.cmake

cmake_minimum_required(VERSION 3.25)

set(failures "")
# Each case: the build type asked for (none, or one), and the one wanted.
foreach(case IN ITEMS "=Release" "Debug=Debug" "MinSizeRel=MinSizeRel")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 asked)
  list(GET case 1 wanted)
  set(build "${OUT}/${wanted}")
  file(REMOVE_RECURSE "${build}")
  set(type "")
  if(NOT asked STREQUAL "")
    set(type -DCMAKE_BUILD_TYPE=${asked})
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${build}" -G "${GENERATOR}" ${type}
                  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${SOURCE} failed:\n${log}")
  endif()
  file(STRINGS "${build}/CMakeCache.txt" got REGEX "^CMAKE_BUILD_TYPE:")
  if(NOT got MATCHES "=${wanted}$")
    string(APPEND failures "asked for '${asked}', the build type is '${got}', not ${wanted}\n")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target help OUTPUT_VARIABLE targets
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT targets MATCHES "dist")
  string(APPEND failures "the build's list of targets could not be read:\n${targets}\n")
elseif(targets MATCHES "package_source")
  string(APPEND failures "the build has a package_source target\n")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
message("a plain build is a release, keeps a chosen type, and has no package_source")
