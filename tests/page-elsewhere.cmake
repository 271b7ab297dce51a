# Makes the page again as a user makes it (the web preset: a plain Release
# build, without the developer's warnings), in a folder of the given name,
# and holds it to the page of the build under test: the same bytes, so that
# neither the folder nor the developer's flags reach the page.
#
#   cmake -DSOURCE=<tree> -DGENERATOR=<generator> -DOUT=<folder> -DSAME_AS=<page> -P page-elsewhere.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --preset web -B "${OUT}" -G "${GENERATOR}"
  WORKING_DIRECTORY "${SOURCE}"
  OUTPUT_VARIABLE said
  ERROR_VARIABLE said
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the web preset in ${OUT} failed (${status}):\n${said}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${OUT}" --target page
  OUTPUT_VARIABLE said
  ERROR_VARIABLE said
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building the page in ${OUT} failed (${status}):\n${said}")
endif()
cmake_path(GET SAME_AS FILENAME name)
cmake_path(GET SAME_AS PARENT_PATH built)
foreach(file IN ITEMS "${name}" "${name}.sha256")
  execute_process(COMMAND cmp "${built}/${file}" "${OUT}/${file}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${file} differs when made in ${OUT} (cmp above)")
  endif()
endforeach()
message("${name} and its checksum are the same bytes when made in ${OUT}")
