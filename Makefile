# Set-up, build, run and test of Brisalto on Debian 12. See README.md.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 15
FUZZ_EXECUTIONS ?= 10000000
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The tests accept no compiler warning, in every tree.
TEST_FLAGS ?= -DBRIS_WERROR=ON
ASAN_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIS_UI=OFF -DBRIS_SANITIZE=ON -DBRIS_BENCH=OFF
FUZZ_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBRIS_UI=OFF -DBRIS_FUZZ=ON
export QT_QPA_PLATFORM ?= offscreen

.PHONY: deps bench-deps configure build run deb test test-build test-main test-asan test-fuzz fuzz-build bench \
        fuzz format clean

deps:
	@bash tools/install-deps.sh

configure: deps
	cmake -S . -B build $(CMAKE_FLAGS)

build: configure
	cmake --build build -j $(JOBS)

# The programs and their data folder only: no tests, no benchmarks.
run: configure
	cmake --build build -j $(JOBS) --target bris_programs
	cd build/bin && env -u QT_QPA_PLATFORM ./Brisalto

# The Debian package of the programs, their data and their desktop files: build/brisalto_<version>_<arch>.deb
deb: configure
	cmake --build build -j $(JOBS) --target bris_programs bris_desktop_files bris_package_docs
	cd build && cpack -G DEB

test: deps
	$(MAKE) test-build
	$(MAKE) test-main test-asan test-fuzz

test-build:
	cmake -S . -B build $(CMAKE_FLAGS) $(TEST_FLAGS)
	cmake --build build -j $(JOBS)

test-main:
	ctest --test-dir build -j $(JOBS) --output-on-failure --timeout 300

# The logic suites again under AddressSanitizer and UndefinedBehaviorSanitizer: the main tree's test
# objects linked against the logic built with the sanitizers.
test-asan: test-build
	cmake -S . -B build-asan $(ASAN_FLAGS) $(TEST_FLAGS) -DBRIS_TEST_OBJECTS=$(CURDIR)/build
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan -j $(JOBS) --output-on-failure --timeout 600

# Replays each fuzz target's corpus, then fuzzes it for a short bounded time.
test-fuzz: fuzz-build
	bash tools/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

fuzz-build:
	cmake -S . -B build-fuzz $(FUZZ_FLAGS) $(TEST_FLAGS)
	cmake --build build-fuzz -j $(JOBS)

fuzz: deps
	$(MAKE) fuzz-build
	bash tools/run-fuzz.sh build-fuzz 0 $(FUZZ_EXECUTIONS)

# The benchmarks also need the programs they compare against (tools/install-bench-deps.sh).
bench-deps:
	@bash tools/install-bench-deps.sh

# Runs each benchmark program; the folders beside them (Qt's generated sources) are skipped.
bench: configure bench-deps
	cmake --build build -j $(JOBS) --target bris_programs bris_benchmarks
	@for b in build/bench/bench_*; do \
	    [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    echo "== $$b"; $$b || exit 1; \
	done

format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz
