# QUELM: `make play` builds and plays the demo game; `make test` builds and runs every test.
# The optimised build makes quelm, quelm-gamefile and the demo; the tests are built once, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the played games among them run on both
# binaries. `make web` builds the page into build-web/site (emscripten), `make serve` serves it
# on 127.0.0.1; the page's tests drive Debian's chromium from Node (puppeteer-core, pinned in
# tests/browser/package-lock.json and installed into build-web/node).

PACKAGES   := cmake ninja-build g++ make libgtest-dev nlohmann-json3-dev libncurses-dev pkg-config tmux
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
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all play test deps build asan-build clean web web-deps web-asan serve web-test web-bench

all: build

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

web-deps:
	@missing=""; \
	for p in $(WEB_PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	command -v npm >/dev/null 2>&1 || missing="$$missing nodejs npm"; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "The web build needs these Debian packages:$$missing"; \
	    echo "Install them with: sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELM_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

asan-build: deps build
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON \
	  -DQUELM_OPTIMISED_BINARY=$(abspath $(BUILD))/quelm
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	./$(BUILD)/quelm $(BUILD)/games/demo/LANTERN

web: build web-deps
	$(EMSDK_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	$(EMSDK_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	mkdir -p $(WEB_BUILD)/site/demo
	cp $(BUILD)/games/demo/LANTERN.* $(WEB_BUILD)/site/demo/

# The page on a wasm built with AddressSanitizer and UBSan, for the walk test.
web-asan: web
	$(EMSDK_ENV) emcmake cmake -S . -B $(WEB_ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON
	$(EMSDK_ENV) cmake --build $(WEB_ASAN_BUILD) -j $(JOBS)
	mkdir -p $(WEB_ASAN_BUILD)/site/demo
	cp $(BUILD)/games/demo/LANTERN.* $(WEB_ASAN_BUILD)/site/demo/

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
	  NODE_PATH=$(abspath $(NODE_DIR))/node_modules node --test tests/browser/

test: asan-build web web-asan $(NODE_STAMP)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	QUELM_SITE=$(abspath $(WEB_ASAN_BUILD))/site QUELM_BINARY=$(abspath $(BUILD))/quelm \
	  NODE_PATH=$(abspath $(NODE_DIR))/node_modules node --test tests/browser/demo_walk_played.test.cjs
	QUELM_SITE=$(abspath $(WEB_BUILD))/site QUELM_BINARY=$(abspath $(BUILD))/quelm \
	  NODE_PATH=$(abspath $(NODE_DIR))/node_modules node --test tests/browser/

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(WEB_ASAN_BUILD)
