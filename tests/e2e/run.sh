#!/usr/bin/env bash
# run.sh BINARY SCRIPT: runs SCRIPT headless in a fresh data directory and checks the exit code
# the script asks for ("# expect-exit: N") and, optionally, text the run must print
# ("# expect-output: TEXT"). The game reads the script's own "# args:" line (a scene, the ads
# mode, a seed; the seed is 1 unless it names one). The script runs from a copy in the
# temporary directory, so its relative screenshots and dumps land there and nowhere else.
# With FUZZLET_E2E_KEEP=DIR set, the run's files (screenshots, dumps) are copied to DIR.
set -u
bin=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
want=$(sed -n 's/^# expect-exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
want=${want:-0}
seed=(--seed 1)
if sed -n 's/^# args: *//p' "$script" | head -n1 | grep -q -- '--seed'; then seed=(); fi
cp "$script" "$dir/"
cd "$dir"
out=$("$bin" --headless --data-dir "$dir/data" "${seed[@]}" --script "$dir/$(basename "$script")" \
  --dump-on-exit "$dir/exit.json" 2>&1)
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
