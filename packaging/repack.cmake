# Run by CPack after it has written a package: writes it again where
# CPack lets the build machine through, then checks that the package holds
# every file staged-modes-and-times.cmake listed, and nothing else, and
# that a .deb has its Depends and its copyright.  A step
# that fails, or a package that lacks a file, removes the package and stops
# CPack, naming the step: no empty or partial package is left behind.
#
# CPack lets the machine through in two places:
#
# - the .tar.gz and the .zip list their members in the order the file
#   system hands back the staged folder, which differs from one file system
#   (or one disorderfs mount) to the next, and they hold folder entries;
# - the .deb's Installed-Size adds up the folders' own sizes, 4096 bytes
#   each on ext4 and a few dozen on tmpfs.
#
# So the archives are packed again by GNU tar and zip from the staged
# files in name order, with no folder entries, so that unpacking one over
# an existing prefix leaves that prefix's folders as they were; tar sets
# every time to SOURCE_DATE_EPOCH, and zip takes the staged files' own
# (staged-modes-and-times.cmake sets them), in UTC (cpack-project-config.cmake
# sets TZ).  The .deb is unpacked and built again by dpkg-deb, which puts
# its members in name order itself; its Installed-Size is counted as
# dpkg-gencontrol counts it (but without DEBIAN/): each file's size in KiB,
# rounded up, and 1 for anything else.  dpkg-deb only lowers later times to
# SOURCE_DATE_EPOCH, so what is unpacked and written here is given that
# time first.  The .rpm is only checked.  The checksums CPack writes
# afterwards are of these bytes.
#
# Every tool runs in the folder it works in and is given names relative to
# it, never a path of the build folder, which rpm, for one, would read as a
# pattern.

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "repack: SOURCE_DATE_EPOCH is '${epoch}', not a number of seconds")
endif()
file(READ "${CPACK_TOPLEVEL_DIRECTORY}/staged.files" staged)
get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)

# run_in(<folder> <step> COMMAND...): runs it in that folder; a failure
# removes the package being repacked (package, name) and stops, naming the
# step.  run(<step> COMMAND...) runs it in the package's own folder.
function(run_in here step)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${here}" RESULTS_VARIABLE statuses)
  if(NOT statuses MATCHES "^0(;0)*$")
    file(REMOVE "${package}")
    message(FATAL_ERROR "repack: ${step} failed (${statuses}); ${name} is not made")
  endif()
endfunction()
function(run step)
  run_in("${folder}" "${step}" ${ARGN})
endfunction()

