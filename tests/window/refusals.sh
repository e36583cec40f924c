#!/bin/sh
# usage: refusals.sh PLANKWAY
# A game that cannot start says why in one line, which its log holds too, and fails.
set -eu
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "refusals.sh: $1" >&2
    exit 1
}

# refuses WORDS ARGUMENT...: without a display, the line holds these words.
refuses() {
    words=$1
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
        timeout 60 "$game" --save-dir "$scratch/save" "$@" >"$scratch/said" 2>&1 || status=$?
    if [ "$status" != 1 ] || [ "$(wc -l <"$scratch/said")" != 1 ] || ! grep -qe "$words" "$scratch/said"; then
        echo "plankway $*: expected status 1 and one line about \"$words\", got status $status and:" >&2
        cat "$scratch/said" >&2
        exit 1
    fi
}

refuses "no display.*: set DISPLAY, or run the game under xvfb-run"
[ "$(tail -n 1 "$scratch/save/plankway.log")" = "$(cat "$scratch/said")" ] ||
    fail "the log does not hold the line that ended the game"
refuses --fly --fly
refuses --lang --lang
refuses huge --size huge
echo "Each refusal is one line."
