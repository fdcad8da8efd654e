# The two set-up commands of README.md, and a few helpers.
.PHONY: run test bench build clean

run:
	scripts/run.sh

test:
	scripts/test.sh

bench:
	scripts/bench.sh

build:
	scripts/install-deps.sh
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_TESTS=OFF
	cmake --build build -j $$(nproc)

clean:
	rm -rf build build-test
