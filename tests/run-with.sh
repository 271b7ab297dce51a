#!/bin/sh
# Runs a command with its standard streams or arguments set up as a caller
# might leave them, closed, silent, odd or shared with many other runs;
# check-run.sh then checks what it did.
#
#   run-with.sh closed-stdin   COMMAND...   stdin closed
#   run-with.sh silent-stdin   COMMAND...   stdin a pipe that never delivers
#                                           a byte and never reaches end of file
#   run-with.sh closed-stdout  COMMAND...   stdout closed
#   run-with.sh gone-reader    COMMAND...   stdout a pipe whose reader has
#                                           gone before the command starts
#   run-with.sh odd-args       COMMAND...   awkward arguments appended
#   run-with.sh appenders N    COMMAND...   N runs at once, all appending to
#                                           one file, which is then printed
set -u

mode=$1
shift
case $mode in
closed-stdin)
    exec "$@" <&-
    ;;
silent-stdin)
    # Opened for reading and writing, the FIFO has a writer for as long as
    # the command lives (the command itself), so a read would wait forever.
    # The FIFO is made inside a folder of its own, so that no other process
    # can take its name first.
    folder=$(mktemp -d "${TMPDIR:-/tmp}/bitwise-fifo.XXXXXX") || exit 125
    mkfifo "$folder/fifo" || exit 125
    exec 3<>"$folder/fifo"
    rm -rf "$folder"
    exec "$@" <&3 3<&-
    ;;
closed-stdout)
    exec "$@" >&-
    ;;
gone-reader)
    # The FIFO, opened for reading and writing, lets the writing end open at
    # once; closing the first leaves the pipe with no reader at all.
    folder=$(mktemp -d "${TMPDIR:-/tmp}/bitwise-fifo.XXXXXX") || exit 125
    mkfifo "$folder/fifo" || exit 125
    exec 3<>"$folder/fifo"
    exec 4>"$folder/fifo"
    exec 3<&-
    rm -rf "$folder"
    exec "$@" >&4 4>&-
    ;;
odd-args)
    exec "$@" '' ' ' 'two words' --help -h -- - '*' "$(printf 'tab\there')" \
        "$(printf 'line\nfeed')" "$(printf '\377\376 not UTF-8')" '%d %s %n'
    ;;
appenders)
    count=$1
    shift
    out=$(mktemp "${TMPDIR:-/tmp}/bitwise-append.XXXXXX") || exit 125
    pids=
    i=0
    while [ "$i" -lt "$count" ]; do
        "$@" >>"$out" &
        pids="$pids $!"
        i=$((i + 1))
    done
    status=0
    for pid in $pids; do
        wait "$pid" || status=$?
    done
    cat "$out"
    rm -f "$out"
    exit "$status"
    ;;
*)
    echo "run-with.sh: unknown mode '$mode'" >&2
    exit 125
    ;;
esac
