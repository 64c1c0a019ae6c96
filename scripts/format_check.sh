#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format says (Debian's
# clang-format); lists the files that are not and fails. With --fix it lays them out.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: scripts/setup.sh --test installs it" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for file in "${files[@]}"; do
  clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || bad+=("$file")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not laid out as .clang-format says: %s\n' "${bad[@]}" >&2
  echo "scripts/format_check.sh --fix lays them out" >&2
  exit 1
fi
echo "every C++ file is laid out as .clang-format says (${#files[@]} files)"
