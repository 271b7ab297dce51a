# Makes the packages with CPack into a folder of the tests' own, unpacks
# each, and checks what it holds: exactly the files listed in its fixture,
# the documents as they stand in the source tree (the .deb's copyright
# saying what LICENSE says), a stripped program, and no time but EPOCH;
# the .rpm's LICENSE marked as its licence; the C library version that the
# .deb and the .rpm ask for, which the README must name; and every link of
# a shipped Markdown document leading within the package.  The tests that
# run the unpacked program follow this one.
#
#   cmake -DCPACK=<cpack> -DCONFIG_FILE=<CPackConfig.cmake> -DCONFIG=<config>
#         -DOUT=<folder> -DKINDS=<DEB;RPM;TGZ;ZIP> -DLISTS=<folder of <kind>.list files>
#         -DSOURCE=<source tree> -DOBJDUMP=<objdump> -DEPOCH=<seconds> -P package.cmake
#
# With -DSAME_AS=<folder>, the packages must also be the bytes of those in
# that folder, made by the same build.  With -DVIA=<path>, a symbolic link
# to OUT's parent folder is made there, and CPack writes into OUT through
# it.
#
# No path is handed to a tool that would read it as a pattern or a list:
# find lists what a folder holds, from within it, and rpm, which reads its
# arguments as patterns, is given names relative to OUT.
#
# The packages are made with SOURCE_DATE_EPOCH set to EPOCH: a time later
# than any file of the tree, as the release's date is to an old checkout,
# whose files must not bring their own times into a package.
#
# Each kind is unpacked into <OUT>/<kind>, without the archives' top folder;
# the paths in its list are relative to that.

cmake_minimum_required(VERSION 3.25)

if("${KINDS}" STREQUAL "")
  message(FATAL_ERROR "package.cmake: no kinds of package to check")
endif()

if(NOT EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "package.cmake: EPOCH is '${EPOCH}', not a number of seconds")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
# A zip records local times, which the packing writes in UTC.
set(ENV{TZ} UTC0)

