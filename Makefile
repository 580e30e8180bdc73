# The two commands a newcomer needs:  make run   and   make test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run run-tessaro test tsan bench screenshots clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/vellora-config

run-tessaro: build
	$(BUILD)/tessaro-config

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The threaded tests again under ThreadSanitizer. Some of them start a helper
# process (fork, then exec at once), which it must let through.
tsan: deps
	@cmake -S . -B $(BUILD)-tsan -G Ninja -DVELLORA_TSAN=ON >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS)
	cd $(BUILD)-tsan && TSAN_OPTIONS=die_after_fork=0 ctest --output-on-failure -j $(JOBS) -L threads

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

# A PNG of each screen of the main window, in screenshots/.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots screenshots

clean:
	rm -rf $(BUILD) $(BUILD)-tsan
