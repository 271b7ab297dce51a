# Run by CPack after it has staged a package's files and before it packs
# them.  install() gives every file its mode, but the folders that CPack
# and the install make on the way take theirs from the packer's umask: a
# umask of 077 would ship drwx------ folders.  Give them 0755, as every
# package's folders have.
file(
  CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}"
  DIRECTORY_PERMISSIONS
  OWNER_READ
  OWNER_WRITE
  OWNER_EXECUTE
  GROUP_READ
  GROUP_EXECUTE
  WORLD_READ
  WORLD_EXECUTE)

# Every file and folder staged gets the release's time (SOURCE_DATE_EPOCH,
# which pack-time.cmake sets): the documents otherwise bring the times of
# the checkout they were installed from, and rpmbuild only lowers a time
# that is later than the release's, so an old checkout would make another
# .rpm.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "staged-modes.cmake: SOURCE_DATE_EPOCH is '${epoch}', not a number of seconds")
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch -h -d @${epoch} "${CPACK_TEMPORARY_DIRECTORY}" ${staged}
                COMMAND_ERROR_IS_FATAL ANY)
