# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Set-up and everyday commands. `make run` and `make test` install what is missing first.
SHELL := /bin/bash

PACKAGES := cmake ninja-build g++ git qt6-base-dev qt6-translations-l10n fonts-liberation \
            fonts-urw-base35 libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth \
            clang libclang-rt-14-dev time dpkg-dev file lintian appstream \
            emscripten nodejs python3-fonttools python3-brotli chromium chromium-driver \
            python3-selenium clang-format reuse locales appstream-util desktop-file-utils \
            libncurses-dev tmux gettext \
            at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-daemon openbox xdotool x11-utils \
            x11-xkb-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 5
WEB_PORT ?= 8080
# Lighthouse 12.2 is the last that runs on Node 20.
LIGHTHOUSE_VERSION := 12.2.3

.PHONY: all deps build run run-term test bench standing-table fuzz screenshots package package-check format format-check licence-check clean web serve-web web-dist

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
	@# A locale with a decimal comma, for the tests of numbers in the state files under it.
	@locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' || $(SUDO) localedef -i ru_RU -f UTF-8 ru_RU.UTF-8

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@if [ -x build/release/src/qt/vekselgrad ]; then build/release/src/qt/vekselgrad; \
	 else echo "The desktop program is not built yet; play with build/release/src/script/vekselgrad-script."; exit 1; fi

# The terminal edition, in the terminal `make` runs in.
run-term: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target vekselgrad-term
	build/release/src/term/vekselgrad-term

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run_fuzzers.sh build/fuzz $(FUZZ_TEST_SECONDS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	$(MAKE) --no-print-directory web
	ctest --preset web -j $(JOBS)

# --- The browser edition ---------------------------------------------------------------------
# `make web` builds the static site into build/web (index.html, its scripts, the .wasm, the fonts,
# the service worker and the manifest) and the node driver build/web/vekselgrad-script.js.
web: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Serves the site on http://127.0.0.1:$(WEB_PORT)/ (WEB_PORT=... for another port), each file as
# its brotli or gzip copy where the browser takes it, as a static host with such copies does.
serve-web: web
	python3 src/web/serve_site.py --bind 127.0.0.1 --port $(WEB_PORT) build/web

# The site for a host: build/vekselgrad-web-VERSION.tar.gz, with its licence texts, its source
# and HOSTING.md.
web-dist: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target web-dist

# The benchmarks: the scripted driver's whole game (time and peak memory), the desktop program's
# start to its first painted Form4, then every benchmark; the output ends with the click/floor
# ratios.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target vekselgrad_bench vekselgrad-script \
	    vekselgrad_first_paint
	bench/driver_game.sh build/bench/src/script/vekselgrad-script
	build/bench/bench/vekselgrad_first_paint
	build/bench/bench/vekselgrad_bench
	$(MAKE) --no-print-directory web
	@# Lighthouse from the npm registry, for the browser edition's scores (the benchmark only).
	@[ -e build/lighthouse/node_modules/lighthouse/cli/index.js ] || ! command -v npm >/dev/null || \
	  (mkdir -p build/lighthouse && cd build/lighthouse && \
	   npm install --no-audit --no-fund --no-save -E lighthouse@$(LIGHTHOUSE_VERSION))
	/usr/bin/python3 bench/web_bench.py build/bench/src/script/vekselgrad-script

# Every fuzz target for FUZZ_SECONDS (default 60) from its seeds; `make test` runs them briefly.
# Where results stand: a million games of every computer player at every level from fixed seeds,
# drawn up into the table the game carries (src/players/standing_table.csv); the same table on
# every run. GAMES=N plays fewer.
GAMES ?= 1000000
standing-table: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target vekselgrad-lab
	build/bench/src/lab/vekselgrad-lab --table src/players/standing_table.csv --games $(GAMES)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run_fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# Pictures of the forms, the dialogs and the windows beside the game for the README
# (docs/screenshots), taken on a virtual X display where openbox draws the dialogs' title bars.
screenshots: deps
	@dpkg-query -W -f='$${Status}' openbox 2>/dev/null | grep -q 'install ok installed' || \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends openbox
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target vekselgrad-screenshots
	mkdir -p docs/screenshots
	xvfb-run -a -s '-screen 0 1280x1024x24' bash -c \
	  'openbox & sleep 1; build/dev/tests/qt/vekselgrad-screenshots docs/screenshots && \
	   build/dev/tests/qt/vekselgrad-screenshots --lang en docs/screenshots; \
	   status=$$?; kill %1; exit $$status'
	$(MAKE) --no-print-directory web
	/usr/bin/python3 tests/web/screenshots.py docs/screenshots

# The Debian package of both programs, built by CPack from the optimised build into build/package/.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB
	@ls build/package/*.deb

# The package's checks before it is installed: lintian with no error and no warning, the metainfo
# through both AppStream validators (pedantic, without the network: the screenshots' host is not
# up yet) and the menu entry through desktop-file-validate, all as the package holds them.
package-check: package
	deb=$$(ls build/package/vekselgrad_*.deb) && \
	lintian --fail-on error,warning "$$deb" && \
	rm -rf build/package/contents && dpkg-deb -x "$$deb" build/package/contents && \
	appstreamcli validate --pedantic --no-net \
	    build/package/contents/usr/share/metainfo/org.vekselgrad.vekselgrad.metainfo.xml && \
	appstream-util validate-relax --nonet \
	    build/package/contents/usr/share/metainfo/org.vekselgrad.vekselgrad.metainfo.xml && \
	desktop-file-validate \
	    build/package/contents/usr/share/applications/org.vekselgrad.vekselgrad.desktop

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails when a C++ file differs from the repository's .clang-format (CI runs it).
format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# Every file carries its licence and copyright (the REUSE conventions; data files in .reuse/dep5).
licence-check: deps
	reuse lint

clean:
	rm -rf build
