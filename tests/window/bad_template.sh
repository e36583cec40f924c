#!/bin/sh
# usage: bad_template.sh PLANKWAY
# A template that does not load ends the game with its file and line, at the start or once frames run.
# So does a missing folder of content, with its name.
set -eu
[ -n "${PLANKWAY_OWN_DISPLAY:-}" ] ||
    PLANKWAY_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 640x640x24 -noreset" "$0" "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cp "$1" "$scratch/bin/plankway"

ends_with() {
    status=0
    env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 \
        "$scratch/bin/plankway" --save-dir "$scratch/save" --size 270x480 2>"$scratch/said" || status=$?
    if [ "$status" != 1 ] || grep -qs fault "$scratch/said" "$scratch/save/plankway.log" ||
        [ "$(cat "$scratch/said")" != "plankway: $1" ]; then
        echo "expected \"$1\", but the game ended with status $status and:" >&2
        cat "$scratch/said" "$scratch/save/plankway.log" >&2
        exit 1
    fi
}

for template in Scenes/Main UI/Canvas_Loading Resident/Canvas_NewGuideForm; do
    rm -rf "$scratch/share" "$scratch/save"
    cp -r "$(dirname "$1")/../share" "$scratch/share"
    echo '<Node><Nonsense/></Node>' >"$scratch/share/templates/$template.xml"

    ends_with "templates/$template.xml:1: unknown component Nonsense"
done

rm -r "$scratch/share/data"
ends_with "the content is missing: $(realpath "$scratch")/share/data"
echo "A bad template or missing content ends the game."
