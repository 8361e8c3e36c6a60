# The two commands of the README: `make run` and `make test`.
PACKAGES := g++ cmake ninja-build pkg-config libsdl2-dev libgl1-mesa-dri libegl-mesa0 libgles2 \
            libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
            xvfb xdotool strace
JOBS ?= $(shell nproc)
# Tests at once: each integration test is a ctest entry of its own and starts
# game processes that draw on every core, so fewer than the build's jobs.
TEST_JOBS ?= 6
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
BUILD := build
ASAN_BUILD := build-asan

.PHONY: all deps configure build run test unit asan bench fuzz clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "missing packages; run:"; echo "  sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

$(BUILD)/build.ninja $(BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: the tests are built by `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target plenmorvik
	@./tools/run.sh $(BUILD)/plenmorvik

# Warnings are errors here, so a new warning fails CI.
test: configure
	cmake -S . -B $(BUILD) -DPLENMORVIK_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)
	@$(MAKE) --no-print-directory asan
	JOBS=$(JOBS) ./tools/fuzz.sh smoke

# The tests that need no GL (the unit and game step tests), in the build
# folder, through ctest: its unit_tests entries run side by side.
unit: configure
	cmake --build $(BUILD) -j $(JOBS) --target unit_tests game_step_tests
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS) -R '^(unit_tests\.[0-9]+|game_step_tests)$$'

# Every test again with AddressSanitizer and UBSan in their own build folder.
# ctest gives each its leak check: on for the unit and game step tests, off
# for the GL processes (Mesa keeps a few KB after unloading its drivers).
asan: deps
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DPLENMORVIK_SANITIZE=ON
	cmake -S . -B $(ASAN_BUILD) -DPLENMORVIK_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target unit_tests game_step_tests integration_tests
	cd $(ASAN_BUILD) && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(TEST_JOBS)

# Every fuzz target at once for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
FUZZ_SECONDS ?= 60
fuzz:
	JOBS=$(JOBS) ./tools/fuzz.sh $(FUZZ_SECONDS)

bench: configure
	cmake -S . -B $(BUILD) -DPLENMORVIK_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	./$(BUILD)/benchmarks

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
