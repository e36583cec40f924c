#!/bin/sh
# usage: draw.sh DRAWING PICTURE DEPFILE RENDERER...
# Renders a drawing, and tells the build which other drawings it includes, however indirectly.
set -eu
drawing=$1 picture=$2 depfile=$3
shift 3

escaped() { printf '%s' "$1" | sed 's/ /\\ /g'; }

included() {
    grep -o 'href="[^"#:]*\.svg' "$1" | while read -r link; do
        file=${1%/*}/${link#href=\"}
        # The renderer would leave it out without a word.
        [ -f "$file" ] || { echo "$1: it includes $file, which is missing" >&2; exit 1; }
        printf ' %s' "$(escaped "$file")"
        included "$file" || exit 1
    done
}

others=$(included "$drawing")
mkdir -p "${depfile%/*}"
printf '%s: %s%s\n' "$(escaped "$picture")" "$(escaped "$drawing")" "$others" >"$depfile"
exec "$@" --output "$picture" "$drawing"
