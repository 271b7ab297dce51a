# Holds documents to the claims that tests/claims.cpp prints; run by
# doc-commands --claims, which cuts the documents (one reader per format):
#
#   awk [-v edits=FILE] -f claims.awk CLAIMS SHOWN PROSE
#
# CLAIMS   document <tab> words with their numbers <tab> words with {} for each
#          number (^...$: the whole line); numbers C++ cannot work out on this
#          target are left as {}, and only the words are looked for; or a
#          premise: document <tab> words with {} <tab> 1 or 0 <tab> what the
#          lesson on that line needs, which 0 says the operands break
# SHOWN    the lines of the documents' listings and checked output blocks
# PROSE    document <tab> line number <tab> the line, for each line a learner
#          reads
#
# A claim must stand, as C++ fills it in, on some line of its document;
# where it does not, the line whose words match with other numbers is named
# (FILE:LINE: says ..., C++ says ...).  With edits, such a line is not a
# fault: document <tab> line <tab> what it says <tab> what C++ says goes to
# FILE, for doc-commands --update to write.  A premise's words must stand
# on some line too, and a broken premise fails, naming each such line and
# what its lesson needs.  Then every number left on a line, once the claims
# found on it are taken out, fails: a number is a word that starts with a
# digit, in any base (80, 7E, 0x7e, 0b1010, superscripts too), or an
# uppercase hexadecimal word of two letters or more.  Names (main1, x86-64)
# are not numbers, and a code span is let through only where a listing or
# a checked output shows it as whole tokens.

