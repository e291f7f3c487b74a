#!/usr/bin/env bash
# The browser build's tests (make test-web), after make web-build:
# 1. the float text of the browser build against the native one over a million values;
# 2. every end-to-end script under node, leaving the same data as the native game built with
#    the same float math ("portable");
# 3. the page in headless Chromium at a phone's size, played by touch (chromium.js).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
export NODE_PATH=/usr/share/nodejs

echo "== float text: browser build against native"
"$root/build/release/tests/float_table" write 1000000 20240611 >"$work/floats.txt" &&
  node --no-experimental-fetch "$root/build/wasm/float-table.js" check "$work/floats.txt" || status=1

echo "== end-to-end scripts under node"
bash "$root/tests/web/e2e-node.sh" "$root/build/portable/fuzzlet" "$root/build/wasm/fuzzlet-node" || status=1

echo "== the page in headless Chromium"
bash "$root/tests/web/chromium.sh" "$root/build/wasm/web" || status=1
exit $status
