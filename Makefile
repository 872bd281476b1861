# Thin wrapper over CMake: `make run` builds and starts Quirnaldo on its
# bundled data, `make test` builds and runs every test.
BUILD ?= build
# make run's own build: the program, the data tool and the data, nothing
# else, so that it needs only a compiler, CMake, Ninja and zlib.
RUN_BUILD ?= build-run
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# The project's own builds treat warnings as errors.
OWN_FLAGS := -DQUIRNALDO_WERROR=ON
RELEASE_GCC_BUILD ?= build-release-gcc
RELEASE_CLANG_BUILD ?= build-release-clang

PACKAGE_BUILD ?= $(BUILD)/package
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

WEB_BUILD ?= build-web
PORT ?= 8080

.PHONY: all build run run-build test test-fast test-sanitize release-builds \
  fuzz deps deps-run web-deps bench package web book serve clean

all: build

deps:
	@bash tools/install-deps.sh

deps-run:
	@bash tools/install-deps.sh --run

# The page's packages, from its lockfile, when they are missing; puppeteer
# drives Debian's chromium and downloads no browser of its own.
# Installed again whenever the lockfile is newer than what npm last
# installed, so that a checkout whose lockfile changed is not tested on
# stale packages.
web-deps:
	@[ web/node_modules/.package-lock.json -nt web/package-lock.json ] || \
	  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(OWN_FLAGS) $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(RUN_BUILD)/build.ninja:
	cmake -S . -B $(RUN_BUILD) -G Ninja -DQUIRNALDO_TESTS=OFF \
	  -DQUIRNALDO_BENCH=OFF $(CMAKE_FLAGS)

run-build: $(RUN_BUILD)/build.ninja
	cmake --build $(RUN_BUILD) -j $(JOBS) --target quirnaldo quirnaldo_data

run: deps-run run-build
	cd $(RUN_BUILD)/data && ../quirnaldo

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DQUIRNALDO_SANITIZE=ON \
	  -DQUIRNALDO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(OWN_FLAGS) $(CMAKE_FLAGS)

test-sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# A packager's Release build of the program and its tools, with g++ and with
# clang++: compiled only, with warnings as errors, so that it stays clean.
release-builds:
	cmake -S . -B $(RELEASE_GCC_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQUIRNALDO_TESTS=OFF -DQUIRNALDO_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=g++ $(OWN_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(RELEASE_GCC_BUILD) -j $(JOBS)
	cmake -S . -B $(RELEASE_CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQUIRNALDO_TESTS=OFF -DQUIRNALDO_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=clang++ $(OWN_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(RELEASE_CLANG_BUILD) -j $(JOBS)

# The fuzz step comes after the other test steps, never beside them.
test: deps web-deps test-fast test-sanitize release-builds
	$(MAKE) fuzz

# Each fuzz target for FUZZ_SECONDS on a copy of its seed corpus; skipped,
# and successful, when clang++ with libFuzzer is missing.
fuzz:
	FUZZ_BUILD=$(FUZZ_BUILD) JOBS=$(JOBS) bash fuzz/run.sh $(FUZZ_SECONDS)

bench: deps build
	bash bench/run.sh $(BUILD)

# The Debian package, build/quirnaldo_<version>_<arch>.deb: a build of its
# own with Debian's build flags, laid out as Debian lays out its games, made
# by CPack from the install rules.
package:
	bash packaging/make-package.sh $(PACKAGE_BUILD) $(BUILD) $(JOBS)

# The program in a web page, in $(WEB_BUILD)/site/: the native build makes
# the data files, emscripten the program, the page's script bundles the rest.
web: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target quirnaldo_data quirnaldo_book -j $(JOBS)
	bash web/build-site.sh $(CURDIR) $(WEB_BUILD) $(abspath $(BUILD))/data $(JOBS) \
	  $(abspath $(BUILD))/book/libro

# The book alone, in $(WEB_BUILD)/site/libro/, with quirnaldo.pdf there.
book: $(BUILD)/build.ninja web-deps
	cmake --build $(BUILD) --target quirnaldo_book -j $(JOBS)
	bash tools/book/install-book.sh $(BUILD)/book/libro $(WEB_BUILD)/site/libro
	@# The site's offline copy and compressed forms take the new book in.
	@[ ! -f $(WEB_BUILD)/site/index.html ] || \
	  node web/finish_site.mjs $(WEB_BUILD)/site $(abspath $(BUILD))/icon

serve: web
	node web/serve.mjs $(WEB_BUILD)/site $(PORT)

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) \
	  $(RELEASE_GCC_BUILD) $(RELEASE_CLANG_BUILD) $(WEB_BUILD)
