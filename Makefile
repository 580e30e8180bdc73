# The two commands a newcomer needs:  make demo   and   make test  (make run for a real line)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run run-tessaro demo test tsan asan bench screenshots clean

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

# The program on a simulated line with three detectors of different models, in
# a folder of its own that keeps its settings between demos. The machine's own
# serial ports stay out of it; the line ends with the program, and what went
# over it is in line.log there.
DEMO_DIR ?= $(BUILD)/demo
DEMO_DETECTORS ?= 3:42,7:17,12:21
demo: build
	@mkdir -p $(DEMO_DIR)
	@echo "Simulated line: detectors $(DEMO_DETECTORS) on COM1; requests in $(DEMO_DIR)/line.log"
	cd $(DEMO_DIR) && $(abspath $(BUILD))/vellora-sim --detectors $(DEMO_DETECTORS) \
		--run $(abspath $(BUILD))/vellora-config >line.log

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The threaded tests again under ThreadSanitizer. Some of them start a helper
# process (fork, then exec at once), which it must let through.
tsan: deps
	@cmake -S . -B $(BUILD)-tsan -G Ninja -DVELLORA_TSAN=ON >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS)
	cd $(BUILD)-tsan && TSAN_OPTIONS=die_after_fork=0 ctest --output-on-failure -j $(JOBS) -L threads

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the run.
asan: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DVELLORA_ASAN=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

# A PNG of every screen the program shows, reached through its own handlers
# on a simulated line, in screenshots/.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots screenshots

clean:
	rm -rf $(BUILD) $(BUILD)-tsan $(BUILD)-asan
