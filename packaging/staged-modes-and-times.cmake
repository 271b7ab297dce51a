# Run by CPack after it has staged a package's files and before it packs
# them: gives the staged folders their modes and everything staged the
# release's time, and notes what was staged, which repack.cmake checks each
# package against.  It names no path to a tool that would read it as a
# pattern or a list: find works in the staged folder, given no path of it.
#
# - install() gives every file its mode, but the folders that CPack and the
#   install make on the way take theirs from the packer's umask: a umask of
#   077 would ship drwx------ folders.  They get 0755, as every package's
#   folders have.
# - Every file and folder staged gets the release's time (SOURCE_DATE_EPOCH,
#   which cpack-project-config.cmake sets): the documents otherwise bring
#   the times of the checkout they were installed from, and rpmbuild only
#   lowers a time that is later than the release's, so an old checkout
#   would make another .rpm, and zip takes each file's own time.

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "staging: SOURCE_DATE_EPOCH is '${epoch}', not a number of seconds")
endif()

# stage(<step> COMMAND...): runs it in the staged folder, or stops naming the step.
function(stage step)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}" RESULTS_VARIABLE statuses)
  if(NOT statuses MATCHES "^0(;0)*$")
    message(FATAL_ERROR "staging: ${step} failed (${statuses}) in ${CPACK_TEMPORARY_DIRECTORY}")
  endif()
endfunction()

stage("giving the folders mode 0755" find . -type d -exec chmod 0755 {} +)
stage("giving everything the release's time" find . -exec touch -h -d @${epoch} {} +)

# What was staged: every file, but no folder, in name order, one a line.
set(staged "${CPACK_TOPLEVEL_DIRECTORY}/staged.files")
file(REMOVE "${staged}")
stage("listing the staged files" find . ! -type d -printf "%P\\n" COMMAND env LC_ALL=C sort OUTPUT_FILE "${staged}")
file(SIZE "${staged}" size)
if(size EQUAL 0)
  message(FATAL_ERROR "staging: CPack staged no file in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
