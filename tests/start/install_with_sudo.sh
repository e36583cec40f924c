#!/bin/sh
# usage: install_with_sudo.sh
# The installer runs where sudo lets the user in, and otherwise says in one line why it stops, naming every
# package that is missing, before it names a log that it would never write. Stand-ins play the user, sudo and
# the package tools; this sudo asks for a password on "sudo -v" as sudo does unless every line of the user's
# lets them in without one, and it lets in only a user with sudo rights.
set -eu
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "install_with_sudo.sh: $1" >&2
    for file in "$scratch/said" "$scratch/ran" "$scratch/tree/build/install.log"; do
        [ ! -f "$file" ] || { echo "$file:" && cat "$file"; } >&2
    done
    exit 1
}

mkdir -p "$scratch/tree/tools" "$scratch/bin" "$scratch/bare"
cp "$tools/install.sh" "$tools/packages.txt" "$scratch/tree/tools/"
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/$3/$1"
    chmod +x "$scratch/$3/$1"
}
for bin in bin bare; do
    stand_in id 'echo 1000' "$bin"
    stand_in dpkg-query 'exit 1' "$bin"
    stand_in apt-get "echo apt-get \"\$@\" >>'$scratch/ran'" "$bin"
done
stand_in sudo "case \$1 in
    -n) [ -n \"\$PASSWORDLESS\" ] || { echo 'sudo: a password is required' >&2; exit 1; }; shift ;;
    -v) [ -t 0 ] || { echo 'sudo: a terminal is required to read the password' >&2; exit 1; }
        [ -n \"\$RIGHTS\" ] || { echo 'user is not in the sudoers file.' >&2; exit 1; }
        exit ;;
esac
exec \"\$@\"" bin
play=$(awk '/^\[/ { taken = ($0 == "[play]"); next } taken && /^[a-z]/' "$tools/packages.txt" | tr '\n' ' ')

# installs HOW SUDO BIN PASSWORDLESS RIGHTS STATUS WORDS: run without a terminal or in one, with the stand-ins
# of BIN, the status, and the installer's last line, which holds these words.
installs() {
    rm -rf "$scratch/ran" "$scratch/tree/build"
    status=0
    command="PASSWORDLESS='$3' RIGHTS='$4' PATH='$scratch/$2:$PATH' sh '$scratch/tree/tools/install.sh' play"
    if [ "$1" = terminal ]; then
        # script gives the installer a terminal of its own, ends its lines as a terminal does, and exits with
        # its status.
        script -qec "$command" /dev/null </dev/null >"$scratch/raw" || status=$?
        tr -d '\r' <"$scratch/raw" >"$scratch/said"
    else
        setsid -w sh -c "$command" </dev/null >"$scratch/said" 2>&1 || status=$?
    fi
    [ "$status" = "$5" ] && tail -n 1 "$scratch/said" | grep -q "$6" ||
        fail "$1, sudo in $2, passwordless \"$3\", rights \"$4\": expected status $5 and \"$6\", got $status"
}
# refused WORDS: the last call stopped before the package tools, naming every package.
refused() {
    [ ! -f "$scratch/ran" ] || fail "the installer ran the package tools though sudo could not let the user in ($1)"
    ! grep -q "install.log" "$scratch/said" || fail "the installer named a log that it never wrote ($1)"
    last=$(tail -n 1 "$scratch/said")
    for package in $play; do
        case " $last " in *" $package "*) ;; *) fail "the refusal ($1) does not name $package" ;; esac
    done
}

installs plain bin 1 "" 0 "^Installing [0-9]* Debian packages"
grep -q "^apt-get .*install .*clang-16" "$scratch/ran" || fail "sudo let the user in, but nothing was installed"

installs plain bin "" 1 1 "without a terminal sudo cannot ask for your password"
refused "no terminal"

installs plain bare "" "" 1 "there is no sudo"
refused "no sudo"

installs terminal bin "" "" 1 "installing needs sudo rights"
refused "no sudo rights"

installs terminal bin "" 1 0 "^Installing [0-9]* Debian packages"
grep -q "^apt-get .*install .*clang-16" "$scratch/ran" || fail "sudo let the user in after its password, but nothing was installed"
