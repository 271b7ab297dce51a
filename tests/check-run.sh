#!/bin/sh
# Proves that one run of a command did exactly what it should: wrote the
# bytes of the golden files on standard output, the given lines on standard
# error, ended with the given status, and ended in time.
#
#   sh check-run.sh --out PREFIX --timeout SECONDS [--tree TREE]
#                   [--expect GOLDEN]... [--stderr LINE]... [--status N]
#                   [--stdout PATH] [--crlf] [--meaning TEXT]
#                   -- COMMAND [ARG]...
#
# --out      keeps what the run wrote in PREFIX.stdout and PREFIX.stderr, and
#            what it should have written in PREFIX.stdout.expected and
#            PREFIX.stderr.expected
# --timeout  seconds after which the command counts as hung, and is stopped
# --expect   a golden file, named as it stands in TREE; standard output must
#            be all of them, one after another (none: nothing)
# --stderr   a line of standard error, which must be these lines, in order,
#            and no others (none: nothing)
# --status   the exit status, 0 unless given
# --stdout   sends standard output to PATH (/dev/full), uncompared
# --crlf     the program ends its lines with CR LF: the golden files and the
#            lines stay LF, and each LF becomes CR LF here, so that a stray CR
#            or a lone LF fails
# --meaning  what a difference on standard output means, said instead of
#            the advice to update the golden files, where that is no fix
#
# A difference in the lines is shown as a line diff that names the golden
# files; one that a line diff cannot show (a CR, a NUL, a missing final line
# feed), with od -c around the first byte that differs.

set -u
# The tools' own words, and the bytes od spells out, as CTest runs them.
LC_ALL=C
export LC_ALL

die() {
    echo "check-run.sh: $1" >&2
    exit 2
}

nl='
'
cr=$(printf '\r')
out= timeout= tree= goldens= want_stderr= status=0 stdout= ends=LF eol= meaning=
while [ $# -gt 0 ]; do
    case $1 in
    --crlf) ends=CRLF eol=$cr; shift; continue ;;
    --) shift; break ;;
    --*) [ $# -ge 2 ] || die "$1 needs a value" ;;
    esac
    case $1 in
    --out) out=$2 ;;
    --timeout) timeout=$2 ;;
    --tree) tree=$2 ;;
    --expect) goldens=$goldens$2$nl ;;
    --stderr) want_stderr=$want_stderr$2$nl ;;
    --status) status=$2 ;;
    --stdout) stdout=$2 ;;
    --meaning) meaning=$2 ;;
    *) die "unknown option $1" ;;
    esac
    shift 2
done
[ -n "$out" ] && [ -n "$timeout" ] && [ $# -gt 0 ] || die "--out, --timeout and a command are required"
[ -z "$goldens" ] || [ -n "$tree" ] || die "--expect needs --tree"

# unreadable FILE LINE-END: why a line diff could not show what FILE holds,
# with lines ended by LF or CRLF; nothing if it could.
unreadable() {
    if od -A n -t x1 -v -- "$1" | grep -q ' 00'; then
        echo "it holds a NUL"
    elif [ -n "$(tail -c 1 -- "$1")" ]; then
        echo "its last line has no line feed"
    elif [ "$2" = CRLF ] && grep -q -v "$cr\$" -- "$1"; then
        echo "a line ends with LF alone, not CR LF"
    elif [ "$2" = CRLF ] && grep -q "$cr." -- "$1"; then
        echo "it holds a CR that no LF follows"
    elif [ "$2" = LF ] && grep -q "$cr" -- "$1"; then
        echo "it holds a CR"
    fi
}

# compare STREAM EXPECTED GOT SOURCE [ADVICE]: where the bytes differ, shows
# how, naming the SOURCE of what was expected, and the ADVICE on the fix.
compare() {
    cmp -s -- "$2" "$3" && return
    failed=yes
    why=$(unreadable "$3" "$ends")
    side="what it printed"
    if [ -z "$why" ]; then
        why=$(unreadable "$2" "$ends")
        side="what is expected"
    fi
    if [ -z "$why" ]; then
        # The lines as they are meant, without the CRs of CR LF.
        sed "s/$cr\$//" -- "$2" >"$2.lines"
        sed "s/$cr\$//" -- "$3" >"$3.lines"
        diff -u --label "$4" --label "what was printed" -- "$2.lines" "$3.lines" >"$3.diff"
        case $? in
        1)
            both=
            [ "$ends" = LF ] || both=", each line ended by CR LF on both sides"
            echo "$1: the lines differ from $4$both (- expected, + printed)${5:+; $5}:"
            # Hundreds of copies can differ alike: the first lines say it.
            head -n 100 -- "$3.diff"
            length=$(wc -l <"$3.diff")
            [ "$length" -le 100 ] || echo "[the rest of the diff, $length lines in all, is left out]"
            return
            ;;
        0) ;;
        *) die "diff failed" ;;
        esac
    else
        echo "$1: differs from $4, in a way a line diff cannot show: $side: $why:"
    fi
    # The first byte that differs, counted from 0 as od counts; where one
    # side is the other's beginning, where the shorter ends.
    at=$(cmp -l -- "$2" "$3" 2>/dev/null | awk '{ print $1 - 1; exit }')
    if [ -n "$at" ]; then
        where="on line $(($(head -c "$at" -- "$2" | wc -l) + 1))"
    else
        at=$(wc -c <"$2")
        size=$(wc -c <"$3")
        [ "$size" -ge "$at" ] || at=$size
        where="where one side ends"
    fi
    echo "$1: differs from byte $at (counted from 0, as od counts), $where:"
    dump expected "$2"
    dump got "$3"
}

