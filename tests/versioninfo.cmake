# Proves that the built program's one version resource carries the
# project's version, in each of its four places, its name, and LICENSE's
# copyright line.  The resource compiler that put it there reads it back:
# windres prints it as the .rc text it would compile, and this script reads
# that text.  A text it cannot read fails.
#
#   cmake -DRC=<windres> -DFILE=<program.exe> -DNAME=<project name>
#         -DVERSION=<project version> -DLICENSE=<LICENSE> -P versioninfo.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS RC FILE NAME VERSION LICENSE)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "versioninfo.cmake: ${var} is required")
  endif()
endforeach()

set(command "${RC}" -i "${FILE}" -J coff -O rc)
execute_process(
  COMMAND ${command}
  OUTPUT_VARIABLE dump
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
list(JOIN command " " shown)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "${shown} failed (${status}):\n${errors}")
endif()

# The one VERSIONINFO resource, up to the END that closes it, the first
# one at the start of a line.
string(REGEX MATCHALL "\n[^ \n]+ VERSIONINFO\n" found "\n${dump}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  message(NOTICE "${shown} printed:\n${dump}")
  message(FATAL_ERROR "${FILE} has ${count} version resources, not one")
endif()
string(FIND "\n${dump}" "${found}" at)
string(SUBSTRING "\n${dump}" ${at} -1 resource)
string(FIND "${resource}" "\nEND\n" at)
if(at EQUAL -1)
  message(NOTICE "${shown} printed:\n${dump}")
  message(FATAL_ERROR "${FILE}: no END closes the version resource")
endif()
string(SUBSTRING "${resource}" 0 ${at} resource)

set(failures "")

# The numbers are what Windows and installers compare to tell which of two
# copies is newer: four 16-bit parts each, most significant first.  windres
# leaves out a version that is all zeros; it then reads as missing.
string(REPLACE "." ";" want "${VERSION}")
list(LENGTH want parts)
while(parts LESS 4)
  list(APPEND want 0)
  math(EXPR parts "${parts} + 1")
endwhile()
list(JOIN want "." want)
foreach(name IN ITEMS file product)
  string(TOUPPER "${name}VERSION" statement)
  if(resource MATCHES "\n ${statement} ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\n")
    set(${name}_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
  else()
    set(${name}_version "(missing)")
  endif()
  if(NOT ${name}_version STREQUAL want)
    string(APPEND failures "${name} version is ${${name}_version}, not ${want}\n")
  endif()
endforeach()

# The value of the string <key>, as the .rc text quotes it: a quote is
# doubled and a backslash too.  Other escapes (windres writes L"..." and
# octal for what is not ASCII) stay as written, and so fail to match.
function(string_value out key)
  if(resource MATCHES "\n +VALUE \"${key}\", L?\"((\"\"|[^\"\n])*)\"\n")
    string(REPLACE "\"\"" "\"" text "${CMAKE_MATCH_1}")
    string(REPLACE "\\\\" "\\" text "${text}")
  else()
    set(text "(missing)")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The texts are what the Properties dialog shows a person.
foreach(key IN ITEMS FileVersion ProductVersion)
  string_value(${key} ${key})
  if(NOT "${${key}}" STREQUAL "${VERSION}")
    string(APPEND failures "${key} is \"${${key}}\", not \"${VERSION}\"\n")
  endif()
endforeach()
string_value(ProductName ProductName)
if(NOT ProductName STREQUAL "${NAME}")
  string(APPEND failures "ProductName is \"${ProductName}\", not \"${NAME}\"\n")
endif()

# The licence is granted by the copyright's holder: the resource must name
# the same holder and years as LICENSE.
file(STRINGS "${LICENSE}" copyright REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
string_value(LegalCopyright LegalCopyright)
string(FIND "${LegalCopyright}" "${copyright}" at)
if(copyright STREQUAL "" OR NOT at EQUAL 0)
  string(APPEND failures "LegalCopyright is \"${LegalCopyright}\", not LICENSE's \"${copyright}\"\n")
endif()

# Said plainly, not as an error, whose text CMake would wrap: what is wrong,
# then the resource as windres printed it.
if(NOT failures STREQUAL "")
  message(NOTICE "${failures}${shown} printed:${resource}\nEND")
  message(FATAL_ERROR "${FILE}: the version resource is not the project's")
endif()
message("${FILE}: file version ${file_version}, product version ${product_version}\n"
        "FileVersion \"${FileVersion}\", ProductVersion \"${ProductVersion}\", "
        "ProductName \"${ProductName}\"\nLegalCopyright \"${LegalCopyright}\"")
