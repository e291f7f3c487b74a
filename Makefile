# The two commands of the README: `make play` and `make test`. Each sets up what it needs.
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)

.PHONY: play test setup release asan debug bench clean install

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

bench: release
	@for b in build/release/bench/*_bench; do "$$b"; done

clean:
	rm -rf build
