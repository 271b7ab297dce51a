#!/bin/sh
# Holds the page's tables of bits to those that C++ works out from the
# program's own operands (the claims program's --page):
#
#   page-bits.sh OUT NODE PAGE.MJS CHROMIUM PAGE CLAIMS...
#
# node runs tests/page.mjs --bits on the page in Chromium; CLAIMS... runs the
# claims program (under the emulator).  What each printed is kept in
# OUT.page and OUT.c++, and a difference is shown as a line diff.
set -u
out=$1 node=$2 driver=$3 chromium=$4 page=$5
shift 5
mkdir -p "$(dirname "$out")"
"$@" --page >"$out.c++" || { echo "page-bits.sh: $* --page failed" >&2; exit 1; }
if [ ! -s "$out.c++" ]; then
    echo "page-bits.sh: $* --page printed no bits" >&2
    exit 1
fi
"$node" "$driver" --bits "$chromium" "$page" >"$out.page" || exit 1
diff -u --label "what C++ works out (tests/claims.cpp --page)" --label "what the page shows" \
    "$out.c++" "$out.page"
