#!/bin/sh
# usage: tidy.sh [FILE...]
# Runs clang-tidy over the files, or over all of src/, which takes a while; JOBS limits its processes.
set -eu
cd "$(dirname "$0")/.."

tools/install.sh play tidy
cmake --preset dev --log-level=WARNING
cmake --build --preset dev --target plankway-common # the precompiled headers

# shellcheck disable=SC2046
[ $# -gt 0 ] || set -- $(git ls-files 'src/*.cpp')
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy-16 -p build/dev --quiet
