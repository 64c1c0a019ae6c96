#!/usr/bin/env bash
# The package's dependencies as dpkg-shlibdeps found them: each shared library the packaged
# game needs belongs to a package the Depends field names, among them
# the C and C++ run time, SDL2 and libpng.
# usage: depends_test.sh PACKAGE.deb
set -u
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ -f "$deb" ] || { echo "FAIL: no package $deb (scripts/package.sh builds it)"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# "name (>= version)" per entry, or the name alone where the library's shlibs file names no
# lowest version (libX11's does not); the names alone.
mapfile -t entries < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *$//' | grep .)
names=" $(printf '%s\n' "${entries[@]}" | sed 's/ .*//' | tr '\n' ' ')"
for entry in "${entries[@]}"; do
  [[ "$entry" =~ ^[a-z0-9.+-]+(\ \(\>=\ [^\)]+\))?$ ]] || fail "'$entry' is not a package name with an optional lowest version"
done
for wanted in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16; do
  case "$names" in *" $wanted "*) echo "ok: depends on $wanted" ;; *) fail "no dependency on $wanted" ;; esac
done

# Every library the binary is linked against is found on this machine in a package the field
# names (the libraries' packages of the build machine, as dpkg-shlibdeps saw them).
dpkg-deb -x "$deb" "$work"
mapfile -t needed < <(readelf -d "$work/usr/games/zarvok" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ "${#needed[@]}" -gt 0 ] || fail "readelf found no needed libraries"
for library in "${needed[@]}"; do
  path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64/ { print $NF; exit }')
  [ -n "$path" ] || { fail "$library is not installed"; continue; }
  owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null | head -n 1 | cut -d: -f1)
  case "$names" in
    *" $owner "*) echo "ok: $library comes from $owner, a dependency" ;;
    *) fail "$library ($path, package '$owner') is not covered by Depends" ;;
  esac
done

[ "$failures" = 0 ] && echo "package dependencies: all checks passed"
exit $((failures > 0))
