#!/bin/sh
# usage: sprite_borders.sh ART_FOLDER OUTPUT
# Lists the nine-slice borders that drawings declare, one "path:left top right bottom" a line.
set -eu
mkdir -p "$(dirname "$2")"
cd "$1"
grep -R -m 1 -o --include='*.svg' 'data-border="[^"]*"' . |
    sed 's|^\./\(.*\)\.svg:data-border="\(.*\)"$|\1:\2|' | sort >"$2"
