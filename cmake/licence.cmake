# Reads LICENSE, which the .deb's copyright file and the .exe's version
# resource repeat, so that neither can disagree with it.
#
#   bitwise_licence(<file> <prefix>)
#
# sets <prefix>_TITLE, its first line ("MIT License"); <prefix>_COPYRIGHT,
# its line "Copyright (c) <years> <holder>", and <prefix>_YEARS and
# <prefix>_HOLDER from it; and <prefix>_TERMS, the text from "Permission is
# hereby granted" to the end.

function(bitwise_licence file prefix)
  file(READ "${file}" text)
  if(NOT text MATCHES "^([^\n]+)\n")
    message(FATAL_ERROR "${file} needs a title on its first line")
  endif()
  set(${prefix}_TITLE "${CMAKE_MATCH_1}" PARENT_SCOPE)
  if(NOT text MATCHES "\n(Copyright \\(c\\) ([0-9, -]+) ([^\n]+))\n")
    message(FATAL_ERROR "${file} needs a line \"Copyright (c) <years> <holder>\"")
  endif()
  set(${prefix}_COPYRIGHT "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${prefix}_YEARS "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(${prefix}_HOLDER "${CMAKE_MATCH_3}" PARENT_SCOPE)
  string(FIND "${text}" "Permission is hereby granted" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${file} needs its terms, from \"Permission is hereby granted\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 terms)
  string(STRIP "${terms}" terms)
  set(${prefix}_TERMS "${terms}" PARENT_SCOPE)
endfunction()
