#!/usr/bin/env bash
# run.sh BINARY SCRIPT: runs SCRIPT headless in a fresh data directory and checks the exit code
# the script asks for ("# expect-exit: N") and, optionally, text the run must print
# ("# expect-output: TEXT"). A line "# args: ..." adds options (a scene, the ads mode).
# With FUZZLET_E2E_KEEP=DIR set, the run's files (screenshots, dumps) are copied to DIR.
set -u
bin=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
want=$(sed -n 's/^# expect-exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
want=${want:-0}
args=$(sed -n 's/^# args: *//p' "$script" | head -n1)
cd "$dir"
# shellcheck disable=SC2086 # the extra options are words
out=$("$bin" --headless --data-dir "$dir/data" --seed 1 $args --script "$script" --dump-on-exit "$dir/exit.json" 2>&1)
code=$?
if [ -n "${FUZZLET_E2E_KEEP:-}" ]; then
  mkdir -p "$FUZZLET_E2E_KEEP"
  find "$dir" -maxdepth 1 -type f -exec cp {} "$FUZZLET_E2E_KEEP" \;
fi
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
