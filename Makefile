# QUELM: `make play` builds and plays the demo game; `make test` builds and runs every test.
# The optimised build makes quelm, quelm-gamefile and the demo; the tests are built once, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the played games among them run on both
# binaries. `make install` installs under PREFIX (and DESTDIR); `make package` makes a .deb.

PACKAGES   := cmake ninja-build g++ make libgtest-dev nlohmann-json3-dev libncurses-dev pkg-config tmux \
              dpkg-dev man-db groff-base
BUILD      := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PACKAGES := clang libclang-rt-14-dev
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all play test deps fuzz-deps build asan-build install package fuzz bench clean

all: build

fuzz-deps: PACKAGES += $(FUZZ_PACKAGES)
fuzz-deps: deps

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "QUELM needs these Debian packages:$$missing"; \
	    echo "Install them with: sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

# -O2 rather than CMake's -O3: as fast a game, for a fifth less compile time.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQUELM_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

asan-build: deps package
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON \
	  -DQUELM_OPTIMISED_BINARY=$(abspath $(BUILD))/quelm -DQUELM_PACKAGE_DIR=$(abspath $(BUILD))
	cmake --build $(ASAN_BUILD) -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	rm -f $(BUILD)/quelm_*.deb
	cd $(BUILD) && cpack

play: build
	./$(BUILD)/quelm $(BUILD)/games/demo/LANTERN

test: asan-build
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Speed and size on the maximal game (every table full, a session of 5,000 typed lines) beside the
# demo game; see the README for the figures.
bench: build
	cmake --build $(BUILD) --target quelm-maxgame quelm-bench -j $(JOBS)
	$(BUILD)/quelm-maxgame $(BUILD)/maxgame 5000
	$(BUILD)/quelm-bench $(BUILD)/quelm $(BUILD)/maxgame $(BUILD)/games/demo tests/driver/transcripts/demo_walk.in

# The libFuzzer targets (tools/fuzz), built with clang, each run FUZZ_SECONDS from the seeds.
fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_FUZZ=ON \
	  -DQUELM_TESTS=OFF
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	tools/fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