# dump SIDE FILE: od's line of FILE that holds byte $at, marked, the five
# before it (fewer near the start) and those after it, up to 176 bytes in all.
dump() {
    row=$((at - at % 16))
    from=$((row - 80))
    [ "$from" -ge 0 ] || from=0
    echo "  $1, $(wc -c <"$2") bytes ($2):"
    od -A d -c -v -j "$from" -N 176 -- "$2" |
        awk -v row="$row" '{ print ($1 + 0 == row ? "  > " : "    ") $0 }'
}

mkdir -p -- "$(dirname -- "$out")" || exit 2
got_stdout=${stdout:-$out.stdout}
rm -f -- "$out.stdout" "$out.stderr" "$out.timeout"

# timeout's own word, when it stops the command, goes apart from what the
# command writes on standard error.
timeout --verbose --kill-after=10 "$timeout" \
    sh -c 'err=$1; shift; exec "$@" 2>"$err"' sh "$out.stderr" "$@" \
    >"$got_stdout" 2>"$out.timeout"
got_status=$?

failed=
if [ "$got_status" -eq 124 ] && [ -s "$out.timeout" ]; then
    failed=yes
    echo "the command was still running after $timeout s, and was stopped: it hangs, or is that slow"
    meaning="it was stopped before it ended"
elif [ "$got_status" -ne "$status" ]; then
    failed=yes
    echo "exit status: expected $status, got $got_status"
    [ ! -s "$out.timeout" ] || sed 's/^/  /' -- "$out.timeout"
fi

if [ -z "$stdout" ]; then
    # The golden files are lines, each ended by LF: CR LF is put in here.
    if [ -n "$goldens" ]; then
        (cd -- "$tree" && IFS=$nl && set -f && exec cat -- $goldens) >"$out.golden" || die "a golden file cannot be read"
    else
        : >"$out.golden"
    fi
    why=$(unreadable "$out.golden" LF)
    if [ -n "$why" ]; then
        failed=yes
        echo "the golden files are lines each ended by LF, but one is not: $why"
    fi
    sed "s/\$/$eol/" -- "$out.golden" >"$out.stdout.expected"
    names=$(printf %s "$goldens" | awk '!seen[$0]++ { printf "%s%s", n++ ? ", " : "", $0 }')
    count=$(printf %s "$goldens" | wc -l)
    if [ "$count" -eq 0 ]; then
        source="nothing (this run must print nothing)"
        advice=
    else
        source=$names
        [ "$count" -eq 1 ] || source="$source ($count of them, one after another)"
        advice="if the change is meant, update $names (cmake --workflow --preset update writes it, with what else follows)"
    fi
    [ -z "$meaning" ] || advice=$meaning
    compare stdout "$out.stdout.expected" "$out.stdout" "$source" "$advice"
fi

printf %s "$want_stderr" | sed "s/\$/$eol/" >"$out.stderr.expected"
compare stderr "$out.stderr.expected" "$out.stderr" "this test's STDERR lines in tests/CMakeLists.txt"

if [ -n "$failed" ]; then
    echo "$*: the run did not go as expected"
    exit 1
fi