# holds(<prefix> COMMAND...): the package, as the commands list its files
# (one a line, a folder ending in "/", every name after <prefix>), must
# hold exactly the staged files.
function(holds prefix)
  run("listing ${name}" ${ARGN} OUTPUT_FILE "${folder}/repack.list")
  file(STRINGS "${folder}/repack.list" members)
  file(REMOVE "${folder}/repack.list")
  set(files "")
  string(LENGTH "${prefix}" length)
  foreach(member IN LISTS members)
    string(FIND "${member}" "${prefix}" at)
    if(at EQUAL 0 AND NOT member MATCHES "/$")
      string(SUBSTRING "${member}" ${length} -1 member)
      string(APPEND files "${member}\n")
    endif()
  endforeach()
  if(NOT files STREQUAL staged)
    file(REMOVE "${package}")
    message(FATAL_ERROR "repack: ${name} does not hold what was staged, and is not made.\n"
                        "Staged:\n${staged}In ${name}:\n${files}")
  endif()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(folder "${package}" DIRECTORY)
  get_filename_component(name "${package}" NAME)

  if(name MATCHES "\\.tar\\.gz$")
    run("packing ${name} with tar"
        find ${top} ! -type d -print0
        COMMAND env LC_ALL=C sort -z
        COMMAND tar --create --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX
                --mtime=@${epoch} --no-recursion --null --verbatim-files-from --files-from=-
        COMMAND gzip -9n
        OUTPUT_FILE "${folder}/repack.tar.gz")
    file(RENAME "${folder}/repack.tar.gz" "${package}")
    holds("${top}/" ${CMAKE_COMMAND} -E tar tf ${name})
  elseif(name MATCHES "\\.zip$")
    file(REMOVE "${folder}/repack.zip")
    # -X leaves out zip's extra fields: the owner and the UTC times.
    run("packing ${name} with zip"
        find ${top} ! -type d
        COMMAND env LC_ALL=C sort
        COMMAND zip -X -D -9 -q repack.zip -@)
    file(RENAME "${folder}/repack.zip" "${package}")
    holds("${top}/" ${CMAKE_COMMAND} -E tar tf ${name})
  elseif(name MATCHES "\\.deb$")
    file(REMOVE_RECURSE "${folder}/repack")
    run("unpacking ${name}" dpkg-deb --raw-extract ${name} repack)
    set(root "${folder}/repack")
    # The extraction went through the packer's umask: modes as the staged
    # files had them, whatever that umask is.
    run("setting the modes of ${name}'s files" chmod -R u=rwX,go=rX repack)
    # CPack's md5sums names each file by its whole path where it packs
    # through a link (cpack-project-config.cmake): written again, by md5sum,
    # each file named from the package's root, in name order.
    run_in("${root}" "summing ${name}'s files with md5sum"
           find . -path ./DEBIAN -prune -o -type f -printf "%P\\0"
           COMMAND env LC_ALL=C sort -z
           COMMAND xargs -0 md5sum
           OUTPUT_FILE "${root}/DEBIAN/md5sums")
    execute_process(
      COMMAND find . -path ./DEBIAN -prune -o -printf "%y %s\\n"
      COMMAND awk "{ n += $1 == \"f\" ? int(($2 + 1023) / 1024) : 1 } END { print n }"
      WORKING_DIRECTORY "${root}"
      OUTPUT_VARIABLE size
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT size MATCHES "^[1-9][0-9]*$")
      file(REMOVE "${package}")
      message(FATAL_ERROR "repack: counting the Installed-Size of ${name} gave '${size}'; it is not made")
    endif()
    # CPack leaves out what it lacks a tool for without failing: the
    # Depends without dpkg-shlibdeps, and the copyright and changelog,
    # whose install rules need gzip, without gzip.
    file(READ "${root}/DEBIAN/control" control)
    set(lacks "")
    if(NOT control MATCHES "\nDepends: [^\n]")
      set(lacks "a Depends field, which dpkg-shlibdeps (Debian's package dpkg-dev) works out")
    elseif(NOT EXISTS "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}/copyright")
      set(lacks "its copyright file, whose install rules need gzip (Debian's package gzip)")
    endif()
    if(NOT lacks STREQUAL "")
      file(REMOVE "${package}")
      message(FATAL_ERROR "repack: ${name} lacks ${lacks}; it is not made")
    endif()
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
    file(WRITE "${root}/DEBIAN/control" "${control}")
    run("giving ${name}'s files the release's time" find repack -exec touch -h -d @${epoch} {} +)
    file(REMOVE "${package}")
    run("building ${name} with dpkg-deb" dpkg-deb --root-owner-group -Zgzip -z9 --build repack ${name}
        OUTPUT_QUIET)
    file(REMOVE_RECURSE "${root}")
    holds("./" dpkg-deb --fsys-tarfile ${name} COMMAND tar -t)
  elseif(name MATCHES "\\.rpm$")
    holds("/" rpm -qp --queryformat "[%{FILEMODES:perms} %{FILENAMES}\\n]" ${name}
          COMMAND sed -n "s/^[^d][^ ]* //p")
  else()
    file(REMOVE "${package}")
    message(FATAL_ERROR "repack: ${name} is of a kind this file does not know")
  endif()
endforeach()
