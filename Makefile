# Set-up, build, run and test of Brisalto on Debian 12. See README.md.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 15
FUZZ_LONG_SECONDS ?= 600
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM ?= offscreen

.PHONY: deps bench-deps build run test test-main test-asan test-fuzz bench fuzz format clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

run: build
	cd build/bin && env -u QT_QPA_PLATFORM ./Brisalto

test: build
	$(MAKE) test-main test-asan test-fuzz

test-main:
	ctest --test-dir build -j $(JOBS) --output-on-failure --timeout 300

# The logic suites again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIS_UI=OFF -DBRIS_SANITIZE=ON -DBRIS_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan -j $(JOBS) --output-on-failure --timeout 600

# Replays each fuzz target's corpus, then fuzzes it for a short bounded time.
test-fuzz:
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DBRIS_UI=OFF -DBRIS_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	bash tools/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

fuzz: build
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DBRIS_UI=OFF -DBRIS_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	bash tools/run-fuzz.sh build-fuzz $(FUZZ_LONG_SECONDS)

# The benchmarks also need the programs they compare against (tools/install-bench-deps.sh).
bench-deps:
	@bash tools/install-bench-deps.sh

bench: build bench-deps
	@for b in build/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz
