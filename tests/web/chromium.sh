#!/usr/bin/env bash
# chromium.sh WEBDIR: serves the page on a free loopback port and plays it in Debian's headless
# Chromium at a phone's size (chromium.js). With FUZZLET_WEB_SHOTS=DIR the screenshots stay there.
set -u
here=$(cd "$(dirname "$0")" && pwd)
web=$(realpath "$1")
cache=${FUZZLET_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fuzzlet-web}
export NODE_PATH="$cache/npm/node_modules"
[ -d "$NODE_PATH/puppeteer-core" ] || { echo "chromium: the driver is missing: run scripts/setup-web.sh" >&2; exit 1; }
work=$(mktemp -d)
port=$(node -e 'const s=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
node "$here/../../tools/web/serve.js" "$web" "$port" >"$work/serve.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do grep -q served "$work/serve.log" && break; sleep 0.1; done
node "$here/chromium.js" "http://127.0.0.1:$port/" "${FUZZLET_WEB_SHOTS:-$work/shots}" "$work/profile"
