# Second Gear — top-level commands. Each one installs missing Debian packages first.
.PHONY: play test bench fuzz golden screens deps clean

# The window when a display is there, else ten minutes headless.
ARGS ?=

deps:
	@scripts/deps.sh build

play: deps
	cmake --preset release
	cmake --build --preset release --target secondgear
	build/release/app/secondgear $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset dev
	ctest --preset asan

# Writes the golden hours again (tests/golden) after a deliberate change to the game.
golden: deps
	cmake --preset dev
	cmake --build --preset dev --target secondgear savetool
	tests/golden/golden.sh build/dev/app/secondgear build/dev/tools/savetool/savetool --update

# The screen gallery: every view in every language, as PNG files and a contact
# sheet a language, in build/screens.
screens: deps
	cmake --preset dev
	cmake --build --preset dev --target screens
	build/dev/app/screens build/screens

bench: deps
	cmake --preset release
	cmake --build --preset release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

fuzz:
	@scripts/deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	@for f in build/fuzz/fuzz/fuzz_*; do echo "== $$f"; $$f -max_total_time=$${FUZZ_SECONDS:-60} -rss_limit_mb=1024 fuzz/corpus/$$(basename $$f) || exit 1; done

clean:
	rm -rf build
