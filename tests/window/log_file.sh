#!/bin/sh
# usage: log_file.sh PLANKWAY
# A game that plays prints nothing: its log goes to the save folder, beside the previous run's, and to the
# terminal as well only in a development run. A second copy on the same save leaves the first one's log be,
# though the two start together.
set -eu
[ -n "${PLANKWAY_OWN_DISPLAY:-}" ] ||
    PLANKWAY_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 640x640x24" "$0" "$@"

game=$1
scratch=$(mktemp -d)
save=$scratch/save
log=$save/plankway.log
previous=$save/plankway.log.1
pid=
copies=
trap 'for copy in $pid $copies; do kill $copy 2>/dev/null || true; done; wait; rm -rf "$scratch"' EXIT

# The loading screen writes this to the engine's log at every start.
started='error: ----开始下载资源'
played_seconds=10
deadline=$(($(date +%s) + 300))

fail() {
    echo "log_file.sh: $1" >&2
    for file in "$scratch/said" "$log" "$previous"; do
        [ ! -f "$file" ] || { echo "$file:" && cat "$file"; } >&2
    done
    exit 1
}

# The previous run's log is moved aside, so a new one is another file.
file_of() { stat -c %i "$1" 2>/dev/null || true; }

# start ARGUMENT...: starts the game, with sound as the machine has it, and waits until it is under way.
start() {
    before=$(file_of "$log")
    env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
        "$game" --save-dir "$save" --size 270x480 --lang en "$@" >"$scratch/said" 2>&1 &
    pid=$!
    until [ "$(file_of "$log")" != "$before" ] && grep -qxF "$started" "$log" 2>/dev/null; do
        kill -0 $pid 2>/dev/null || fail "the game ended before it started"
        [ "$(date +%s)" -lt $deadline ] || fail "out of time while starting"
        sleep 0.2
    done
}

stop() {
    kill $pid
    wait $pid || fail "the game quit with status $?"
    pid=
}

start
sleep $played_seconds
stop
[ ! -s "$scratch/said" ] || fail "a game that played for $played_seconds seconds printed something"
! grep -i fault "$log" || fail "the game reported a fault"
cp "$log" "$scratch/first.log"

start --development
stop
grep -qxF "$started" "$scratch/said" || fail "a development run does not show its log"
cmp -s "$previous" "$scratch/first.log" || fail "the previous run's log is not kept beside the new one"

start
status=0
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --save-dir "$save" >"$scratch/second" 2>&1 || status=$?
[ "$status" = 1 ] && [ "$(wc -l <"$scratch/second")" = 1 ] && grep -q 'another copy' "$scratch/second" ||
    fail "a second copy should say in one line that another has the save; it said: $(cat "$scratch/second")"
grep -qxF "$started" "$log" || fail "a second copy has moved the running one's log aside"
stop

# run NAME: a copy on the save, whose terminal is the file NAME.
run() {
    env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --save-dir "$save" --size 270x480 --lang en \
        >"$scratch/$1" 2>&1 &
}
trials=6
for trial in $(seq $trials); do
    before=$(file_of "$log")
    by=$(($(date +%s) + 60))
    run first
    first=$!
    run second
    second=$!
    copies="$first $second"
    # The one that is refused ends; the other plays, and its start is in a new log.
    until ! kill -0 $first 2>/dev/null || ! kill -0 $second 2>/dev/null; do
        [ "$(date +%s)" -lt $deadline ] || fail "out of time while two copies start"
        sleep 0.1
    done
    kill -0 $first 2>/dev/null && { playing=$first refused=second; } || { playing=$second refused=first; }
    until [ "$(file_of "$log")" != "$before" ] && grep -qxF "$started" "$log" 2>/dev/null; do
        kill -0 $playing 2>/dev/null || fail "in trial $trial, of two copies started together neither plays"
        [ "$(date +%s)" -lt $by ] || fail "in trial $trial of $trials, the copy that plays has no log"
        sleep 0.2
    done
    grep -q 'another copy' "$scratch/$refused" || fail "in trial $trial, the copy that ended did not say why"
    ! grep -q 'another copy' "$log" || fail "in trial $trial, the log of the copy that plays has the other's refusal"
    kill $playing
    wait $playing || fail "in trial $trial, the copy that played quit with status $?"
    wait
    copies=
done
echo "The game's log is in its save folder, and the terminal has nothing of it."
