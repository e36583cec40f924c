#!/bin/sh
# Installs what is missing, builds the game and starts it with the given arguments.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install.sh" play
"$root/tools/build.sh" plankway
exec "$root/build/release/bin/plankway" "$@"