# CMake's archive library converts the paths it is given through the
# locale: in the C locale CPack cannot make a .deb in a folder whose name
# goes beyond ASCII ("Can't lstat"), and cmake -E tar unpacks nothing from
# an archive there, and says nothing.  CPack runs in a UTF-8 locale, as the
# package preset runs it, and so does the unpacking.
set(utf8 "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8)
file(REMOVE_RECURSE "${OUT}")
set(into "${OUT}")
if(DEFINED VIA)
  get_filename_component(parent "${OUT}" DIRECTORY)
  get_filename_component(last "${OUT}" NAME)
  file(MAKE_DIRECTORY "${parent}")
  file(REMOVE "${VIA}")
  file(CREATE_LINK "${parent}" "${VIA}" SYMBOLIC)
  set(into "${VIA}/${last}")
endif()
execute_process(
  COMMAND ${utf8} "${CPACK}" --config "${CONFIG_FILE}" -C "${CONFIG}" -B "${into}"
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${log}")
endif()

# found(<var> <folder> <find's tests...>): the relative paths, sorted, of
# what find finds below <folder> that passes its tests.
function(found var folder)
  execute_process(COMMAND find . -mindepth 1 ${ARGN} -printf "%P\\n" COMMAND env LC_ALL=C sort
                  WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE paths RESULTS_VARIABLE statuses)
  if(NOT statuses MATCHES "^0;0$")
    message(FATAL_ERROR "package.cmake: find could not list ${folder} (${statuses})")
  endif()
  string(REGEX MATCHALL "[^\n]+" paths "${paths}")
  set(${var} "${paths}" PARENT_SCOPE)
endfunction()

if(DEFINED SAME_AS)
  found(made "${OUT}" -maxdepth 1 -name "bitwise*")
  list(LENGTH KINDS kinds)
  list(LENGTH made count)
  if(count LESS kinds)
    message(FATAL_ERROR "package.cmake: ${count} files made for ${kinds} kinds of package")
  endif()
  foreach(file IN LISTS made)
    execute_process(COMMAND cmp "${SAME_AS}/${file}" "${OUT}/${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${OUT}/${file} is not the bytes of ${SAME_AS}/${file}")
    endif()
  endforeach()
endif()

# pick_listed(<var> <regex>): the paths of the package's list that match.
function(pick_listed var regex)
  set(paths ${listed})
  list(FILTER paths INCLUDE REGEX "${regex}")
  set(${var} "${paths}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(kind IN LISTS KINDS)
  string(TOLOWER ${kind} name)
  set(suffix ${name})
  if(kind STREQUAL "TGZ")
    set(suffix tar.gz)
  endif()
  found(package "${OUT}" -maxdepth 1 -type f -name "*.${suffix}")
  list(LENGTH package count)
  if(NOT count EQUAL 1)
    string(APPEND failures "${kind}: expected one *.${suffix}, found ${count}\n")
    continue()
  endif()

  set(root "${OUT}/${kind}")
  if(kind STREQUAL "DEB")
    execute_process(COMMAND dpkg-deb -x "${package}" "${root}" WORKING_DIRECTORY "${OUT}" RESULT_VARIABLE status)
  elseif(kind STREQUAL "RPM")
    file(MAKE_DIRECTORY "${root}")
    execute_process(COMMAND rpm2cpio INPUT_FILE "${OUT}/${package}" COMMAND cpio -idm --quiet
                    WORKING_DIRECTORY "${root}" RESULTS_VARIABLE statuses)
    string(REGEX MATCH "^0;0$" status "${statuses}")
    if(status)
      set(status 0)
    endif()
  else()
    set(scratch "${OUT}/${kind}.unpacked")
    file(MAKE_DIRECTORY "${scratch}")
    execute_process(COMMAND ${utf8} "${CMAKE_COMMAND}" -E tar xf "${OUT}/${package}" WORKING_DIRECTORY "${scratch}"
                    RESULT_VARIABLE status)
    found(top "${scratch}" -maxdepth 1)
    list(LENGTH top count)
    if(count EQUAL 1)
      file(RENAME "${scratch}/${top}" "${root}")
    else()
      set(status "${count} top folders")
    endif()
  endif()
  if(NOT status EQUAL 0)
    set(with "")
    if(kind STREQUAL "RPM")
      set(with " with rpm2cpio and cpio (Debian's packages rpm2cpio and cpio)")
    endif()
    string(APPEND failures "${kind}: ${package} could not be unpacked${with}\n")
    continue()
  endif()

  # Every file, exactly the listed ones.
  found(files "${root}" ! -type d)
  list(JOIN files "\n    " got)
  file(STRINGS "${LISTS}/${name}.list" listed)
  list(JOIN listed "\n    " want)
  if(NOT got STREQUAL want)
    string(APPEND failures "${kind}: the files differ from ${name}.list:\n  expected:\n"
           "    ${want}\n  got:\n    ${got}\n")
    continue()
  endif()

  # The documents that ship as they stand in the source tree.
  foreach(document IN ITEMS README.md LICENSE)
    pick_listed(packed "(^|/)${document}$")
    if(NOT packed STREQUAL "")
      file(SHA256 "${root}/${packed}" got)
      file(SHA256 "${SOURCE}/${document}" want)
      if(NOT got STREQUAL want)
        string(APPEND failures "${kind}: ${document} differs from the source tree's\n")
      endif()
    endif()
  endforeach()

  # The .deb's licence is its copyright file: the same holder and years as
  # LICENSE, and the same terms, there indented by one blank, with a lone
  # dot for each empty line.
  pick_listed(copyright "(^|/)copyright$")
  if(NOT copyright STREQUAL "")
    file(STRINGS "${root}/${copyright}" lines)
    file(STRINGS "${SOURCE}/LICENSE" holder REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
    string(REPLACE "Copyright (c) " "Copyright: " holder "${holder}")
    if(NOT holder IN_LIST lines)
      string(APPEND failures "${kind}: ${copyright} lacks LICENSE's line '${holder}'\n")
    endif()
    set(terms "")
    set(in_terms FALSE)
    foreach(line IN LISTS lines)
      if(in_terms)
        string(REGEX REPLACE "^ (\\.$)?" "" line "${line}")
        string(APPEND terms "${line}\n")
      elseif(line STREQUAL "License: Expat")
        set(in_terms TRUE)
      endif()
    endforeach()
    file(READ "${SOURCE}/LICENSE" licence)
    string(FIND "${licence}" "Permission is hereby granted" start)
    string(SUBSTRING "${licence}" ${start} -1 licence)
    if(start EQUAL -1 OR NOT terms STREQUAL licence)
      string(APPEND failures "${kind}: the terms in ${copyright} are not LICENSE's\n")
    endif()
  endif()

  # Every time recorded is EPOCH: each file's, each folder's, and the
  # .rpm's build time; the .deb's control files' too.  The archives hold no
  # folders, and the .rpm's are read from the package, as cpio makes
  # folders anew.
  set(times "")
  set(folders "${kind}")
  set(entries -type f)
  if(kind STREQUAL "DEB")
    execute_process(COMMAND dpkg-deb --control "${package}" DEB.control WORKING_DIRECTORY "${OUT}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      string(APPEND failures "${kind}: dpkg-deb --control failed\n")
    endif()
    list(APPEND folders DEB.control)
    set(entries "")
  endif()
  foreach(folder IN LISTS folders)
    execute_process(COMMAND find . ${entries} -printf "%T@ ${folder}/%P\\n" WORKING_DIRECTORY "${OUT}/${folder}"
                    OUTPUT_VARIABLE entries_times)
    # find gives the seconds with a fraction, always 0 here.
    string(REGEX REPLACE "\\.0+ " " " entries_times "${entries_times}")
    string(REGEX MATCHALL "[^\n]+" entries_times "${entries_times}")
    list(APPEND times ${entries_times})
  endforeach()
  if(kind STREQUAL "RPM")
    execute_process(COMMAND rpm -qp --queryformat "[%{FILEMTIMES} %{FILENAMES}\n]%{BUILDTIME} build time\n"
                            "${package}" WORKING_DIRECTORY "${OUT}" OUTPUT_VARIABLE recorded)
    string(REGEX MATCHALL "[^\n]+" recorded "${recorded}")
    list(APPEND times ${recorded})
  endif()
  set(wrong "${times}")
  list(FILTER wrong EXCLUDE REGEX "^${EPOCH} ")
  if(NOT times MATCHES "(^|;)[0-9]+ [^;]*/bitwise(\\.exe)?(;|$)")
    string(APPEND failures "${kind}: no time read for the program\n")
  elseif(wrong)
    list(JOIN wrong "\n    " wrong)
    string(APPEND failures "${kind}: times other than ${EPOCH}:\n    ${wrong}\n")
  endif()

  # The .rpm marks LICENSE as its licence, which rpm installs even where it
  # leaves documentation out (--excludedocs, tsflags=nodocs), and so not as
  # documentation too.
  if(kind STREQUAL "RPM")
    pick_listed(licence "(^|/)LICENSE$")
    execute_process(COMMAND rpm -qp --licensefiles "${package}" WORKING_DIRECTORY "${OUT}" OUTPUT_VARIABLE licences
                    RESULT_VARIABLE status)
    execute_process(COMMAND rpm -qp --docfiles "${package}" WORKING_DIRECTORY "${OUT}" OUTPUT_VARIABLE docs)
    if(licence STREQUAL "" OR NOT status EQUAL 0)
      string(APPEND failures "${kind}: no LICENSE listed, or rpm could not read the package\n")
    elseif(NOT licences STREQUAL "/${licence}\n")
      string(APPEND failures "${kind}: rpm -qpL lists '${licences}', not /${licence}\n")
    elseif(docs MATCHES "(^|\n)/${licence}\n")
      string(APPEND failures "${kind}: /${licence} is marked as documentation too\n")
    endif()
  endif()

  # The README tells its readers which C library a package needs: that must
  # be what the package itself asks for.
  set(needs "")
  if(kind STREQUAL "DEB")
    execute_process(COMMAND dpkg-deb --field "${package}" Depends WORKING_DIRECTORY "${OUT}" OUTPUT_VARIABLE depends)
    if(depends MATCHES "libc6 \\(>= ([0-9.]+)\\)")
      set(needs "libc6 ${CMAKE_MATCH_1} or newer")
    endif()
  elseif(kind STREQUAL "RPM")
    execute_process(COMMAND rpm -qp --requires "${package}" WORKING_DIRECTORY "${OUT}" OUTPUT_VARIABLE depends)
    string(REGEX MATCHALL "GLIBC_[0-9.]+" versions "${depends}")
    set(newest 0)
    foreach(version IN LISTS versions)
      string(REPLACE "GLIBC_" "" version "${version}")
      if(version VERSION_GREATER newest)
        set(newest ${version})
      endif()
    endforeach()
    if(NOT newest STREQUAL "0")
      set(needs "glibc ${newest} or newer")
    endif()
  endif()
  if(kind MATCHES "^(DEB|RPM)$")
    file(READ "${SOURCE}/README.md" readme)
    string(REGEX REPLACE "[ \n]+" " " readme "${readme}")
    string(FIND "${readme}" "needs ${needs}" at)
    if(needs STREQUAL "")
      string(APPEND failures "${kind}: no C library version found in what the package depends on\n")
    elseif(at EQUAL -1)
      string(APPEND failures "${kind}: the package needs ${needs}, which the README does not say\n")
    endif()
  endif()

  # Every link in a shipped Markdown document must lead somewhere within
  # the package, as the documents' reader checks (doc-commands --links).
  pick_listed(documents "\\.md$")
  if(NOT documents STREQUAL "")
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/doc-commands" --links ${documents} WORKING_DIRECTORY "${root}"
                    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      string(APPEND failures "${kind}: ${said}")
    endif()
  endif()

  pick_listed(program "(^|/)bitwise(\\.exe)?$")
  set(program "${root}/${program}")
  execute_process(COMMAND "${OBJDUMP}" -t "${program}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  # GNU objdump says "no symbols" under the heading, LLVM's says nothing.
  if(NOT status EQUAL 0 OR NOT symbols MATCHES "SYMBOL TABLE:\n(no symbols\n)?\n*$")
    string(APPEND failures "${kind}: the program is not stripped\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
