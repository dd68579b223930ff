# make run    installs what building and running needs, builds the program and starts Coilab
# make test   installs the test tools too, then the whole suite: plain (with the browser page in Chromium), under the sanitizers with clang (every file alone, with the fuzz test of the report reader), and the Windows build under wine
# make test-fuzz  the fuzz test alone (part of make test-sanitize)
# make bench  the benchmarks (graph and analysis costs, start-up time against an empty Qt window, the page's bytes and times)
# make lint   clang-tidy over the compile database (bugprone, performance, static analyser)
# make cross  the engine and coilab-calc with em++ (build-wasm, run by node) and MinGW-w64 (make windows), as a check
# make windows  coilab-calc.exe cross-built with MinGW-w64, in build-windows/coilab-calc-VERSION-win64.zip
# make test-windows  the Windows build's tests under wine (part of make test)
# make windows-gui  Coilab's window for Windows: Qt built once for MinGW-w64 from Debian's source (cached outside the tree, about half an hour), the program against it, build-windows-gui/coilab-VERSION-win64.zip, and its smoke test under wine (not part of make test)
# make web   the browser page in one folder (build-web/site): the engine as WebAssembly and the page's files
# make web-run  builds the page and serves it on 127.0.0.1
# make package  the Debian package of both programs (build-package/coilab_*.deb, built as the tests build, stripped), checked by lintian
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
TOGETHER_DIR ?= build-together
LINT_DIR ?= build-lint
PACKAGE_DIR ?= build-package
WASM_DIR ?= build-wasm
WINDOWS_DIR ?= build-windows
WINDOWS_GUI_DIR ?= build-windows-gui
WEB_DIR ?= build-web
SITE_DIR ?= $(WEB_DIR)/site
WEB_PORT ?= 8023
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS ?= halt_on_error=1:print_stacktrace=1

