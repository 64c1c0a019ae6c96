#!/usr/bin/env bash
# The play command installs only what building and running the game needs: none of the test
# tools is in its package set or pulled in by a dependency of it (the test command has them
# all), and a release configured without the tests finds and runs none of them; and every
# file that release reads from the system belongs to a package the play command installs.
# usage: play_packages_test.sh SOURCE_DIR
set -u
source=$1
setup="$source/scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tools=(clang libclang-rt-14-dev libgtest-dev libbenchmark-dev xvfb xauth xdotool)
mapfile -t play < <("$setup" --list)
mapfile -t tests < <("$setup" --list --test)
[ "${#play[@]}" -gt 0 ] || fail "the play command lists no packages"
echo "play: ${play[*]}"
# Depends, Pre-Depends and Recommends, followed to the end: what apt-get install may add.
closure=$(apt-cache depends --recurse --no-suggests --no-conflicts --no-breaks --no-replaces \
            --no-enhances "${play[@]}" 2>&1 | sed -n 's/^\([^ <].*\)$/\1/p' | sort -u)
[ -n "$closure" ] || fail "apt-cache found no dependencies of the play packages"
for tool in "${tools[@]}"; do
  printf '%s\n' "${tests[@]}" | grep -qx "$tool" || fail "the test command does not install $tool"
  printf '%s\n' "${play[@]}" | grep -qx "$tool" && fail "the play command installs $tool"
  grep -qx "$tool" <<<"$closure" && fail "a dependency of the play packages pulls in $tool"
done

# A release without the tests, configured as ./play.sh does, with GoogleTest out of reach:
# it configures, and neither its cache nor its build rules name a file of a test tool's
# package (those installed here).
dpkg -L "${tools[@]}" 2>/dev/null | while IFS= read -r file; do
  [ -e "$file" ] && [ ! -d "$file" ] && echo "$file"
done >"$work/tool_files"
echo "files of the test tools installed here: $(wc -l <"$work/tool_files")"
if cmake -S "$source" -B "$work/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVOK_TESTS=OFF \
     -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.log" 2>&1; then
  if [ -s "$work/tool_files" ]; then
    found=$(grep -v '^//' "$work/release/CMakeCache.txt" | cat - "$work/release/build.ninja" |
            grep -o -w -F -f "$work/tool_files" | sort -u | tr '\n' ' ')
    [ -z "$found" ] || fail "the release build refers to: $found"
  fi
  targets=$(ninja -C "$work/release" -t targets all | cut -d: -f1)
  for target in zarvok hershey2cpp make_icon; do
    grep -qx "$target" <<<"$targets" || fail "the release build has no $target"
  done
  # What the build reads from the system: its inputs (the fonts, the libraries it links),
  # its include folders, the compiler and the build tools.
  owners_ok=0
  {
    ninja -C "$work/release" -t inputs all
    grep -o -E -- '(-I|-isystem ?)/[^ ]+' "$work/release/build.ninja" | sed -E 's/^(-I|-isystem ?)//'
    sed -n -E 's/^CMAKE_(CXX_COMPILER|C_COMPILER|MAKE_PROGRAM|AR|RANLIB|LINKER):FILEPATH=//p' \
      "$work/release/CMakeCache.txt"
  } | grep '^/' | grep -v -e "^$source/" -e "^$work/" | sort -u >"$work/system_files"
  grep -q '\.jhf$' "$work/system_files" || fail "the release build reads no font file of the system"
  printf '%s\n' "${play[@]}" $closure | sed 's/:.*//' | sort -u >"$work/play_set"
  while IFS= read -r file; do
    [ -e "$file" ] || continue
    owners=$( { dpkg -S "$file" || dpkg -S "$(readlink -f "$file")"; } 2>/dev/null |
              sed 's/: \/.*//' | tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u)
    if [ -z "$owners" ]; then
      fail "the release build reads $file, which no package holds"
    elif ! grep -qx -F -f "$work/play_set" <<<"$owners"; then
      fail "the release build reads $file, from $(echo $owners), which the play command does not install"
    else
      owners_ok=$((owners_ok + 1))
    fi
  done <"$work/system_files"
  echo "system files the release build reads, each from a play package: $owners_ok"
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$work/release/CMakeCache.txt")
  case "$(readlink -f "$compiler")" in
    */g++*|*/x86_64-linux-gnu-g++*) echo "ok: the release build compiles with $(readlink -f "$compiler")" ;;
    *) fail "the release build's compiler is $compiler" ;;
  esac
else
  cat "$work/configure.log"
  fail "a release without the tests and without GoogleTest does not configure"
fi

[ "$failures" = 0 ] && echo "play packages: none of the test tools (${tools[*]})"
exit $((failures > 0))
