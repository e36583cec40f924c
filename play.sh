#!/bin/sh
# Installs what is missing, builds the game and starts it with the given arguments.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install.sh" play
(
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target plankway
)
exec "$root/build/release/bin/plankway" "$@"
