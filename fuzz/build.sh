#!/bin/sh
# Builds the libFuzzer targets in their own build tree, with clang and its
# own C++ library (the core's constant-initialised strings need a C++
# library that clang can evaluate at compile time; the fuzzing engine itself
# is built with the system one):
#   apt-get install clang-19 libclang-rt-19-dev libc++-19-dev libc++abi-19-dev
#
#   fuzz/build.sh [build-dir]            (default: build-fuzz)
#   fuzz/run.sh SECONDS                  (runs every target on its corpus)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
CC=${CC:-clang-19} CXX=${CXX:-clang++-19} cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVURL_BUILD_TESTS=OFF \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize -stdlib=libc++ -fconstexpr-steps=100000000" \
  -DCMAKE_EXE_LINKER_FLAGS="-stdlib=libc++" -DCMAKE_CXX_STANDARD_LIBRARIES="-l:libstdc++.so.6" \
  -DCMAKE_PROJECT_INCLUDE="$root/fuzz/hook.cmake"
cmake --build "$build" --target ali_fuzz scanner_fuzz pragmas_fuzz mapping_fuzz system_fuzz order_fuzz arguments_fuzz listing_fuzz link_fuzz prep_fuzz \
  make_args_fuzz bind_args_fuzz argfiles_fuzz
