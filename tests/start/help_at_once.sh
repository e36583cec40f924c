#!/bin/sh
# usage: help_at_once.sh PLANKWAY
# "play.sh --help" prints the game's own help, and at once: with none of the tools that an install or a build
# would need at hand, it still answers.
set -eu
game=$1
play=$(cd "$(dirname "$0")/../.." && pwd)/play.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin"
for tool in basename cat dirname; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
"$game" --help | tail -n +2 >"$scratch/game"
for asked in --help -h "--lang de -h"; do
    # shellcheck disable=SC2086
    if ! PATH="$scratch/bin" "$play" $asked >"$scratch/said" 2>&1 ||
        [ "$(head -n 1 "$scratch/said")" != "usage: play.sh [options]" ] ||
        ! tail -n +2 "$scratch/said" | cmp -s - "$scratch/game"; then
        echo "help_at_once.sh: play.sh $asked did not print the game's help at once, but:" >&2
        cat "$scratch/said" >&2
        exit 1
    fi
done
