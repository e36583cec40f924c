#!/bin/sh
# usage: install_without_terminal.sh
# Started without a terminal, the installer runs where sudo lets the user in without a password, and says in
# one line why it stops where sudo would have to ask for one. Stand-ins play the user, sudo and the package
# tools; this sudo asks for a password on "sudo -v" as sudo does unless every line of the user's lets them in
# without one.
set -eu
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "install_without_terminal.sh: $1" >&2
    for file in "$scratch/said" "$scratch/ran" "$scratch/tree/build/install.log"; do
        [ ! -f "$file" ] || { echo "$file:" && cat "$file"; } >&2
    done
    exit 1
}

mkdir -p "$scratch/tree/tools" "$scratch/bin"
cp "$tools/install.sh" "$tools/packages.txt" "$scratch/tree/tools/"
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
stand_in id 'echo 1000'
stand_in dpkg-query 'exit 1'
stand_in apt-get "echo apt-get \"\$@\" >>'$scratch/ran'"
stand_in sudo "case \$1 in
    -n) [ -n \"\$PASSWORDLESS\" ] || { echo 'sudo: a password is required' >&2; exit 1; }; shift ;;
    -v) echo 'sudo: a terminal is required to read the password' >&2; exit 1 ;;
esac
exec \"\$@\""

# installs PASSWORDLESS STATUS WORDS: the status, and the one line of the installer's, holding these words.
installs() {
    rm -rf "$scratch/ran" "$scratch/tree/build"
    status=0
    PASSWORDLESS=$1 PATH="$scratch/bin:$PATH" setsid -w sh "$scratch/tree/tools/install.sh" play \
        </dev/null >"$scratch/said" 2>&1 || status=$?
    [ "$status" = "$2" ] && [ "$(wc -l <"$scratch/said")" = 1 ] && grep -q "$3" "$scratch/said" ||
        fail "sudo without a password \"$1\": expected status $2 and one line about \"$3\", got status $status"
}

installs 1 0 "^Installing [0-9]* Debian packages"
grep -q "^apt-get .*install .*clang-16" "$scratch/ran" || fail "sudo let the user in, but nothing was installed"

installs "" 1 "without a terminal sudo cannot ask for your password"
[ ! -f "$scratch/ran" ] || fail "the installer ran the package tools though sudo could not let the user in"
