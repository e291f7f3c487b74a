#!/usr/bin/env bash
# run.sh BINARY SCRIPT: runs SCRIPT headless in a fresh data directory and checks the exit code
# the script asks for ("# expect-exit: N") and, optionally, text the run must print
# ("# expect-output: TEXT").
set -u
bin=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
want=$(sed -n 's/^# expect-exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
want=${want:-0}
cd "$dir"
out=$("$bin" --headless --data-dir "$dir/data" --seed 1 --script "$script" --dump-on-exit "$dir/exit.json" 2>&1)
code=$?
echo "$out"
if [ "$code" != "$want" ]; then
  echo "e2e: $(basename "$script") exited $code, expected $want"
  exit 1
fi
status=0
while IFS= read -r text; do
  if ! grep -qF -- "$text" <<<"$out"; then
    echo "e2e: expected output not found: $text"
    status=1
  fi
done < <(sed -n 's/^# expect-output: *//p' "$script")
exit $status
