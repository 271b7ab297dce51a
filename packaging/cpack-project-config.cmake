# CPack's project configuration (CPACK_PROJECT_CONFIG_FILE): read by CPack
# once for each kind of package it makes, before it makes it.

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
  include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
  bitwise_changelog(${CMAKE_CURRENT_LIST_DIR}/changelog EPOCH epoch)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(ENV{TZ} UTC0)

# The folder CPack packs in must have a plain path.  CPack finds the staged
# files with a glob, which reads a "[" of the path as a pattern and then
# finds nothing; the file it writes for rpmbuild names its folders unquoted
# in shell commands, where a blank, a quote or a parenthesis breaks them.
# Where the path holds anything but letters, digits and "/._+-", CPack
# packs in a private folder in /tmp instead, whose path is plain, and
# _CPack_Packages/<tag>, where it would pack, becomes a link to it, so that
# either path reaches the same files.  The private folder must outlive this
# kind's run (CPack copies the package out of it last): the next run of
# this file for the same build folder, for the kind packed next or the next
# packing, removes it.
set(record "${CPACK_BITWISE_BUILD_DIR}/pack-folder")
set(packages "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/${CPACK_TOPLEVEL_TAG}")
if(EXISTS "${record}")
  file(READ "${record}" private)
  if(private MATCHES "^/tmp/bitwise-pack\\.[A-Za-z0-9]+$")
    file(REMOVE_RECURSE "${private}")
  endif()
  file(REMOVE "${record}")
endif()
if(IS_SYMLINK "${packages}")
  file(REMOVE "${packages}")
endif()
if(NOT packages MATCHES "^[A-Za-z0-9/._+-]+$")
  execute_process(COMMAND mktemp -d /tmp/bitwise-pack.XXXXXX OUTPUT_VARIABLE private
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${record}" "${private}")
  file(REMOVE_RECURSE "${packages}")
  get_filename_component(parent "${packages}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${private}" "${packages}" SYMBOLIC)
  set(packages "${private}")
  set(CPACK_TOPLEVEL_DIRECTORY "${packages}/${CPACK_GENERATOR}")
endif()

# dpkg-deb keeps its scratch files in TMPDIR, and stops when it names a
# missing folder: the packing keeps them beside the packages instead.
file(MAKE_DIRECTORY "${packages}/tmp")
set(ENV{TMPDIR} "${packages}/tmp")

# rpmbuild reads the packer's ~/.rpmmacros, and on Debian keeps its
# database in ~/.rpmdb: give it a home of its own there too, so that
# neither the packer's settings reach the package nor a file lands outside
# the build folder.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(ENV{HOME} "${packages}/rpm-home")
endif()
