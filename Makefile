# The two commands of the README: `make run` and `make test`. Both set up
# everything they need and can be run again at any time.
BUILD ?= build
# Line tables are what backtraces and sanitizer reports need; full debugging
# information made both builds of `make test` a fifth slower.
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG=-g1
ifdef CI
CMAKE_FLAGS += -DSAVORIA_WERROR=ON
endif

.PHONY: all deps configure build install-sample run test test-plain test-sanitized bench fuzz clean package screenshots

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

# Registers the freshly built sample for the current user: data folder and discs.
install-sample: build
	@$(BUILD)/bin/varelo99-data install $(BUILD)/sample

run: install-sample
	@$(BUILD)/bin/varelo99

test: test-plain test-sanitized

# Each test runs in a process of its own with its own folders, so they run side
# by side, one per processor.
CTEST := ctest --output-on-failure --timeout 600 --parallel $(shell nproc)
test-plain: install-sample
	@cd $(BUILD) && $(CTEST)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# a folder of their own and run against the sample of the plain build; the
# first report fails the test that made it. Leak checking stays off: it needs
# ptrace, which a CI container may refuse, and the suite ran leak-free. The options also
# reach the build, which runs its own programs (help file, test discovery).
# Unoptimised, it compiles in half the time, and the tests still run in seconds.
SANITIZED_BUILD ?= build-asan
SANITIZER_OPTIONS := ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitized: build
	@cmake -S . -B $(SANITIZED_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DSAVORIA_SANITIZE=ON -DSAVORIA_BENCH=OFF \
	  -DSAVORIA_SAMPLE=$(abspath $(BUILD))/sample >/dev/null
	@$(SANITIZER_OPTIONS) cmake --build $(SANITIZED_BUILD)
	@cd $(SANITIZED_BUILD) && $(SANITIZER_OPTIONS) $(CTEST)

# The Debian package, checked by lintian; scripts/check-package.sh then tries
# it on a fresh Debian 12.
package: build
	@scripts/install-deps.sh --packaging
	@cd $(BUILD) && cpack -G DEB
	@lintian --fail-on error $(BUILD)/varelo99_*.deb

bench: build
	@scripts/run-benchmarks.sh $(BUILD)

# Screenshots of the real program at an ordinary and a double density, for the
# README and the installation; they are committed, as the package ships them.
SCREENSHOTS := data/desktop/screenshots
screenshots: install-sample
	@mkdir -p $(SCREENSHOTS)
	@for scale in 1 2; do QT_SCALE_FACTOR=$$scale SAVORIA_SCREENSHOTS=$(abspath $(SCREENSHOTS)) \
	  $(BUILD)/bin/hidpi_tests --gtest_brief=1 || exit 1; done

clean:
	@rm -rf $(BUILD)

# The fuzzers, built with clang in a folder of their own, each run for
# FUZZ_SECONDS from its seeds in fuzz/corpus/NAME; new inputs land in
# $(FUZZ_BUILD)/corpus/NAME, the seeds stay as they are. NAME:LONGEST INPUT.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := markup:8192 fulltext:4096 document:4096 keyword:8192 tree:8192 helpfile:8192 media:65536 lxp:65536 index:65536 poem:65536 pagescript:16384 timeline:65536 model:8192 map:16384 favourite:70000 handover:8192 quiz:65536 tdh:65536 eur:8192 tour:8192
fuzz:
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD)
	@for f in $(FUZZERS); do \
	  name=$${f%%:*}; mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  $(FUZZ_BUILD)/$${name}_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=$${f##*:} \
	    $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done
