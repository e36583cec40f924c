#!/bin/sh
# Installs what is missing, builds the game and starts it with the given arguments.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

# The game's own help, at once: nothing need be installed or built to read it.
for argument; do
    case $argument in
        --help | -h)
            echo "usage: $(basename "$0") [options]"
            cat "$root/src/app/help.txt"
            exit
            ;;
    esac
done

"$root/tools/install.sh" play
"$root/tools/build.sh" plankway
exec "$root/build/release/bin/plankway" "$@"
