# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands: `make run` and `make test`. Everything else is a helper of those two.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test test-desktops package package-check test-asan fuzz bench format lint clean translations screenshots

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/kelvora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE desktops

# The program on headless sway and GNOME Shell (tests/real_desktops): a few minutes, one desktop at a time.
test-desktops: build
	@scripts/install-desktop-deps
	cd $(BUILD) && ctest --output-on-failure -j 1 -L desktops

# The Debian package of the build: program, launcher, icon and AppStream metadata.
package: build
	cd $(BUILD) && cpack -G DEB
	@echo "package: $$(ls -1 $(CURDIR)/$(BUILD)/kelvora_*.deb)"

# What a distribution checks before it takes the package: lintian with no error and no warning
# (a tag kept on purpose is overridden, with its reason, in packaging/linux/kelvora.lintian-overrides).
package-check: package
	lintian --fail-on error,warning --display-info $(BUILD)/kelvora_$$(sed -n 's/^project(kelvora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_*.deb

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKELVORA_SANITIZE=ON -DKELVORA_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp ctest --output-on-failure -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKELVORA_FUZZ=ON -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

bench: build
	@echo "benchmarks are in $(BUILD)/bench; scripts in bench/"

# Every picture in docs/screenshots/ that a private X server can take, retaken from this build
# (a few minutes; the real desktops' pictures are taken by hand).
screenshots: build
	@scripts/screenshots $(BUILD)

# translations/*.ts brought up to date with the texts in src/; then translate the new entries.
translations:
	@scripts/update-translations

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# How names are written (.clang-tidy), checked with clang-tidy over every source the build
# compiles; fails on any warning. A few minutes. LINT_FILES=<regex> checks only the matching files.
lint: build
	@test -f $(BUILD)/compile_commands.json || cmake -S . -B $(BUILD) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
	@JOBS=$(JOBS) LINT_FILES='$(LINT_FILES)' scripts/lint $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
