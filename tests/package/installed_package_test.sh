#!/usr/bin/env bash
# Installs the .deb that `make package` made into a scratch root, then uses what it installed as a
# player would: the version, the help that names the installed demo, the demo played through to
# its victory in plain mode, and the manual pages read with man.
# Usage: installed_package_test.sh PACKAGE_DIR SOURCE_DIR
set -euo pipefail
package_dir=$1 source_dir=$2

shopt -s nullglob
debs=("$package_dir"/quelm_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one quelm_*.deb in $package_dir, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}

fail() { echo "FAILED: $*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libncursesw6* ]] || fail "the package does not depend on ncurses: $depends"

root=$(mktemp -d /tmp/quelm-package.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for file in usr/bin/quelm usr/bin/quelm-gamefile usr/share/man/man6/quelm.6 \
            usr/share/man/man1/quelm-gamefile.1 usr/share/quelm/games/LANTERN.DA1 \
            usr/share/doc/quelm/README.md; do
  [ -f "$root/$file" ] || fail "$file is not installed"
done

version=$("$root/usr/bin/quelm" --version)
[ "$version" = "quelm 1.0.0" ] || fail "quelm --version says: $version"

demo="$root/usr/share/quelm/games/LANTERN"
"$root/usr/bin/quelm" --help | grep -qxF "The installed demo game: quelm $demo" \
  || fail "quelm --help does not name $demo"

walk="$source_dir/tests/driver/transcripts/demo_walk"
played=$("$root/usr/bin/quelm" --plain --seed 7 "$demo" < "$walk.in"; echo "exit $?")
expected=$(cat "$walk.out"; echo "exit 0")
[ "$played" = "$expected" ] || {
  diff <(echo "$expected") <(echo "$played") | head -20
  fail "the installed demo does not play as its transcript says"
}

for page in man6/quelm.6 man1/quelm-gamefile.1; do
  text=$(MANWIDTH=80 man -l "$root/usr/share/man/$page" 2>"$root/man.err")
  [ ! -s "$root/man.err" ] || { cat "$root/man.err"; fail "man -l $page warns"; }
  [[ $text == *"/usr/share/quelm/games/LANTERN"* ]] || fail "$page does not name the installed demo"
  [[ $text != *@* ]] || fail "$page holds an unfilled @NAME@"
done
echo "installed, played and read: $deb"
