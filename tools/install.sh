#!/bin/sh
# Installs whatever is missing of the named groups of packages.txt: install.sh play [test]
set -eu

wanted=$(awk -v groups=" $* " '
    /^\[/ { taken = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
    taken && /^[a-z]/' "$(dirname "$0")/packages.txt")

missing=
for package in $wanted; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
[ "$(id -u)" = 0 ] || as_root=sudo
$as_root apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
