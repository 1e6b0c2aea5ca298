# Quorvane: `make run` sets up, builds and opens the main menu;
# `make test` sets up, builds and runs every test through CTest;
# `make install` installs the build (PREFIX, default /usr/local, with sudo
# when it is not writable; DESTDIR is honoured); `make package` builds the
# Debian package in the build folder.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all setup configure build run test bench install package clean

all: build

setup:
	./scripts/setup-debian.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/quorvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

install: build
	@if [ -n "$(DESTDIR)" ] || [ -w "$(PREFIX)" ] || [ "$$(id -u)" -eq 0 ]; then \
	  DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX); \
	else \
	  sudo cmake --install $(BUILD) --prefix $(PREFIX); \
	fi

package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD)
