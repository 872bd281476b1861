# Thin wrapper over CMake: `make run` builds and starts Quirnaldo on its
# bundled data, `make test` builds and runs every test.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

WEB_BUILD ?= build-web
PORT ?= 8080

.PHONY: all build run test test-fast test-sanitize fuzz deps bench clean web serve

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	cd $(BUILD)/data && ../quirnaldo

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DQUIRNALDO_SANITIZE=ON \
	  -DQUIRNALDO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)

test-sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The fuzz step comes after the other test steps, never beside them.
test: deps test-fast test-sanitize
	$(MAKE) fuzz

# Each fuzz target for FUZZ_SECONDS on a copy of its seed corpus; skipped,
# and successful, when clang++ with libFuzzer is missing.
fuzz:
	FUZZ_BUILD=$(FUZZ_BUILD) JOBS=$(JOBS) bash fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	bash bench/run.sh $(BUILD)

# The program in a web page, in $(WEB_BUILD)/site/: the native build makes
# the data files, emscripten the program, the page's script bundles the rest.
web: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target quirnaldo_data -j $(JOBS)
	bash web/build-site.sh $(CURDIR) $(WEB_BUILD) $(abspath $(BUILD))/data $(JOBS)

serve: web
	node web/serve.mjs $(WEB_BUILD)/site $(PORT)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
