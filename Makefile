# QUELM: `make play` builds and plays the demo game; `make test` builds and runs every test.
# The optimised build makes quelm, quelm-gamefile and the demo; the tests are built once, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the played games among them run on both
# binaries.

PACKAGES   := cmake ninja-build g++ make libgtest-dev nlohmann-json3-dev libncurses-dev pkg-config tmux
BUILD      := build
ASAN_BUILD := build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all play test deps build asan-build clean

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

# -O2 rather than CMake's -O3: as fast a game, for a fifth less compile time.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQUELM_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

asan-build: deps build
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON \
	  -DQUELM_OPTIMISED_BINARY=$(abspath $(BUILD))/quelm
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	./$(BUILD)/quelm $(BUILD)/games/demo/LANTERN

test: asan-build
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
