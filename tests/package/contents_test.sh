#!/usr/bin/env bash
# The Debian package's control fields and files: every file where Debian looks for it, owned
# by root, with the usual modes, the documents as in the source, a copyright file carrying the
# Hershey fonts' licence, and a menu entry whose command is the packaged game.
# usage: contents_test.sh PACKAGE.deb SOURCE_DIR
set -u
deb=$1; source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}
[ -f "$deb" ] || { echo "FAIL: no package $deb (scripts/package.sh builds it)"; exit 1; }

for field in "Package zarvok" "Version 2.0.0-1" "Architecture amd64" "Section games" "Priority optional"; do
  read -r name value <<<"$field"
  check "control field $name" "$value" "$(dpkg-deb -f "$deb" "$name")"
done

# The files (directories aside), each with its mode; all owned by root.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $1, $6 }' <<<"$listing" | sort -k 2)
expected=$(sort -k 2 <<'LIST'
-rwxr-xr-x ./usr/games/zarvok
-rwxr-xr-x ./usr/games/zarvok-server
-rwxr-xr-x ./usr/lib/zarvok/zarvok-room
-rw-r--r-- ./usr/share/applications/zarvok.desktop
-rw-r--r-- ./usr/share/doc/zarvok/NOTICE
-rw-r--r-- ./usr/share/doc/zarvok/README.md
-rw-r--r-- ./usr/share/doc/zarvok/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/zarvok/copyright
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/zarvok.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/zarvok.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/zarvok.png
-rw-r--r-- ./usr/share/lintian/overrides/zarvok
-rw-r--r-- ./usr/share/man/man6/zarvok-server.6.gz
-rw-r--r-- ./usr/share/man/man6/zarvok.6.gz
LIST
)
if [ "$files" = "$expected" ]; then echo "ok: the package's files and modes"
else fail "the package's files differ:"; diff <(echo "$expected") <(echo "$files"); fi
check "every entry owned by root:root" "" "$(awk '$2 != "root/root"' <<<"$listing")"
check "every folder drwxr-xr-x" "" "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' <<<"$listing")"

dpkg-deb -x "$deb" "$work"
for doc in README.md NOTICE; do
  cmp -s "$source/$doc" "$work/usr/share/doc/zarvok/$doc" && echo "ok: $doc as in the source" ||
    fail "usr/share/doc/zarvok/$doc is not the source's $doc"
done

# The copyright file in Debian's machine-readable format, with the fonts' licence word for
# word as NOTICE quotes it.
copyright="$work/usr/share/doc/zarvok/copyright"
check "copyright format line" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$(head -n 1 "$copyright")"
licence=$(sed -n '/^ This distribution/,$p' "$source/NOTICE")
[ -n "$licence" ] || fail "no licence text found in NOTICE"
if grep -qxF "License: hershey-license" "$copyright" && [ "$(sed -n '/^License: hershey-license$/,$p' "$copyright" | tail -n +2)" = "$licence" ]
then echo "ok: the copyright file carries the Hershey licence"
else fail "the copyright file lacks the Hershey licence of NOTICE"; fi

# The compressed documents are gzip files; the manual page is the game's.
for packed in usr/share/doc/zarvok/changelog.Debian.gz usr/share/man/man6/zarvok.6.gz; do
  gzip -t "$work/$packed" 2>/dev/null && echo "ok: $packed is gzip" || fail "$packed is not gzip"
done
check "manual page name line" 'zarvok \- dice\-and\-marble board game for one to four players' \
  "$(gzip -dc "$work/usr/share/man/man6/zarvok.6.gz" | sed -n '/^\.SH NAME/{n;p}')"
check "changelog version" "zarvok (2.0.0-1)" \
  "$(gzip -dc "$work/usr/share/doc/zarvok/changelog.Debian.gz" | head -n 1 | cut -d' ' -f1,2)"

# The menu entry starts a program of the package from Debian's PATH.
exec_program=$(sed -n 's/^Exec=//p' "$work/usr/share/applications/zarvok.desktop" | cut -d' ' -f1)
check "the menu entry's command" zarvok "$exec_program"
[ -x "$work/usr/games/$exec_program" ] && echo "ok: /usr/games/$exec_program is in the package" ||
  fail "the menu entry's '$exec_program' is not in /usr/games"
check "the menu entry's icon" zarvok "$(sed -n 's/^Icon=//p' "$work/usr/share/applications/zarvok.desktop")"

[ "$failures" = 0 ] && echo "package contents: all checks passed"
exit $((failures > 0))
