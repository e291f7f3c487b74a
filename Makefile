# The two commands of the README: `make play` and `make test`. Each sets up what it needs.
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)

.PHONY: play test setup release asan debug bench soak clean install web web-build test-web

setup:
	@bash scripts/setup.sh

# Configures a build tree on first use and again whenever the presets change (every configure
# writes build.ninja anew).
build/%/build.ninja: CMakePresets.json | setup
	@cmake --preset $* >/dev/null

release: setup build/release/build.ninja
	@cmake --build --preset release -j $(JOBS)

asan: setup build/asan/build.ninja
	@cmake --build --preset asan -j $(JOBS)

debug: setup build/debug/build.ninja
	@cmake --build --preset debug -j $(JOBS)

# The game needs a window; without a display it says so and fails rather than run unseen.
play: release
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$SDL_VIDEODRIVER" ]; then \
	  echo "make play: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game has no window to open." >&2; \
	  echo "Run make play from a desktop session, or run the built game without a window:" >&2; \
	  echo "  build/release/fuzzlet --headless --frames 600 --screenshot shot.png" >&2; \
	  exit 1; \
	fi; \
	build/release/fuzzlet

test: release asan
	@export SDL_VIDEODRIVER=$${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy}; \
	  ctest --preset release -j $(CTEST_JOBS) && \
	  ctest --preset asan -j $(CTEST_JOBS)

# The game, its data, launcher entry, icons, metainfo and manual page under PREFIX.
PREFIX ?= /usr/local
install: release
	@cmake --install build/release --prefix "$(PREFIX)"

# The browser build: the libraries built from Debian's sources (cached under ~/.cache/fuzzlet-web),
# the game compiled to WebAssembly with the art and sound of the native build, then served on
# 127.0.0.1 (PORT, default 8080) for a browser on this machine. The "portable" build is the
# native game with the browser build's float math, which test-web holds it to, byte for byte.
web-build: release
	@prefix=$$(bash scripts/setup-web.sh | tail -n1) && \
	  FUZZLET_WEB_PREFIX="$$prefix" cmake --preset wasm >/dev/null && \
	  NODE_PATH=/usr/share/nodejs cmake --build --preset wasm -j $(JOBS)
	@cmake --preset portable >/dev/null && cmake --build --preset portable -j $(JOBS)

web: web-build
	@node tools/web/serve.js build/wasm/web $${PORT:-8080}

# The browser build's tests: every end-to-end script under node leaving the same data as the
# native game, the float text over a large table, and the game in headless Chromium.
test-web: web-build
	@bash tests/web/run.sh

bench: release
	@for b in build/release/bench/*_bench; do "$$b"; done

# The player bot for an hour of game time on the sanitizer build (scripts/soak.sh says what
# fails it). Not part of `make test`: it takes minutes of wall time.
soak: asan
	@bash scripts/soak.sh

clean:
	rm -rf build
