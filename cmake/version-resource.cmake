# Gives bitwise.exe a version resource (src/version.rc.in): its name,
# version and copyright, as Explorer's Properties show them.  For Windows
# targets only.  CMake finds the resource compiler: <triple>-windres, named
# after MinGW's g++, or rc.exe from PATH (a Developer Command Prompt puts
# the Windows SDK's there).

enable_language(RC)

# LICENSE's copyright line, its holder, and its title, which names the
# licence.
include(${PROJECT_SOURCE_DIR}/cmake/licence.cmake)
bitwise_licence(${PROJECT_SOURCE_DIR}/LICENSE BITWISE_LICENCE)

# The resource's version has four numbers; project() may give fewer.
set(BITWISE_VERSION_COMMAS "")
foreach(part MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${part}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  list(APPEND BITWISE_VERSION_COMMAS ${number})
endforeach()
list(JOIN BITWISE_VERSION_COMMAS "," BITWISE_VERSION_COMMAS)

configure_file(${PROJECT_SOURCE_DIR}/src/version.rc.in ${PROJECT_BINARY_DIR}/version.rc @ONLY)
target_sources(bitwise PRIVATE ${PROJECT_BINARY_DIR}/version.rc)
