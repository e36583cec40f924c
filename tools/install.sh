#!/bin/sh
# Installs whatever is missing of the named groups of packages.txt: install.sh play [test]
# The package tools' own output goes to a file, which is shown only when they fail.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
log=$root/build/install.log
shown_on_failure=30

wanted=$(awk -v groups=" $* " '
    /^\[/ { taken = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
    taken && /^[a-z]/' "$root/tools/packages.txt")

missing=
count=0
for package in $wanted; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' && continue
    missing="$missing $package"
    count=$((count + 1))
done
[ -n "$missing" ] || exit 0

[ "$count" = 1 ] && what=package them=it || what=packages them=them
# Every name, so that whoever installs them by hand has the whole list.
missing=${missing# }
by_hand="an administrator can install $them with: sudo apt-get install --no-install-recommends $missing"

as_root=
if [ "$(id -u)" != 0 ]; then
    as_root=sudo
    # From a desktop launcher, or over ssh without a terminal, sudo has nowhere to ask for the password, and
    # its own words do not say what to do.
    needs="$count Debian $what must be installed first, as root"
    if ! command -v sudo >/dev/null; then
        echo "$needs, and there is no sudo: run this as root, or install sudo; or $by_hand" >&2
        exit 1
    fi
    # Not "sudo -v" at once: unless every line that names the user lets them in without a password, it asks
    # for one even where the install itself would need none.
    if ! sudo -n true 2>/dev/null; then
        if ! (: </dev/tty) 2>/dev/null; then
            echo "$needs, and without a terminal sudo cannot ask for your password: run this in a terminal," \
                "or as a user whom sudo lets in without a password; or $by_hand" >&2
            exit 1
        fi
        # Asked for here, where the password prompt can still reach the user, and before a log is named.
        echo "$needs, with sudo: $missing"
        if ! sudo -v; then
            echo "sudo did not let you in: installing needs sudo rights, which an administrator can give you," \
                "and your password; or $by_hand" >&2
            exit 1
        fi
    fi
fi

mkdir -p "$(dirname "$log")"
echo "Installing $count Debian $what; the tools' output goes to $log"
status=0
{
    echo "Installing: $missing"
    $as_root apt-get update -q &&
        # shellcheck disable=SC2086
        $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
} >"$log" 2>&1 </dev/null || status=$?
if [ "$status" != 0 ]; then
    echo "The installation failed; the last lines of $log:" >&2
    tail -n "$shown_on_failure" "$log" >&2
    exit "$status"
fi
