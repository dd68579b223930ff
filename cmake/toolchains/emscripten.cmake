# WebAssembly with Debian's Emscripten (em++, its libc++):
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DCOILAB_ENGINE_ONLY=ON
# The programs are JavaScript modules that node runs (node build-wasm/cli/coilab-calc.js).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# coilab-calc reports faults by exceptions, which Emscripten catches only when asked
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# node 20 cannot load an Emscripten 3.1.6 module compiled asynchronously; the
# program reaches files through node's own file system
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1")
