# The two commands of the README: `make play` and `make test`. Each sets up what it needs.
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)

.PHONY: play test setup release asan debug bench clean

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

play: release
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$SDL_VIDEODRIVER" ]; then \
	  echo "No display found: running the game headless for a few seconds instead."; \
	  build/release/fuzzlet --headless --frames 300; \
	else \
	  build/release/fuzzlet; \
	fi

test: release asan
	@export SDL_VIDEODRIVER=$${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy}; \
	  ctest --preset release -j $(CTEST_JOBS) && \
	  ctest --preset asan -j $(CTEST_JOBS)

bench: release
	@for b in build/release/bench/*_bench; do "$$b"; done

clean:
	rm -rf build
