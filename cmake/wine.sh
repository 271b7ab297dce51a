#!/bin/sh
# Runs a command of Wine's (the loader with a Windows program, or the
# server) in a Wine of the build tree's own, for the tests and the document
# test:
#
#   sh cmake/wine.sh FOLDER COMMAND [ARG...]
#
# FOLDER holds Wine's prefix (FOLDER/prefix) and a runtime folder
# (FOLDER/runtime, mode 0700) for XDG_RUNTIME_DIR: without one, Wine 10's
# Wayland driver writes an error into the standard error that a test reads.
# The folder is ours wherever the tests run, so that Wine behaves alike on a
# server and on a desktop.  Wine's own diagnostics (WINEDEBUG=-all) stay
# out too; what the program writes there passes untouched.  mscoree and
# mshtml are left unloaded, so that making the prefix asks for no Mono and
# no Gecko.
set -eu
folder=$1
shift
# Wine reads a file's name in the locale's character set: in the C locale
# it cannot open a program in a folder named beyond ASCII (Ördner).  A
# UTF-8 locale keeps the one the caller chose; any other becomes C.UTF-8.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
fi
# Wine 10 (Debian 13) aborts with "free(): invalid pointer" whenever TMPDIR
# is set, whatever it names; the suite sets it for every test.  A Windows
# program takes its temporary folder from TMP and TEMP, not from it.
unset TMPDIR
mkdir -p "$folder/runtime"
chmod 0700 "$folder/runtime"
WINEPREFIX=$folder/prefix XDG_RUNTIME_DIR=$folder/runtime WINEDEBUG=-all \
    WINEDLLOVERRIDES='mscoree,mshtml=' exec "$@"
