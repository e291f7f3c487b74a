#!/usr/bin/env bash
# e2e-node.sh NATIVE NODE [SCRIPT...]: runs every end-to-end script (tests/e2e/*.fzs, or those
# named) with a native game and with the browser build under node, each through
# tests/e2e/run.sh, and checks that both end the same way (pass, or fail at the same line) and
# leave the same data directory, byte for byte (the save, its backup, the settings; logs aside).
# NATIVE should be the "portable" build: the same float math as the browser build.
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
  declare -A code=() ending=()
  for side in native node; do
    bin=$native
    [ $side = node ] && bin=$node
    FUZZLET_E2E_KEEP="$work/$side/$name" bash "$here/../e2e/run.sh" "$bin" "$script" >"$work/$side-$name.out" 2>&1
    code[$side]=$?
    # How the run ended: the script's own verdict lines, without times or paths.
    ending[$side]=$(grep -E '^(fuzzlet: |e2e: )' "$work/$side-$name.out" | sed "s|$work[^ ]*||g")
  done
  a="$work/native/$name/data" b="$work/node/$name/data"
  mkdir -p "$a" "$b"
  if [ "${code[native]}" != "${code[node]}" ] || [ "${ending[native]}" != "${ending[node]}" ]; then
    echo "e2e-node: $name ends differently under node (native ${code[native]}, node ${code[node]}):"
    tail -n 8 "$work/node-$name.out"
    failed=$((failed + 1))
  elif ! diff -r -q -x '*.log*' "$a" "$b" >"$work/$name.diff" 2>&1; then
    echo "e2e-node: $name leaves different data under node:"
    cat "$work/$name.diff"
    failed=$((failed + 1))
  else
    files=$(cd "$a" && ls | grep -v '\.log' | tr '\n' ' ')
    how="passes"
    [ "${code[native]}" = 0 ] || how="fails the same way in both (${ending[native]//$'\n'/; })"
    echo "e2e-node: $name $how, same data (${files:-no files})"
    passed=$((passed + 1))
  fi
  unset code ending
done
echo "$passed passed, $failed failed"
[ $failed = 0 ]
