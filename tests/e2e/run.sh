#!/usr/bin/env bash
# run.sh BINARY SCRIPT: runs SCRIPT headless in a fresh data directory and checks the exit code
# the script asks for ("# expect-exit: N") and, optionally, text the run must print
# ("# expect-output: TEXT"). The game reads the script's own "# args:" line (a scene, the ads
# mode, a seed; the seed is 1 unless it names one). A line "# restart" ends one run and starts
# the next in the same data directory (each earlier run must pass; the exit code asked for is
# the last run's). The parts run from copies in the temporary directory, so their relative
# screenshots and dumps land there and nowhere else.
# With FUZZLET_E2E_KEEP=DIR set, the run's files (screenshots, dumps) are copied to DIR, and its
# data directory (the save, settings, log) to DIR/data.
set -u
bin=$(realpath "$1") script=$(realpath "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
want=$(sed -n 's/^# expect-exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
want=${want:-0}
name=$(basename "$script" .fzs)
parts=$(awk -v base="$dir/$name" '
  BEGIN { n = 1; file = base ".1.fzs"; printf "" > file }
  /^# restart[ \t]*$/ { close(file); n++; file = base "." n ".fzs"; printf "" > file; next }
  { print > file }
  END { print n }' "$script")
cd "$dir"
out=""
code=0
for ((i = 1; i <= parts; i++)); do
  part="$dir/$name.$i.fzs"
  seed=(--seed 1)
  if sed -n 's/^# args: *//p' "$part" | head -n1 | grep -q -- '--seed'; then seed=(); fi
  out+=$("$bin" --headless --data-dir "$dir/data" "${seed[@]}" --script "$part" \
    --dump-on-exit "$dir/exit.json" 2>&1)
  code=$?
  out+=$'\n'
  if [ "$i" -lt "$parts" ] && [ "$code" != 0 ]; then
    echo "$out"
    echo "e2e: $(basename "$script") run $i of $parts exited $code"
    exit 1
  fi
done
if [ -n "${FUZZLET_E2E_KEEP:-}" ]; then
  mkdir -p "$FUZZLET_E2E_KEEP"
  find "$dir" -maxdepth 1 -type f ! -name '*.fzs' -exec cp {} "$FUZZLET_E2E_KEEP" \;
  if [ -d "$dir/data" ]; then cp -r "$dir/data" "$FUZZLET_E2E_KEEP/"; fi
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