# Ninja when present, quiet configuration, warnings as errors
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)
# ccache when present: the worktrees and the three builds share compiled objects
export CCACHE_BASEDIR ?= $(CURDIR)
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache,)
CONFIGURE = cmake --log-level=WARNING -Wno-dev $(GENERATOR) $(LAUNCHER) -DCOILAB_WERROR=ON
PLAIN = $(CONFIGURE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps deps-test deps-package deps-cross deps-windows deps-windows-gui deps-web cross windows test-windows windows-icon windows-gui web web-run build run test test-plain test-fuzz build-sanitize test-sanitize bench lint package clean

deps:
	@bash scripts/install-deps.sh run

deps-test:
	@bash scripts/install-deps.sh test

deps-package:
	@bash scripts/install-deps.sh package

deps-cross:
	@bash scripts/install-deps.sh cross

# The engine and coilab-calc through the other toolchains. Emscripten's optimising
# link finds its JavaScript tools among Debian's node modules; the MinGW-w64
# build is make windows's.
CROSS = $(CONFIGURE) -DCMAKE_BUILD_TYPE=Release -DCOILAB_ENGINE_ONLY=ON -DCMAKE_OPTIMIZE_DEPENDENCIES=ON
cross: deps-cross
	$(CROSS) -S . -B $(WASM_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake
	NODE_PATH=/usr/share/nodejs cmake --build $(WASM_DIR) -j$(JOBS) --target coilab_core coilab-calc
	$(MAKE) --no-print-directory windows

deps-windows:
	@bash scripts/install-deps.sh windows

# the icon drawn by the Linux build's own tool, for the Windows build's resources
WINDOWS_ICON = $(CURDIR)/$(WINDOWS_DIR)/coilab.ico
windows-icon: deps-windows
	$(PLAIN)
	cmake --build $(BUILD_DIR) -j$(JOBS) --target coilab_render_icons
	mkdir -p $(WINDOWS_DIR)
	$(BUILD_DIR)/ui/coilab_render_icons res/icon_128.svg $(WINDOWS_ICON) 16 24 32 48 64 128 256

windows: windows-icon
	$(CONFIGURE) -S . -B $(WINDOWS_DIR) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/mingw-w64.cmake -DCOILAB_ENGINE_ONLY=ON \
	    -DCOILAB_WINDOWS_ICON=$(WINDOWS_ICON) -DCOILAB_HOST_BUILD=$(CURDIR)/$(BUILD_DIR)
	cmake --build $(WINDOWS_DIR) -j$(JOBS)
	@ls $(WINDOWS_DIR)/coilab-calc-*-win64.zip

# after test-plain, whose tst_calc_cli runs the Windows program's case table too
test-windows: windows
	cmake --build $(BUILD_DIR) -j$(JOBS) --target tst_calc_cli
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure
deps-windows-gui:
	@bash scripts/install-deps.sh windows-gui

# The window for Windows. Qt's own toolchain file brings the Qt just built; it
# loads the project's MinGW-w64 one.
windows-gui: deps-windows-gui windows-icon
	@qt=$$(bash windows/qt/build_qt.sh) && \
	$(CONFIGURE) -S . -B $(WINDOWS_GUI_DIR) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
	    -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/mingw-w64.cmake -DQT_HOST_PATH=/usr \
	    -DCOILAB_TESTS=OFF -DCOILAB_WINDOWS_ICON=$(WINDOWS_ICON) -DCOILAB_HOST_BUILD=$(CURDIR)/$(BUILD_DIR) && \
	cmake --build $(WINDOWS_GUI_DIR) -j$(JOBS) --target coilab && \
	zip=$$(bash windows/package.sh $$qt $(WINDOWS_GUI_DIR) $(WINDOWS_ICON)) && \
	bash windows/smoke_test.sh $$zip $(WINDOWS_GUI_DIR)/smoke && \
	ls -l $$zip

deps-web:
	@bash scripts/install-deps.sh web

# Emscripten's optimising link finds its JavaScript tools among Debian's node modules.
# The page's engine is built for size (-Oz): every first visit fetches it.
web: deps-web
	NODE_PATH=/usr/share/nodejs emcmake $(CONFIGURE) -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=MinSizeRel \
	    "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG" >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j$(JOBS) --target coilab_wasm
	@bash web/make_site.sh $(CURDIR) $(WEB_DIR)/web $(SITE_DIR)

web-run: web
	@echo "Coilab in the browser: http://127.0.0.1:$(WEB_PORT)/  (Ctrl+C stops it)"
	@/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(SITE_DIR)

build: deps
	@$(PLAIN)
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target coilab

run: build
	$(BUILD_DIR)/ui/coilab

test-plain: deps-test cross web
	$(PLAIN) -DCOILAB_TESTS=ON -DCOILAB_CALC_JS=$(CURDIR)/$(WASM_DIR)/cli/coilab-calc.js -DCOILAB_WEB_SITE=$(CURDIR)/$(SITE_DIR)
	cmake --build $(BUILD_DIR) -j$(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# One clang tree serves the sanitizers and the fuzzer: AddressSanitizer and
# UndefinedBehaviorSanitizer over everything (at -O1, as their authors advise, with
# assertions on), libFuzzer over the report reader, and every file compiled alone,
# so that a missing include shows.
SANITIZE = $(CONFIGURE) -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DCOILAB_SANITIZE=ON -DCOILAB_UNITY=OFF -DCOILAB_BENCH=OFF -DCOILAB_WEB_SITE= \
    -DCOILAB_FUZZ=ON -DCOILAB_FUZZ_SECONDS=$(FUZZ_SECONDS)

test-fuzz: deps-test
	$(SANITIZE)
	cmake --build $(SANITIZE_DIR) -j$(JOBS) --target report_reader_fuzz
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -R '^report_reader_fuzz$$'

build-sanitize: deps-test
	$(SANITIZE)
	cmake --build $(SANITIZE_DIR) -j$(JOBS)

# the fuzz test among the others
test-sanitize: build-sanitize
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j$(JOBS)

# After the plain suite, the sanitizers' tests and the Windows build's run under one
# ctest, one more at a time than there are cores: wine mostly waits.
test: test-plain
	$(MAKE) --no-print-directory build-sanitize windows
	cmake --build $(BUILD_DIR) -j$(JOBS) --target tst_calc_cli
	mkdir -p $(TOGETHER_DIR)
	echo 'subdirs("$(CURDIR)/$(SANITIZE_DIR)" "$(CURDIR)/$(WINDOWS_DIR)")' > $(TOGETHER_DIR)/CTestTestfile.cmake
	ctest --test-dir $(TOGETHER_DIR) --output-on-failure --repeat until-pass:2 -j$$(( $(JOBS) + 1 ))

bench: deps-test web
	$(PLAIN) -DCOILAB_BENCH=ON
	cmake --build $(BUILD_DIR) -j$(JOBS)
	$(BUILD_DIR)/bench/coilab_bench
	$(BUILD_DIR)/bench/notebook_bench
	bash bench/startup/startup.sh $(BUILD_DIR)/ui/coilab $(BUILD_DIR)/bench/paintwait $(BUILD_DIR)/bench/empty_dialog
	COILAB_WEB_SITE=$(CURDIR)/$(SITE_DIR) node web/tests/bench.mjs

lint: deps-test
	$(CONFIGURE) -S . -B $(LINT_DIR) -DCMAKE_BUILD_TYPE=Debug -DCOILAB_UNITY=OFF -DCOILAB_BENCH=ON
	cmake --build $(LINT_DIR) -j$(JOBS)
	bash scripts/lint.sh $(LINT_DIR) $(JOBS)

package: deps-package
	$(CONFIGURE) -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOILAB_TESTS=OFF
	cmake --build $(PACKAGE_DIR) -j$(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	lintian --fail-on error $(PACKAGE_DIR)/coilab_*.deb
	@ls $(PACKAGE_DIR)/coilab_*.deb

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TOGETHER_DIR) $(LINT_DIR) $(PACKAGE_DIR) $(WASM_DIR) $(WINDOWS_DIR) $(WEB_DIR) $(WINDOWS_GUI_DIR)
