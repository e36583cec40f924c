#!/bin/sh
# usage: build.sh TARGET...
# Builds the targets of the release preset. The build notices every change but to the presets and to the
# installed packages, which decide what it finds: so it is configured again only then, or where it has
# never been.
set -eu
cd "$(dirname "$0")/.."
configured=build/release/configured

stale=
[ -f build/release/build.ninja ] && [ -f "$configured" ] || stale=1
for changed in CMakePresets.json CMakeUserPresets.json /var/lib/dpkg/status; do
    [ ! -f "$changed" ] || [ ! "$changed" -nt "$configured" ] || stale=1
done
if [ -n "$stale" ]; then
    cmake --preset release --log-level=WARNING
    touch "$configured"
fi
cmake --build --preset release --target "$@"
