# Sourced by the project's bash scripts for what several of them need:
# scratch folders that go however the script ends, and steps whose output
# waits in a log until it is wanted.
#
#   source .ci/scratch.bash          (from the top of the tree)

scratch_folders=()

# scratch_folder VARIABLE NAME [PARENT]: makes a fresh folder
# bitwise-NAME.XXXXXX in PARENT (TMPDIR, or /tmp), sets VARIABLE to its
# path, and removes it when the script exits.
scratch_folder() {
    local folder
    folder=$(mktemp -d "${3:-${TMPDIR:-/tmp}}/bitwise-$2.XXXXXX")
    scratch_folders+=("$folder")
    printf -v "$1" %s "$folder"
}

remove_scratch_folders() {
    ((${#scratch_folders[@]})) || return 0
    # Wine's server may still be writing to its prefix for a few seconds.
    rm -rf "${scratch_folders[@]}" 2>/dev/null || { sleep 5; rm -rf "${scratch_folders[@]}"; }
}
# The one EXIT trap: a script that sources this file sets none of its own,
# which would replace it.
trap remove_scratch_folders EXIT

# step NAME COMMAND...: runs the command with its output in $scratch/NAME.log;
# on failure, shows the end of that log and stops the script.
step() {
    local log=$scratch/$1.log
    shift
    echo "${0##*/}: $*"
    if ! "$@" >"$log" 2>&1; then
        echo "${0##*/}: this failed: $*; the end of its log:" >&2
        tail -n 100 "$log" >&2
        exit 1
    fi
}
