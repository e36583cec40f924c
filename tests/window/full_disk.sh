#!/bin/sh
# usage: full_disk.sh PLANKWAY
# On a full disk the player is told in one line, with the cause, that the progress cannot be saved; it waits in
# memory and is written once there is room; and a quit that leaves it unsaved says so and fails. So in the game
# and in plankway-drive beside it. The small disk is the test's own, in a mount namespace of its own.
set -eu
if [ -z "${PLANKWAY_OWN_DISK:-}" ]; then
    [ "$(id -u)" = 0 ] && own= || own=--map-root-user
    PLANKWAY_OWN_DISK=1 exec unshare $own --mount "$0" "$@"
fi
[ -n "${PLANKWAY_OWN_DISPLAY:-}" ] ||
    PLANKWAY_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 640x640x24" "$0" "$@"

game=$1
drive=$(dirname "$game")/plankway-drive
scratch=$(mktemp -d)
disk=$scratch/disk
pid=
mkdir "$disk"
mount -t tmpfs -o size=1m plankway-small-disk "$disk"
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; wait; umount "$disk"; rm -rf "$scratch"' EXIT
deadline=$(($(date +%s) + 300))

fail() {
    echo "full_disk.sh: $1" >&2
    for file in "$scratch/answers" "$scratch/said"; do
        [ ! -f "$file" ] || { echo "$file:" && cat "$file"; } >&2
    done
    exit 1
}

fill() { dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true; }
room() { rm -f "$disk/filler"; }
told() { grep -c "$1" "$scratch/said" || true; }

# start_driving SAVE: the driver, reading commands that `send` gives it.
start_driving() {
    rm -f "$scratch/commands"
    : >"$scratch/answers"
    mkfifo "$scratch/commands"
    "$drive" --save-dir "$1" <"$scratch/commands" >"$scratch/answers" 2>"$scratch/said" &
    pid=$!
    exec 3>"$scratch/commands"
    sent=0
}

# send COMMAND: and waits for its answer.
send() {
    echo "$1" >&3
    sent=$((sent + 1))
    until [ "$(wc -l <"$scratch/answers")" -ge $sent ]; do
        kill -0 $pid 2>/dev/null || fail "the driver ended at: $1"
        [ "$(date +%s)" -lt $deadline ] || fail "out of time at: $1"
        sleep 0.1
    done
}

# stop_driving: quits, and leaves the exit status in $status.
stop_driving() {
    echo quit >&3
    exec 3>&-
    status=0
    wait $pid || status=$?
    pid=
}

stored_level() {
    echo "get GameLevel" | "$drive" --save-dir "$1" 2>/dev/null | sed -n 's/.*"value":\([0-9]*\).*/\1/p'
}

# Room returns while the driver plays: what waited is written, and the quit is a clean one.
start_driving "$disk/waits"
send "set GameLevel 7"
fill
send "set GameLevel 8"
send "wait 1"
room
send "wait 1"
stop_driving
[ "$status" = 0 ] || fail "a quit after room returned should succeed, not give status $status"
[ "$(told 'cannot write')" = 1 ] || fail "the failing commits should be told once, with their cause"
grep -q 'disk is full' "$scratch/said" || fail "the cause of the failing commit is not told"
[ "$(stored_level "$disk/waits")" = 8 ] || fail "the progress that waited was not written when room returned"

# The disk stays full to the quit: it says so, fails, and the disk has what was written before.
start_driving "$disk/lost"
send "set GameLevel 7"
fill
send "set GameLevel 9"
send "wait 2"
stop_driving
[ "$status" = 1 ] || fail "a quit that leaves progress unsaved should fail, not give status $status"
[ "$(told 'cannot write')" = 2 ] && tail -n 1 "$scratch/said" | grep -q '^plankway-drive: .*not saved: .*full' ||
    fail "the driver should tell the failing commit once, and again at the quit"
room
[ "$(stored_level "$disk/lost")" = 7 ] || fail "the disk should keep the last level that was written"

# The game, with a new save on a full disk: one line on the terminal, though the log cannot be written.
fill
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
    "$game" --save-dir "$disk/game" --size 270x480 --lang en >"$scratch/said" 2>&1 &
pid=$!
until [ "$(told 'cannot write')" -ge 1 ]; do
    kill -0 $pid 2>/dev/null || fail "the game ended on a full disk"
    [ "$(date +%s)" -lt $deadline ] || fail "out of time while the game starts on a full disk"
    sleep 0.2
done
sleep 2
kill $pid
status=0
wait $pid || status=$?
pid=
[ "$status" = 1 ] || fail "the game should fail when it quits without its progress saved, not give status $status"
[ "$(wc -l <"$scratch/said")" = 2 ] && head -n 1 "$scratch/said" | grep -q '^plankway: cannot write .*full' &&
    tail -n 1 "$scratch/said" | grep -q '^plankway: .*not saved' ||
    fail "the game should say in one line that it cannot save, and again at the quit"
echo "A full disk is told, its progress waits in memory, and a quit without it fails."
