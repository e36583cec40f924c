#!/bin/sh
# usage: first_level.sh PLANKWAY
# Plays a fresh install to the end of level 1 in a real window, with a real mouse, and listens to it.
#
# Nothing here counts on the machine's speed. The save tells how far the game is, a press that comes too
# early is ignored, and on level 1 a fallen car is put back: so every move is simply tried until it works.
set -eu
[ -n "${PLANKWAY_OWN_DISPLAY:-}" ] ||
    PLANKWAY_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 640x640x24" "$0" "$@"

game=$1
scratch=$(mktemp -d)
deadline=$(($(date +%s) + 600))

# Outside cash mode no guide leads away from the level. A small window keeps the frames short.
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound" \
    "$game" --save-dir "$scratch/save" --size 270x480 --lang en --no-cash-mode 2>"$scratch/log" &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "first_level.sh: $1" >&2
    cat "$scratch/log" "$scratch/save/plankway.log" >&2
    exit 1
}

keep_going() {
    kill -0 $pid 2>/dev/null || fail "the game ended while $1"
    [ "$(date +%s)" -lt $deadline ] || fail "out of time while $1"
}

# The game keeps its save to itself, so a copy is read. One caught in mid-write reads as 0.
saved() {
    rm -rf "$scratch/copy"
    cp -r "$scratch/save" "$scratch/copy" 2>/dev/null || true
    value=$(sqlite3 "$scratch/copy/save.db" "SELECT value FROM preferences WHERE key = '$1'" 2>/dev/null) || true
    echo "${value:-0}"
}

# hold Y SECONDS, on the window's middle line
hold() { xdotool mousemove --window "$window" 135 "$1" mousedown 1 sleep "$2" mouseup 1; }

until window=$(xdotool search --onlyvisible --name '^Plankway$'); do
    keep_going "opening its window"
    sleep 0.2
done

until [ "$(saved NewGuideStep)" = 3 ]; do
    keep_going "in the tutorial"
    hold 240 0.05
    sleep 0.5
done

# The last gap takes the long plank and the others the short one. Presses on the rules' button and on the
# chest also clear those out of the way.
rules=410 chest=240 short=0.55 long=1.03
score=0 vain=0
until [ "$(saved GameLevel)" = 2 ]; do
    keep_going "in level 1, with $score points"
    case $((vain % 3)) in
        0) hold $rules $short ;;
        1) hold $chest $short ;;
        2) hold $chest $long ;;
    esac
    sleep 2.5
    now=$(saved MyScore)
    if [ "$now" -gt "$score" ]; then score=$now vain=0; else vain=$((vain + 1)); fi
done

kill $pid
wait $pid || fail "the game quit with status $?"

[ "$(saved GameLevel)" = 2 ] || fail "the save has lost the level"
[ "$(saved strengthNumber)" = 14 ] || fail "level 1 should cost one of 15 energy"
[ "$(saved MyScore)" -ge 3 ] || fail "the landings have not been scored"
! grep -is fault "$scratch/log" "$scratch/save/plankway.log" || fail "the game reported a fault"

# A second of sound is 176,400 bytes, and silence is zeros.
[ "$(tr -d '\000' <"$scratch/sound" | wc -c)" -gt 500000 ] || fail "no sound came out"
echo "Level 1 was played to its end, with sound, for $(saved MyScore) points."
