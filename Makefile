# Quorvane: `make run` sets up, builds and opens the main menu;
# `make test` sets up, builds and runs every test through CTest;
# `make install` installs the build, its binaries stripped (PREFIX, default
# /usr/local, with sudo when it is not writable; DESTDIR is honoured);
# `make package` builds the Debian package in the build folder.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all setup configure build run test bench install install-built package clean test-sanitize fuzz \
  format format-check lint windows-cli windows-test

all: build

setup:
	./scripts/setup-debian.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/quorvane

# The suite, then again under each of TEST_LOCALES (the install checks, which
# run the installed program in an empty environment, only once): German writes
# decimals with a comma, Turkish folds "I" to a dotless i. No number the
# program shows, prints or reads, and no name it matches, may depend on them.
TEST_LOCALES ?= de_DE.UTF-8 tr_TR.UTF-8
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@for locale in $(TEST_LOCALES); do \
	  echo "The suite under $$locale:"; \
	  (cd $(BUILD) && LANG=$$locale LC_ALL=$$locale QT_QPA_PLATFORM=offscreen \
	    ctest --output-on-failure -j $(JOBS) -LE install) || exit 1; \
	done

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

install: build
	@$(MAKE) --no-print-directory install-built
# What `make install` installs once the build is made: stripped binaries, as
# the package has them (tests/install/destdir_test.sh runs it).
install-built:
	@if [ -n "$(DESTDIR)" ] || [ -w "$(PREFIX)" ] || [ "$$(id -u)" -eq 0 ]; then \
	  DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX) --strip; \
	else \
	  sudo cmake --install $(BUILD) --prefix $(PREFIX) --strip; \
	fi

package: build
	cd $(BUILD) && cpack

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRV_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The fuzz targets, built with clang and run FUZZ_SECONDS each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= fuzz_number fuzz_shape_file fuzz_shape_import fuzz_section fuzz_cli_args fuzz_section_builder
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRV_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	./scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Formatting (.clang-format) and static checks (.clang-tidy) of the sources.
FORMATTED = $(shell git ls-files '*.cpp' '*.h')
format: setup
	clang-format -i $(FORMATTED)
format-check: setup
	clang-format --dry-run -Werror $(FORMATTED)
lint: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet "$(CURDIR)/src/" "$(CURDIR)/tools/"

# quorvane-calc.exe and the Qt-free core for 64-bit Windows, cross-built with
# MinGW-w64 (cmake/mingw-w64-x86_64.cmake); windows-test runs the core's and the
# command line's tests under Wine.
WINDOWS_BUILD ?= build-windows
windows-cli:
	./scripts/setup-debian.sh --windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
windows-test: windows-cli
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD)
