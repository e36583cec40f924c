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

refuses "no display.*: set DISPLAY, or run the game under xvfb-run (from the package xvfb)"
[ "$(tail -n 1 "$scratch/save/plankway.log")" = "$(cat "$scratch/said")" ] ||
    fail "the log does not hold the line that ended the game"
refuses --fly --fly
refuses --lang --lang
refuses huge --size huge
refuses "is a switch" --development=no
refuses "is a switch" --no-cash-mode=maybe
refuses "needs a value" --save-dir ""
refuses "needs a value" --size ""
refuses "no language \"xx\": give one of en, .*, ar$" --lang xx
refuses "\"400x300\" is not WIDTHxHEIGHT from" --size 400x300
for url in "not a url" http:// ftp://example.org http://127.0.0.1:99999; do
    export PLANKWAY_SERVER_URL="$url"
    refuses "PLANKWAY_SERVER_URL .* is no server address"
done
unset PLANKWAY_SERVER_URL
echo "Each refusal is one line."
