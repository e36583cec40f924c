#!/bin/sh
# Formats the C++ sources; with --check, only fails on those that are not formatted.
set -eu
cd "$(dirname "$0")/.."

mode=-i
[ "${1:-}" != --check ] || mode="--dry-run --Werror"
# shellcheck disable=SC2086
git ls-files -z '*.h' '*.cpp' | xargs -0 -P "$(nproc)" -n 40 clang-format-16 $mode
