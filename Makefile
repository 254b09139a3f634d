# QUELM: `make play` builds and plays the demo game; `make test` builds and runs every test.
# The optimised build (GCC) makes quelm, quelm-gamefile and the demo; the tests are built once,
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and the played games among them run
# on both binaries. `make install` installs under PREFIX (and DESTDIR); `make package` makes a .deb.
# `make web` builds the page into build-web/site (emscripten), `make serve` serves it on
# 127.0.0.1; the page's tests drive Debian's chromium from Node (puppeteer-core, pinned in
# tests/browser/package-lock.json and installed into build-web/node).

PACKAGES   := cmake ninja-build g++ clang libclang-rt-14-dev make libgtest-dev nlohmann-json3-dev libncurses-dev \
              pkg-config tmux dpkg-dev man-db groff-base
BUILD      := build
ASAN_BUILD := build-asan
WEB_PACKAGES := emscripten chromium
WEB_BUILD  := build-web
WEB_ASAN_BUILD := build-web-asan
NODE_DIR   := $(WEB_BUILD)/node
NODE_STAMP := $(NODE_DIR)/node_modules/.installed
SERVE_PORT ?= 8080
# Debian's emscripten finds its JavaScript modules (acorn) there when Node.js is not Debian's.
EMSDK_ENV  := NODE_PATH=/usr/share/nodejs
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# The played tests, native and in the page, mostly wait on real time (the title's timed wait, tmux,
# the browser), so more of them run at once than there are cores.
CTEST_JOBS ?= 16
PAGE_TEST_JOBS ?= 5
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all play test test-sides native-test deps build asan-build install package fuzz bench clean \
        web web-deps web-asan serve web-test web-asan-test web-bench

all: build

# Installs the Debian packages of $(1) that are missing (and nodejs and npm when $(2) says npm is
# wanted and there is none) as root; otherwise names them and stops. $(3) says who needs them.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	if [ "$(2)" = npm ]; then command -v npm >/dev/null 2>&1 || missing="$$missing nodejs npm"; fi; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "$(3) needs these Debian packages:$$missing"; \
	    echo "Install them with: sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES),,QUELM)

web-deps: deps
	$(call install_missing,$(WEB_PACKAGES),npm,The web build)

# -O2 rather than CMake's -O3: as fast a game, for a fifth less compile time.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQUELM_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

# Built with clang, whose sanitizer build of the tests takes half the time of GCC's; with line
# tables only, enough for the sanitizers' reports (full debug information: CMAKE_CXX_FLAGS_DEBUG=-g).
asan-build: deps package
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DQUELM_SANITIZE=ON \
	  -DQUELM_OPTIMISED_BINARY=$(abspath $(BUILD))/quelm -DQUELM_PACKAGE_DIR=$(abspath $(BUILD))
	cmake --build $(ASAN_BUILD) -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	rm -f $(BUILD)/quelm_*.deb
	cd $(BUILD) && cpack

play: build
	./$(BUILD)/quelm $(BUILD)/games/demo/LANTERN

web: build web-deps
	$(EMSDK_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQUELM_DEMO_DIR=$(abspath $(BUILD))/games/demo
	$(EMSDK_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# The page on a wasm built with AddressSanitizer and UBSan, for the walk test.
web-asan: build web-deps
	$(EMSDK_ENV) emcmake cmake -S . -B $(WEB_ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON \
	  -DQUELM_DEMO_DIR=$(abspath $(BUILD))/games/demo
	$(EMSDK_ENV) cmake --build $(WEB_ASAN_BUILD) -j $(JOBS)

# Size and speed figures of the page (a measurement, not a test).
web-bench: web $(NODE_STAMP)
	NODE_PATH=$(abspath $(NODE_DIR))/node_modules node tools/web/bench.cjs $(WEB_BUILD)/site

serve: web
	node tools/web/serve.cjs $(WEB_BUILD)/site $(SERVE_PORT)

$(NODE_STAMP): tests/browser/package.json tests/browser/package-lock.json
	mkdir -p $(NODE_DIR)
	cp tests/browser/package.json tests/browser/package-lock.json $(NODE_DIR)/
	cd $(NODE_DIR) && npm ci --ignore-scripts --no-audit --no-fund
	touch $@

web-test: web $(NODE_STAMP)
	QUELM_SITE=$(abspath $(WEB_BUILD))/site QUELM_BINARY=$(abspath $(BUILD))/quelm \
	  NODE_PATH=$(abspath $(NODE_DIR))/node_modules node --test --test-concurrency=$(PAGE_TEST_JOBS) tests/browser/

# The demo walk on the sanitizer wasm.
web-asan-test: web-asan $(NODE_STAMP)
	QUELM_SITE=$(abspath $(WEB_ASAN_BUILD))/site QUELM_BINARY=$(abspath $(BUILD))/quelm \
	  NODE_PATH=$(abspath $(NODE_DIR))/node_modules node --test tests/browser/demo_walk_played.test.cjs

native-test: asan-build
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(CTEST_JOBS)

# The optimised build and the page come first; then three sides run side by side, each built and
# then tested: the native tests, the page's tests and the demo walk on the sanitizer wasm. The
# page's tests, mostly waiting on the browser, run while the sanitizer builds compile; the output
# of each side is shown whole when it is done.
test: deps web-deps package web $(NODE_STAMP)
	$(MAKE) --no-print-directory -j 3 --output-sync=target -o deps -o web-deps -o build -o package -o web test-sides

test-sides: native-test web-test web-asan-test

# Speed and size on the maximal game (every table full, a session of 5,000 typed lines) beside the
# demo game; see the README for the figures.
bench: build
	cmake --build $(BUILD) --target quelm-maxgame quelm-bench -j $(JOBS)
	$(BUILD)/quelm-maxgame $(BUILD)/maxgame 5000
	$(BUILD)/quelm-bench $(BUILD)/quelm $(BUILD)/maxgame $(BUILD)/games/demo tests/driver/transcripts/demo_walk.in

# The libFuzzer targets (tools/fuzz), built with clang, each run FUZZ_SECONDS from the seeds.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_FUZZ=ON -DQUELM_UNITY=OFF \
	  -DQUELM_TESTS=OFF
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	tools/fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(WEB_ASAN_BUILD)
