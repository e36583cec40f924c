#!/bin/sh
# usage: soak.sh [FIRST_SEED]
# The long forms of the monkey and the fuzzing, under the sanitizers, and of the kills. See
# docs/testing.md.
set -eu
cd "$(dirname "$0")/.."

seed=${1:-1}
actions=200000 kills=1000 seconds=300
shares=10 # each is one process, with a range of seeds of its own
jobs=${JOBS:-$(nproc)}

# soak PRESET OPTION TOTAL
soak() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target plankway-monkey
    seq "$seed" 1000 $((seed + 1000 * (shares - 1))) |
        xargs -P "$jobs" -n 1 "build/$1/bin/plankway-monkey" "$2" $(($3 / shares)) --seed
}

tools/install.sh play test
soak soak --actions $actions
soak release --kills $kills
cmake --build --preset soak --target plankway-fuzz
tools/fuzz.sh soak $seconds
echo "Nothing found in $actions actions, $kills kills and $seconds seconds of each fuzz target."
