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
