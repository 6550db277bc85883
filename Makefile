# The two commands: `make run` and `make test`. Each does all the set-up.
#
# Two build folders: $(BUILD) holds the Debug build with the sanitizers, that
# every test runs against; $(RELEASE) the optimised build that students and
# instructors run, against which the whole-program tests run again.
BUILD   ?= build
RELEASE ?= $(BUILD)/release
JOBS    ?= $(shell nproc)
# Tests spend much of their time waiting on the programs they start (timers,
# child processes, syncs): at twice as many as compile, two cores were only
# two-thirds busy, so four times as many run at once. The walks on an X server
# of their own count as two (tools/layoutcheck).
# Capped, so that a machine of many cores does not run more sanitizer
# programs at once than its memory holds.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 4 > 32 ? 32 : $(JOBS) * 4 )))
# The Release whole-program tests mostly wait on the programs they start
# (two cores were a quarter busy at four jobs a core): twice as many again.
RELEASE_TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 8 > 48 ? 48 : $(JOBS) * 8 )))
CMAKE_FLAGS   ?= -DCMAKE_BUILD_TYPE=Debug -DMARLOWICK_SANITIZE=ON
RELEASE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DMARLOWICK_PROGRAMS_ONLY=ON

.PHONY: run test test-debug test-release deps configure build configure-release release clean

run: release
	scripts/run-suite $(RELEASE)

# Every test under the sanitizers, then the whole-program tests (CTest label
# `program`) against the Release programs. The Release build runs beside the
# Debug tests at the lowest priority: the tests keep the cores busy but for
# the moments they wait on their programs (and their last minutes, when
# fewer are left than can run), and the build takes only what they leave.
# Its output follows the tests'.
test: build
	@nice -n 19 $(MAKE) --no-print-directory release > $(BUILD)/release-build.log 2>&1 & \
	  built=$$!; ($(DEBUG_TESTS)); tests=$$?; wait $$built; release=$$?; \
	  cat $(BUILD)/release-build.log; [ $$tests -eq 0 ] && [ $$release -eq 0 ]
	$(MAKE) test-release

# A test that fails is run once more before it counts as failed: under heavy
# parallel load LeakSanitizer's exit check can itself crash ("Tracer caught
# signal 11") after every test of a program has passed. A failure that comes
# again still fails, and the first one stays in the output.
CTEST_RETRY ?= --repeat until-pass:2

DEBUG_TESTS = cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS) $(CTEST_RETRY)

test-debug: build
	$(DEBUG_TESTS)

test-release: release
	cd $(RELEASE) && ctest --output-on-failure -j $(RELEASE_TEST_JOBS) $(CTEST_RETRY) -L program

deps:
	scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure-release: deps
	@if [ ! -f $(RELEASE)/build.ninja ]; then cmake -S . -B $(RELEASE) -G Ninja $(RELEASE_FLAGS); fi

release: configure-release
	cmake --build $(RELEASE) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(RELEASE)
