#!/usr/bin/env bash
# Sets up the browser build: installs the packages of scripts/packages-web.txt and builds the
# libraries the game links (SDL2 with ttf, image and mixer, freetype, libpng, zlib, Box2D, fmt,
# nlohmann-json, libwebp) for WebAssembly from Debian's own source packages, into a prefix cached
# outside the build tree. The prefix is keyed by the source versions, the compiler and the
# recipes (web-libraries.sh), so a second run with nothing changed does no work and needs no
# network.
# Also installs the browser test's driver. Prints the prefix on its last line. Options: --update
# refreshes the source lists first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${FUZZLET_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fuzzlet-web}
update=0
[[ "${1:-}" == "--update" ]] && update=1

bash "$here/setup.sh" "$here/packages-web.txt" >&2
# emcc's own scripts need Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# A private apt directory: deb-src lines without touching the system's sources.
aptdir=$cache/apt
mkdir -p "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
cat >"$aptdir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opts=(-o "Dir::Etc::SourceList=$aptdir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir/cache" -o APT::Sandbox::User=root)
if [[ $update == 1 ]] || ! compgen -G "$aptdir/lists/*_Sources*" >/dev/null; then
  echo "setup-web: reading Debian's source lists" >&2
  mkdir -p "$cache/logs"
  apt-get "${apt_opts[@]}" -q update >"$cache/logs/apt-update.log" 2>&1 ||
    { tail -n 5 "$cache/logs/apt-update.log" >&2; exit 1; }
fi

packages=(zlib libpng1.6 freetype libwebp libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d fmtlib nlohmann-json3)
declare -A version
for p in "${packages[@]}"; do
  # The newest version any pocket lists.
  v=$(apt-cache "${apt_opts[@]}" showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' |
      sort -V | tail -n1)
  [[ -n "$v" ]] || { echo "setup-web: Debian lists no source package $p" >&2; exit 1; }
  version[$p]=$v
done
# The browser test's driver, from the npm registry (it drives Debian's chromium; it downloads
# no browser of its own).
if [[ ! -d "$cache/npm/node_modules/puppeteer-core" ]]; then
  echo "setup-web: installing the browser test's driver (puppeteer-core)" >&2
  mkdir -p "$cache/npm" "$cache/logs"
  npm install --prefix "$cache/npm" --no-audit --no-fund --loglevel=error puppeteer-core@25.16.0 \
    >"$cache/logs/npm.log" 2>&1 || { tail -n 5 "$cache/logs/npm.log" >&2; exit 1; }
fi

emcc_version=$(emcc --version | head -n1)
key=$( { for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done
         echo "$emcc_version"; cat "$here/web-libraries.sh"; } | sha256sum | cut -c1-16)
prefix=$cache/prefix-$key
if [[ -f "$prefix/.complete" ]]; then
  ln -sfn "$prefix" "$cache/prefix"
  echo "$prefix"
  exit 0
fi

echo "setup-web: building the libraries for the browser into $prefix (SDL2 takes a few minutes)" >&2
src=$cache/src
work=$cache/work-$key
logs=$cache/logs
rm -rf "$prefix" "$work"
mkdir -p "$src" "$work" "$logs" "$prefix"

# shellcheck source=web-libraries.sh
source "$here/web-libraries.sh"

{ for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done; echo "$emcc_version"; } >"$prefix/.complete"
rm -rf "$work"
# Older prefixes (other versions or recipes) are not used again.
for old in "$cache"/prefix-*; do [[ "$old" == "$prefix" ]] || rm -rf "$old"; done
ln -sfn "$prefix" "$cache/prefix"
echo "setup-web: done" >&2
echo "$prefix"
