# Run by CPack after it has written a package: writes it again so that its
# bytes depend on the staged files alone.  CPack itself lets the build
# machine through in two places:
#
# - the .tar.gz and the .zip list their members in the order the file
#   system hands back the staged folder, which differs from one file system
#   (or one disorderfs mount) to the next;
# - the .deb's Installed-Size adds up the folders' own sizes, 4096 bytes
#   each on ext4 and a few dozen on tmpfs.
#
# Here the archives are packed from a sorted list of the staged files, with
# no folder entries, so that unpacking one over an existing prefix leaves
# that prefix's folders as they were; and the .deb is built again by
# dpkg-deb, in name order, its Installed-Size counted as dpkg-gencontrol
# counts it (but without DEBIAN/): each file's size in KiB, rounded up, and
# 1 for anything else.
# Every time recorded is SOURCE_DATE_EPOCH (pack-time.cmake sets it), and a
# zip's local times are read in UTC (pack-time.cmake sets TZ).  The
# checksums CPack writes afterwards are of these bytes.

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "repack.cmake: SOURCE_DATE_EPOCH is '${epoch}', not a number of seconds")
endif()

# run(COMMAND...): runs it in the package's staging folder; any failure is fatal.
function(run)
  execute_process(COMMAND ${ARGV} WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The staged files below the package's top folder, sorted, as paths that
# begin with that folder's name, written one a line into <list>.
function(staged_files list)
  get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
  file(GLOB_RECURSE files RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
  list(SORT files)
  if(files STREQUAL "")
    message(FATAL_ERROR "repack.cmake: nothing is staged in ${CPACK_TEMPORARY_DIRECTORY}")
  endif()
  list(JOIN files "\n" text)
  file(WRITE "${list}" "${text}\n")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(list "${CPACK_TOPLEVEL_DIRECTORY}/repack.files")
  if(package MATCHES "\\.tar\\.gz$")
    staged_files("${list}")
    file(REMOVE "${package}")
    run(tar --create --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX
        --mtime=@${epoch} --no-recursion --verbatim-files-from --files-from=${list}
        COMMAND gzip -9n OUTPUT_FILE "${package}")
  elseif(package MATCHES "\\.zip$")
    # zip takes each member's time from its file, which staged-modes.cmake
    # set to the release's; -X leaves out zip's extra fields: the owner and
    # the UTC times.
    staged_files("${list}")
    file(REMOVE "${package}")
    run(zip -X -D -9 -q "${package}" -@ INPUT_FILE "${list}")
  elseif(package MATCHES "\\.deb$")
    set(root "${CPACK_TOPLEVEL_DIRECTORY}/repack")
    file(REMOVE_RECURSE "${root}")
    run(dpkg-deb --raw-extract "${package}" "${root}")
    # The extraction went through the packer's umask: modes as the staged
    # files had them, whatever that umask is.
    run(chmod -R u=rwX,go=rX "${root}")

    set(size 0)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
    list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
    foreach(entry IN LISTS entries ITEMS .)
      set(entry "${root}/${entry}")
      if(IS_DIRECTORY "${entry}")
        math(EXPR size "${size} + 1")
      else()
        file(SIZE "${entry}" bytes)
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
      endif()
    endforeach()
    file(READ "${root}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control
                         "${control}")
    file(WRITE "${root}/DEBIAN/control" "${control}")
    # dpkg-deb only lowers later times to SOURCE_DATE_EPOCH: the folder
    # unpacked into and the control files written here would keep the
    # packer's clock time where that clock is behind the release.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
    run(touch -h -d @${epoch} "${root}" ${entries})

    file(REMOVE "${package}")
    run(dpkg-deb --root-owner-group -Zgzip -z9 --build "${root}" "${package}" OUTPUT_QUIET)
  endif()
endforeach()
