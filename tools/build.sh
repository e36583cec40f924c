#!/bin/sh
# usage: build.sh TARGET...
# Builds the targets of the release preset, and says nothing where they are built already. The build notices
# every change but to the presets and to the packages it is built with, which decide what it finds: so it is
# configured again only then, or where it has never been.
set -eu
cd "$(dirname "$0")/.."
configured=build/release/configured

# Only the packages of packages.txt: another package that comes or goes changes nothing the build finds.
# shellcheck disable=SC2046
built_with=$({
    cat CMakePresets.json CMakeUserPresets.json 2>/dev/null || true
    dpkg-query -W -f '${Package} ${Version} ${db:Status-Abbrev}\n' $(awk '/^[a-z]/' tools/packages.txt) 2>/dev/null ||
        true
} | sha256sum)
if [ ! -f build/release/build.ninja ] || [ "$(cat "$configured" 2>/dev/null)" != "$built_with" ]; then
    # Its warnings and errors go to the error output.
    cmake --preset release --log-level=WARNING >/dev/null
    echo "$built_with" >"$configured"
fi

# Ninja says that it checks the globbed folders, and that it has nothing to do, where it has nothing to do.
# Through the pipe it no longer sees the terminal, so on one its progress is kept to one line here.
columns=0
if [ -t 1 ]; then
    { columns=$(stty size 0<&3 2>/dev/null | cut -d ' ' -f 2); } 3>&1
    [ "${columns:-0}" -gt 0 ] 2>/dev/null || columns=80
fi
quietly() {
    awk -v columns="$columns" '
        /^\[[0-9]+\/[0-9]+\] Re-checking globbed directories\.\.\.$/ || /^ninja: no work to do\.$/ { next }
        columns > 0 && /^\[[0-9]+\/[0-9]+\] / {
            printf "\r\033[K%s", substr($0, 1, columns - 1)
            progress = 1
            fflush()
            next
        }
        progress { print ""; progress = 0 }
        { print; fflush() }
        END { if (progress) print "" }'
}
status=$({ {
    built=0
    cmake --build --preset release --target "$@" 2>&1 || built=$?
    echo "$built" >&3
} | quietly >&4; } 3>&1) 4>&1
exit "$status"
