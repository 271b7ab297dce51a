# Reads the version resource back out of the built program and checks it
# against the project's version and LICENSE.  It parses the file's bytes
# itself, so it needs no Windows tool: the resource is little-endian, its
# texts UTF-16LE, and each of its parts is aligned to 4 bytes from its start.
#
#   cmake -DFILE=<program.exe> -DNAME=<project name> -DVERSION=<project version>
#         -DLICENSE=<LICENSE> -P versioninfo.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${FILE}" hex HEX)

# The byte offset of the first match of <pattern> (hex) at or after byte
# <from>, or -1.  A match must start on a whole byte, not between two.
function(find_bytes out pattern from)
  math(EXPR at "${from} * 2")
  while(TRUE)
    string(SUBSTRING "${hex}" ${at} -1 rest)
    string(FIND "${rest}" "${pattern}" found)
    if(found EQUAL -1)
      set(${out} -1 PARENT_SCOPE)
      return()
    endif()
    math(EXPR at "${at} + ${found}")
    math(EXPR odd "${at} % 2")
    if(NOT odd)
      math(EXPR at "${at} / 2")
      set(${out} ${at} PARENT_SCOPE)
      return()
    endif()
    math(EXPR at "${at} + 1")
  endwhile()
endfunction()

# The 16-bit little-endian number at byte <at>.
function(word out at)
  math(EXPR at "${at} * 2")
  string(SUBSTRING "${hex}" ${at} 4 bytes)
  string(REGEX REPLACE "^(..)(..)$" "0x\\2\\1" bytes "${bytes}")
  math(EXPR number "${bytes}")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# ASCII text as UTF-16LE hex.
function(utf16 out text)
  string(HEX "${text}" bytes)
  string(REGEX REPLACE "(..)" "\\100" bytes "${bytes}")
  set(${out} ${bytes} PARENT_SCOPE)
endfunction()

# The resource starts 6 bytes (its length, its value's length, its type)
# before its key, "VS_VERSION_INFO".
utf16(key "VS_VERSION_INFO")
find_bytes(root "${key}0000" 0)
if(root EQUAL -1)
  message(FATAL_ERROR "${FILE} has no version resource")
endif()
math(EXPR root "${root} - 6")

# The value of the string <key> in the resource: after the key and its NUL,
# padded to 4 bytes; then UTF-16 up to a NUL.  Only ASCII is read back.
function(string_value out key)
  utf16(pattern "${key}")
  # A string's type, 1 (text), stands just before its key.
  find_bytes(at "0100${pattern}0000" ${root})
  if(at EQUAL -1)
    set(${out} "(missing)" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "0100${pattern}0000" length)
  math(EXPR at "${at} + ${length} / 2")
  math(EXPR at "${at} + (4 - (${at} - ${root}) % 4) % 4")
  set(text "")
  word(code ${at})
  while(code GREATER 0)
    if(code LESS 128)
      string(ASCII ${code} char)
    else()
      set(char "?")
    endif()
    string(APPEND text "${char}")
    math(EXPR at "${at} + 2")
    word(code ${at})
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")

# The numbers are what Windows and installers compare to tell which of two
# copies is newer.  The fixed part, found by its signature 0xFEEF04BD, holds
# the file's version at +8 and the product's at +16: two 32-bit halves, most
# significant first, each of them two 16-bit numbers, upper first.
find_bytes(fixed "bd04effe" ${root})
if(fixed EQUAL -1)
  message(FATAL_ERROR "${FILE}: the version resource has no fixed part (signature 0xFEEF04BD)")
endif()
string(REPLACE "." ";" want "${VERSION}")
list(LENGTH want parts)
while(parts LESS 4)
  list(APPEND want 0)
  math(EXPR parts "${parts} + 1")
endwhile()
list(JOIN want "." want)
function(fixed_version out at)
  set(numbers "")
  foreach(part 2 0 6 4)
    math(EXPR part "${at} + ${part}")
    word(number ${part})
    list(APPEND numbers ${number})
  endforeach()
  list(JOIN numbers "." numbers)
  set(${out} ${numbers} PARENT_SCOPE)
endfunction()
math(EXPR at "${fixed} + 8")
fixed_version(file_version ${at})
math(EXPR at "${fixed} + 16")
fixed_version(product_version ${at})
foreach(name file product)
  if(NOT ${name}_version STREQUAL want)
    string(APPEND failures "${name} version is ${${name}_version}, not ${want}\n")
  endif()
endforeach()

# The texts are what the Properties dialog shows a person.
foreach(key FileVersion ProductVersion)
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

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${FILE}:\n${failures}")
endif()
message("${FILE}: file version ${file_version}, product version ${product_version}\n"
        "FileVersion \"${FileVersion}\", ProductVersion \"${ProductVersion}\", "
        "ProductName \"${ProductName}\"\nLegalCopyright \"${LegalCopyright}\"")
