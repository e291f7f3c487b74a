#!/usr/bin/env bash
# e2e-node.sh NATIVE NODE [SCRIPT...]: runs every end-to-end script (tests/e2e/*.fzs, or those
# named) with the native game and with the browser build under node, each through
# tests/e2e/run.sh, and checks that both pass and leave the same data directory, byte for
# byte (the save, its backup, the settings; the log excepted).
set -u
here=$(cd "$(dirname "$0")" && pwd)
native=$(realpath "$1") node=$(realpath "$2")
shift 2
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/../e2e/*.fzs)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
passed=0 failed=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .fzs)
  ok=1
  for side in native node; do
    bin=$native
    [ $side = node ] && bin=$node
    if ! FUZZLET_E2E_KEEP="$work/$side/$name" bash "$here/../e2e/run.sh" "$bin" "$script" >"$work/$side-$name.out" 2>&1; then
      echo "e2e-node: $name fails with the $side build:"
      tail -n 15 "$work/$side-$name.out"
      ok=0
    fi
  done
  if [ $ok = 1 ]; then
    a="$work/native/$name/data" b="$work/node/$name/data"
    if ! diff -r -q -x '*.log*' "$a" "$b" >"$work/$name.diff" 2>&1; then
      echo "e2e-node: $name leaves different data under node:"
      cat "$work/$name.diff"
      ok=0
    fi
  fi
  if [ $ok = 1 ]; then
    files=$(cd "$work/native/$name/data" 2>/dev/null && ls | grep -v '\.log' | tr '\n' ' ')
    echo "e2e-node: $name: same data (${files:-no files})"
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ $failed = 0 ]
