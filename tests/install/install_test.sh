#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop needs, then uninstalls it
# the way the README says. Usage: install_test.sh BUILD_DIR SOURCE_DIR [desktop-file-validate]
set -uo pipefail
build="$1"; source="$2"; validate="${3:-}"
case "$validate" in *NOTFOUND) validate="" ;; esac
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
prefix=/usr/local
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The component keeps this run's manifest apart from the one of a real install.
if ! DESTDIR="$root" cmake --install "$build" --prefix "$prefix" --component Unspecified >"$root.log" 2>&1; then
  cat "$root.log"; rm -f "$root.log"; echo "FAIL: cmake --install"; exit 1
fi
rm -f "$root.log"
manifest="$build/install_manifest_Unspecified.txt"
top="$root$prefix"

[ -x "$top/bin/zarvok" ] || fail "bin/zarvok missing or not executable"
for doc in README.md NOTICE; do
  cmp -s "$source/$doc" "$top/share/doc/zarvok/$doc" || fail "share/doc/zarvok/$doc is not the source's $doc"
done

# The menu entry.
desktop="$top/share/applications/zarvok.desktop"
value() { sed -n "s/^$1=//p" "$desktop"; }
if [ ! -f "$desktop" ]; then
  fail "share/applications/zarvok.desktop missing"
else
  [ "$(grep -v '^#' "$desktop" | head -n 1)" = "[Desktop Entry]" ] ||
    fail "the desktop file does not start with [Desktop Entry]"
  [ "$(value Type)" = Application ] || fail "Type is '$(value Type)'"
  [ "$(value Name)" = Zarvok ] || fail "Name is '$(value Name)'"
  [ "$(value Icon)" = zarvok ] || fail "Icon is '$(value Icon)'"
  [ "$(value Terminal)" = false ] || fail "Terminal is '$(value Terminal)'"
  exec_program="$(value Exec | cut -d' ' -f1)"
  [ -x "$top/bin/$exec_program" ] || fail "Exec '$exec_program' is not an installed program"
  categories=";$(value Categories)"
  for category in Game BoardGame; do
    case "$categories" in
      *";$category;"*) ;;
      *) fail "Categories '$(value Categories)' lack $category" ;;
    esac
  done
  while IFS= read -r line; do
    case "$line" in
      ''|'#'*|'[Desktop Entry]') ;;
      *=*) ;;
      *) fail "not a key=value line: '$line'" ;;
    esac
  done <"$desktop"
  if [ -n "$validate" ]; then
    "$validate" "$desktop" || fail "desktop-file-validate rejects the entry"
  fi
fi

# The icons: RGBA PNG files of their folder's size.
be32() { od -An -tu4 --endian=big -j "$2" -N4 "$1" | tr -d ' '; }
found_icon=0
for size in 32 64 128; do
  icon="$top/share/icons/hicolor/${size}x${size}/apps/zarvok.png"
  [ -f "$icon" ] || { fail "icon ${size}x${size} missing"; continue; }
  found_icon=1
  [ "$(od -An -tx1 -N8 "$icon" | tr -d ' ')" = 89504e470d0a1a0a ] || { fail "$icon is not a PNG"; continue; }
  [ "$(od -An -c -j12 -N4 "$icon" | tr -d ' ')" = IHDR ] || fail "$icon has no IHDR first"
  [ "$(be32 "$icon" 16)x$(be32 "$icon" 20)" = "${size}x${size}" ] ||
    fail "$icon is $(be32 "$icon" 16)x$(be32 "$icon" 20), not ${size}x${size}"
  [ "$(od -An -tu1 -j24 -N2 "$icon" | tr -s ' ')" = " 8 6" ] || fail "$icon is not 8-bit RGBA"
done
[ "$found_icon" = 1 ] || fail "no application icon"

# Uninstalling as the README says (here below the temporary root: the manifest lists the
# installed paths without it) leaves nothing but empty folders.
if [ ! -f "$manifest" ]; then
  fail "no install manifest"
else
  grep -qx "$prefix/bin/zarvok" "$manifest" || fail "the manifest does not list bin/zarvok"
  sed "s|^|$root|" "$manifest" | xargs rm || fail "removing the files of the manifest failed"
  left="$(find "$root" -type f)"
  [ -z "$left" ] || fail "left after uninstalling: $left"
  rm -f "$manifest"
fi

[ "$failures" = 0 ] && echo "install layout: all checks passed"
exit $((failures > 0))
