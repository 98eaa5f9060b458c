# The two commands of the README: `make test` and `make run`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
MAIN_PROGRAM ?= ZRUIMSDemo
MAIN_ARGS ?=
# More options for the configuration, e.g. CMAKE_ARGS="-DCMAKE_UNITY_BUILD=ON -DZR_WERROR=ON".
CMAKE_ARGS ?=

.PHONY: all deps configure build test run clean fuzz-smoke

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -LE gui
	@cd $(BUILD_DIR) && if ctest -N -L gui | grep -q "Total Tests: [1-9]"; then \
		xvfb-run -a ctest --output-on-failure -L gui; fi

# The fuzz programs, built with clang in a folder of their own, each run on a short smoke.
fuzz-smoke: deps
	@JOBS=$(JOBS) tools/fuzz-smoke

run: build
	@$(BUILD_DIR)/bin/$(MAIN_PROGRAM) $(MAIN_ARGS)

clean:
	@rm -rf $(BUILD_DIR)
