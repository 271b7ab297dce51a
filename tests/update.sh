#!/usr/bin/env bash
# Brings up to date, in the source tree (the current folder), what follows
# from the operands in src/operands.hpp and from the toolchain, and nothing
# else: the golden files of tests/expected, the documents' output blocks
# and listings (tests/doc-commands --update), and the numbers of the
# documents' claims (tests/doc-commands --claims --write).  A lesson whose
# premise the operands break, which no number can mend, it names as the
# claims test does, and fails.  Of the tree's files it writes no other;
# it builds the default preset in build/default, whose program the
# listings' commands run.  `cmake --workflow --preset update` runs it:
#
#   tests/update.sh BITWISE CALL CLAIMS OUT [--teaching SECTION]... -- DOCUMENT...
#
# BITWISE, CALL and CLAIMS are the built programs; the claims go to OUT.
set -euo pipefail
bitwise=$1 call=$2 claims=$3 out=$4
shift 4
documents=("$@")
while [[ ${documents[0]} != -- ]]; do
    documents=("${documents[@]:1}")
done
documents=("${documents[@]:1}")

# golden NAME COMMAND...: what the command prints becomes tests/expected/NAME.
golden() {
    local name=$1
    shift
    "$@" >"$out.golden"
    cmp -s "$out.golden" "tests/expected/$name" || cat "$out.golden" >"tests/expected/$name"
}
golden run.txt "$bitwise"
golden main1.txt "$call" main1
golden main2.txt "$call" main2

# The listings' commands read the program of build/default, which the
# README builds before them.
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
tests/doc-commands --update tests/expected -- "${documents[@]}"

"$claims" >"$out"
tests/doc-commands --claims "$out" --write "$@"
