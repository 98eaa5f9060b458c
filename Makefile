# The two commands of the README: `make test` and `make run`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
MAIN_PROGRAM ?= ZRUIMSDemo
MAIN_ARGS ?=
# The defaults build what CI builds (a unity build, warnings as errors). More options for the
# configuration, e.g. CMAKE_ARGS=-DCMAKE_UNITY_BUILD=OFF to compile file by file for debugging.
CMAKE_ARGS ?=

.PHONY: all deps configure build test run clean fuzz-smoke

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Window tests (label gui) bring an X server each, so they run side by side like the others.
test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The fuzz programs, built with clang in a folder of their own, each run on a short smoke.
fuzz-smoke: deps
	@JOBS=$(JOBS) tools/fuzz-smoke

run: build
	@$(BUILD_DIR)/bin/$(MAIN_PROGRAM) $(MAIN_ARGS)

clean:
	@rm -rf $(BUILD_DIR)
