# The front door: `make run` starts the launcher, `make test` runs every test.
# Both install what is missing first, so they work on a fresh machine.

BUILD ?= build
BUILD_TYPE ?= Debug
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DZORBLY_WERROR=ON
endif

SANITIZE_BUILD ?= build-sanitize
RELEASE_BUILD ?= build-release
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps configure build run test test-plain test-sanitize bench fuzz soak monkey clean \
        release install uninstall package package-check translations

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@bash scripts/stage-run-dir.sh $(BUILD)/zorbly $(BUILD)/run

# Refreshes translations/*.ts from the texts in the code (lupdate), and the
# manual page's translations in translations/manual/ (po4a); the build
# compiles them into the program.
translations: configure
	@cmake --build $(BUILD) --target update_translations update_manual_translations

# Only what the launcher needs: the program, its sound player and the message
# box of a failed start. The tests are built by `make build` and `make test`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zorbly zorbly_audio zorbly_message
	@bash scripts/stage-run-dir.sh $(BUILD)/zorbly $(BUILD)/run
	cd $(BUILD)/run && ./zorbly

# Every test, then every test again built with AddressSanitizer and UBSan.
test: test-plain test-sanitize

test-plain: build
	bash scripts/with-test-services.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Qt and fontconfig keep caches until exit that the leak checker would report
# as leaks of ours, so only memory errors and undefined behaviour fail here.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBLY_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  bash scripts/with-test-services.sh ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The program as it is installed: a Release build without the tests.
release: deps
	@cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBLY_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)

install: release
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_BUILD) --prefix "$(PREFIX)"

# Removes what the last `make install` put in place; each user's own folder
# (their settings) stays.
uninstall:
	DESTDIR="$(DESTDIR)" bash scripts/uninstall.sh $(RELEASE_BUILD)/install_manifest.txt

# The Debian packages, built by dpkg-buildpackage from a clean copy of the
# tree in $(PACKAGE_BUILD)/, where they land.
PACKAGE_BUILD ?= build-package
package: deps
	JOBS=$(JOBS) bash scripts/build-package.sh $(PACKAGE_BUILD)

# Two package builds in different folders must give identical packages, and
# lintian must pass the source and binary packages. Not part of `make test`.
package-check: deps
	JOBS=$(JOBS) bash scripts/check-package.sh

bench: deps
	bash bench/run.sh

# Every fuzz target for FUZZ_SECONDS each: make fuzz FUZZ_SECONDS=600.
FUZZ_SECONDS ?= 60
fuzz: deps
	bash fuzz/run.sh $(FUZZ_SECONDS)

# Many thousands of random games of every game's rules, assertions on.
SOAK_GAMES ?= 25000
soak: build
	$(BUILD)/tests/soak/zorbly_soak $(SOAK_GAMES) $$(date +%s)

# Random clicks and keys on the sanitizer build, MINUTES minutes (default 2).
monkey:
	bash scripts/monkey.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(PACKAGE_BUILD) build-bench build-bench-debug build-fuzz