function base(path) {
    sub(/.*\//, "", path)
    return path
}

# The words as a regular expression, each {} standing for any number.
function pattern(words,    text, out, at) {
    text = words
    anchored = text ~ /^\^.*\$$/
    if (anchored) {
        text = substr(text, 2, length(text) - 2)
    }
    out = ""
    while ((at = index(text, "{}")) > 0) {
        out = out quote(substr(text, 1, at - 1)) "(\\\\-|-)?[^ ,;:()`|]+( [01]+)*"
        text = substr(text, at + 2)
    }
    out = out quote(text)
    return anchored ? "^" out "$" : out
}

function quote(text,    out, c, i) {
    out = ""
    for (i = 1; i <= length(text); i++) {
        c = substr(text, i, 1)
        out = out (index("\\^$.[]|()*+?{}/", c) ? "\\" c : c)
    }
    return out
}

# text with every copy of part taken out.
function without(text, part,    at, out) {
    out = ""
    while (part != "" && (at = index(text, part)) > 0) {
        out = out substr(text, 1, at - 1) " "
        text = substr(text, at + length(part))
    }
    return out text
}

# A number in any base: a word that starts with a digit (80, 7E, 0x7e,
# 0b1010, 1e3), or a hexadecimal word in capitals of two letters or more
# (FF, FFFFFFAF).
function number(token) {
    return token ~ /^[0-9]/ || token ~ /^[A-F][A-F]+$/
}

# Whether span stands in the shown lines as whole tokens: where it begins
# and ends, no letter, digit or _ goes on (the 10 of 0x10 is not one).
function shown_whole(span,    rest, at, before, after) {
    rest = shown
    while ((at = index(rest, span)) > 0) {
        before = at > 1 ? substr(rest, at - 1, 1) : "\n"
        after = substr(rest, at + length(span), 1)
        if ((before !~ /[A-Za-z0-9_]/ || span ~ /^[^A-Za-z0-9_]/) && (after !~ /[A-Za-z0-9_]/ || span ~ /[^A-Za-z0-9_]$/)) {
            return 1
        }
        rest = substr(rest, at + 1)
    }
    return 0
}

BEGIN {
    FS = "\t"
    failed = 0
}

{ sub(/\r$/, "") }

FILENAME == ARGV[1] {
    if (NF == 4 && ($3 == "0" || $3 == "1")) {
        premises++
        qdoc[premises] = $1
        qwords[premises] = $2
        qholds[premises] = $3
        qneeds[premises] = $4
        next
    }
    if (NF != 3) {
        print "claims.awk: a claim it cannot read: " $0 > "/dev/stderr"
        failed = 1
        next
    }
    claims++
    cdoc[claims] = $1
    cfilled[claims] = $2
    cwords[claims] = $3
    next
}

FILENAME == ARGV[2] {
    shown = shown "\n" $0
    next
}

{
    lines++
    pdoc[lines] = $1
    pline[lines] = $2
    ptext[lines] = substr($0, length($1) + length($2) + 3)
}

END {
    if (claims == 0) {
        print "claims.awk: no claims to check" > "/dev/stderr"
        exit 1
    }
    for (c = 1; c <= claims; c++) {
        re = pattern(cwords[c])
        filled = cfilled[c]
        unknown = index(filled, "{}") > 0
        if (anchored) {
            filled = substr(filled, 2, length(filled) - 2)
        }
        found = 0
        for (l = 1; l <= lines; l++) {
            if (base(pdoc[l]) != cdoc[c]) {
                continue
            }
            text = ptext[l]
            if (unknown ? match(text, re) : anchored ? text == filled : index(text, filled) > 0) {
                found++
                part = unknown ? substr(text, RSTART, RLENGTH) : filled
                covered[l] = covered[l] SUBSEP part
            }
        }
        if (found) {
            checked++
            continue
        }
        said = 0
        for (l = 1; l <= lines; l++) {
            if (base(pdoc[l]) == cdoc[c] && match(ptext[l], re)) {
                said = 1
                if (edits != "") {
                    # Written by doc-commands --update; its numbers are C++'s.
                    printf "%s\t%s\t%s\t%s\n", pdoc[l], pline[l], substr(ptext[l], RSTART, RLENGTH), filled > edits
                    covered[l] = covered[l] SUBSEP substr(ptext[l], RSTART, RLENGTH)
                    continue
                }
                printf "%s:%s: says \"%s\", C++ says \"%s\"\n", pdoc[l], pline[l], substr(ptext[l], RSTART, RLENGTH), filled
                failed = 1
                reported[l] = 1
            }
        }
        if (!said) {
            failed = 1
            printf "%s: no line says \"%s\" any more, which C++ says (in tests/claims.cpp: \"%s\")\n", cdoc[c], filled, cwords[c]
        }
    }
    for (q = 1; q <= premises; q++) {
        re = pattern(qwords[q])
        said = 0
        for (l = 1; l <= lines; l++) {
            if (base(pdoc[l]) == qdoc[q] && match(ptext[l], re)) {
                said = 1
                if (qholds[q] == "0") {
                    printf "%s:%s: %s\n", pdoc[l], pline[l], qneeds[q]
                    failed = 1
                }
            }
        }
        if (!said) {
            printf "%s: no line says \"%s\" any more, the words of a premise (in tests/claims.cpp: \"%s\")\n", qdoc[q], qwords[q], qneeds[q]
            failed = 1
        }
    }
    # A line already named above is not named again for its numbers.
    for (l = 1; l <= lines; l++) {
        if (l in reported) {
            continue
        }
        text = ptext[l]
        n = split(covered[l], parts, SUBSEP)
        for (p = 2; p <= n; p++) {
            text = without(text, parts[p])
        }
        text = without(text, "x86-64")
        rest = text
        text = ""
        while (match(rest, /`[^`]+`/)) {
            span = substr(rest, RSTART + 1, RLENGTH - 2)
            text = text substr(rest, 1, RSTART - 1) (shown_whole(span) ? " " : span)
            rest = substr(rest, RSTART + RLENGTH)
        }
        text = text rest
        # Superscript digits (2³²) count as digits.
        gsub(/(⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)/, "9", text)
        while (match(text, /[A-Za-z0-9_]+/)) {
            token = substr(text, RSTART, RLENGTH)
            text = substr(text, RSTART + RLENGTH)
            if (number(token)) {
                printf "%s:%s: %s is a number that no claim of tests/claims.cpp holds: %s\n", pdoc[l], pline[l], token, ptext[l]
                failed = 1
            }
        }
    }
    if (failed) {
        exit 1
    }
    printf "claims.awk: %d claims and %d premises stand in the documents, and every number of their %d lines of prose is one of them\n", checked, premises, lines
}
