#!/bin/sh
# Draws every screen of the game, and lists the faults that it meets.
#
#   tools/gallery.sh [--lang TAG] [--size WxH] [--only TOUR]
#
# Without --size it draws at the three sizes that the screens are made for. "--only moving" draws strips of
# frames instead. The pictures go to build/gallery/, with contact sheets where ImageMagick is installed.
# PRESET names the build to use, release by default.
set -eu
cd "$(dirname "$0")/.."

preset=${PRESET:-release}
lang=en
sizes="750x1334 1080x2400 1536x2048"
only=
while [ $# -ge 2 ]; do
    case $1 in
        --lang) lang=$2 ;;
        --size) sizes=$2 ;;
        --only) only=$2 ;;
        *) break ;;
    esac
    shift 2
done
[ $# -eq 0 ] || { sed -n '2,8s/^# \{0,1\}//p' "$0" >&2; exit 2; }

[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
cmake --build "build/$preset" --target plankway-gallery

status=0
for size in $sizes; do
    folder=build/gallery/$lang-$size${only:+-$only}
    rm -rf "$folder" "$folder"-sheet-*.png
    "build/$preset/bin/plankway-gallery" --folder "$folder" --lang "$lang" --size "$size" ${only:+--only "$only"} ||
        status=1
    if command -v montage >/dev/null; then
        montage -font "$(fc-match -f '%{file}' sans)" -label %t "$folder/*.png[300x]" \
            -tile 8x3 -geometry +6+6 "$folder-sheet-%d.png"
    fi
    echo "$folder"
done
exit $status
