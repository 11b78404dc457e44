# The front door: `make run` starts the launcher, `make test` runs every test.
# Both install what is missing first, so they work on a fresh machine.

BUILD ?= build
BUILD_TYPE ?= Debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DZORBLY_WERROR=ON
endif

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@bash scripts/stage-run-dir.sh $(BUILD)/zorbly $(BUILD)/run

run: build
	cd $(BUILD)/run && ./zorbly

test: build
	bash scripts/with-test-services.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: deps
	bash bench/run.sh

fuzz: deps
	bash fuzz/run.sh

clean:
	rm -rf $(BUILD) build-bench build-fuzz
