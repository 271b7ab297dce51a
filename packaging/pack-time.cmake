# Read by CPack once for each kind of package it makes, before it makes it.

# The install components each kind takes: the .deb states its licence in
# copyright; the archives and the .rpm carry LICENSE, each where its kind
# of package keeps licences.
set(components Unspecified licence)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(components Unspecified debian)
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(components Unspecified rpm)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_BITWISE_BUILD_DIR}" bitwise ${component} /)
endforeach()

# Every time a package records is SOURCE_DATE_EPOCH where the packer sets
# it, else the date of the newest changelog entry: never the time of the
# build.  A zip stores local times, so the zone is pinned too.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)
  bitwise_changelog(${CMAKE_CURRENT_LIST_DIR}/changelog EPOCH epoch)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(ENV{TZ} UTC0)

# dpkg-deb keeps its scratch files in TMPDIR, and stops when it names a
# missing folder: the packing keeps them in the build folder instead.
file(MAKE_DIRECTORY "${CPACK_BITWISE_BUILD_DIR}/pack-tmp")
set(ENV{TMPDIR} "${CPACK_BITWISE_BUILD_DIR}/pack-tmp")

# rpmbuild reads the packer's ~/.rpmmacros, and on Debian keeps its
# database in ~/.rpmdb: give it a home of its own in the build folder, so
# that neither the packer's settings reach the package nor a file lands
# outside the build folder.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(ENV{HOME} "${CPACK_BITWISE_BUILD_DIR}/rpm-home")
endif()

# The file CPack writes for rpmbuild names its folders unquoted in shell
# commands, so CPack refuses a folder whose path holds a blank ("rpmbuild
# can't handle paths with spaces"), as a user's "My Files" does.  rpmbuild
# then works in that folder through a link to its parent from a private
# folder in /tmp, whose path has none.  The link must outlive this
# generator's run (CPack copies the package through it last): the next run
# of this file for the same build folder, for the kind packed next or the
# next packing, removes it.
set(record "${CPACK_BITWISE_BUILD_DIR}/rpm-link")
if(EXISTS "${record}")
  file(READ "${record}" private)
  if(private MATCHES "^/tmp/bitwise-rpm\\.[A-Za-z0-9]+$")
    file(REMOVE "${private}/packages")
    file(REMOVE_RECURSE "${private}")
  endif()
  file(REMOVE "${record}")
endif()
set(packages "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/${CPACK_TOPLEVEL_TAG}")
if(CPACK_GENERATOR STREQUAL "RPM" AND packages MATCHES "[ \t\n]")
  file(MAKE_DIRECTORY "${packages}")
  execute_process(COMMAND mktemp -d /tmp/bitwise-rpm.XXXXXX OUTPUT_VARIABLE private
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(CREATE_LINK "${packages}" "${private}/packages" SYMBOLIC)
  file(WRITE "${record}" "${private}")
  set(CPACK_TOPLEVEL_DIRECTORY "${private}/packages/RPM")
endif()
