# Where an install puts each file, and which packages take it: the program,
# the README and, but on Windows, the manual page go everywhere (the
# default component); the archives carry LICENSE beside the README
# (component licence), the .rpm where rpm's %license puts licences
# (component rpm), while the .deb states its licence the Debian way, in
# copyright, beside its changelog (component debian, whose rules are
# packaging/deb-documents.cmake's).

include(GNUInstallDirs)

# A Windows program ships as one folder that holds the program beside its
# README and licence; elsewhere the files go where GNU's layout puts them.
if(WIN32)
  set(BITWISE_BINDIR .)
  set(BITWISE_DOCDIR .)
else()
  set(BITWISE_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(BITWISE_DOCDIR ${CMAKE_INSTALL_DOCDIR})
endif()
# Where rpm's %license puts a package's licence (%_defaultlicensedir), and
# where distributions that take .rpm packages expect it: not among the
# documentation, which rpm --excludedocs leaves out.
set(BITWISE_RPM_LICENCEDIR ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${PROJECT_NAME})

# The folders an install makes take their mode from the installer's umask,
# whatever CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS says (CMake's mkdir
# honours it only through that umask): under umask 077 no other user could
# reach the program.  So the install notes first which of the folders it
# will need are missing, and at the end makes those, and only those, 0755;
# a folder that was already there keeps its mode and group (/usr/local's
# are often 2775, group staff).
set(BITWISE_INSTALL_FOLDERS ${BITWISE_BINDIR} ${BITWISE_DOCDIR} ${BITWISE_RPM_LICENCEDIR})
if(NOT WIN32)
  list(APPEND BITWISE_INSTALL_FOLDERS ${CMAKE_INSTALL_MANDIR}/man1)
endif()
# Each folder goes into the install code as a bracket argument, which keeps
# a folder's blanks and quotes, as a DOCDIR of "share/doc/My Files" has.
set(folders "")
foreach(folder IN LISTS BITWISE_INSTALL_FOLDERS)
  string(APPEND folders " [==[${folder}]==]")
endforeach()
install(
  CODE "set(bitwise_made_folders \"\")
foreach(folder IN ITEMS${folders})
  if(NOT IS_ABSOLUTE \"\${folder}\")
    set(folder \"\${CMAKE_INSTALL_PREFIX}/\${folder}\")
  endif()
  set(folder \"\$ENV{DESTDIR}\${folder}\")
  cmake_path(NORMAL_PATH folder)
  while(NOT folder STREQUAL \"\" AND NOT EXISTS \"\${folder}\")
    list(APPEND bitwise_made_folders \"\${folder}\")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()"
  ALL_COMPONENTS)

install(TARGETS bitwise RUNTIME DESTINATION ${BITWISE_BINDIR})

# A stripped install also drops the compiler's .comment notes, as Debian's
# own packages do: a record of the build, not something the program uses.
# Install rules run in the order they are given, so the program is in place
# by the time this one runs.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND CMAKE_OBJCOPY)
  install(
    CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BITWISE_BINDIR}/$<TARGET_FILE_NAME:bitwise>\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${BITWISE_DOCDIR})
install(
  FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${BITWISE_DOCDIR}
  COMPONENT licence)
install(
  FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${BITWISE_RPM_LICENCEDIR}
  COMPONENT rpm
  EXCLUDE_FROM_ALL)

# gzip -n leaves out the name and time that would make two builds differ.
# The compressed copies are part of every build, so that an install right
# after any build finds them.
find_program(BITWISE_GZIP gzip)
function(bitwise_gzip source)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${name}
    COMMAND ${BITWISE_GZIP} -9nf ${name}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${name}_gz ALL DEPENDS ${name}.gz)
endfunction()

if(NOT WIN32)
  set(manual ${PROJECT_SOURCE_DIR}/doc/bitwise.1)
  if(BITWISE_GZIP)
    bitwise_gzip(${manual})
    set(manual ${PROJECT_BINARY_DIR}/bitwise.1.gz)
  endif()
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The last rule: the folders the install made, 0755 (see above).
install(
  CODE "foreach(folder IN LISTS bitwise_made_folders)
  if(IS_DIRECTORY \"\${folder}\")
    file(CHMOD \"\${folder}\" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()"
  ALL_COMPONENTS)
