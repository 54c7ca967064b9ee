#!/usr/bin/env bash
# The core on Windows: builds the Qt-free core and its tests with the
# mingw-w64 cross compiler (GoogleTest built for Windows from Debian's source
# package first) and runs every core test program under Wine. Fails when a
# program does not build, a test fails, or a program does not end in time.
#
# Usage: scripts/windows-core-tests.sh [BUILD_DIR]   (default: build-windows)
# Needs the packages scripts/deps.sh installs (g++-mingw-w64-x86-64-posix,
# googletest, wine, wine64). No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=$(nproc)
toolchain="$root/cmake/mingw-w64.cmake"
# A test program that hangs fails after this many seconds.
program_timeout=${WINDOWS_TEST_TIMEOUT:-120}

echo "-- GoogleTest for Windows"
gtest="$build/googletest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" >"$build/googletest-configure.log"
    cmake --build "$build/googletest-build" -j "$jobs"
    cmake --install "$build/googletest-build" >/dev/null
fi

echo "-- core and its tests"
# Lightly optimised and without debug information: half the compile time of
# the usual build, and the tests run as fast.
cmake -S . -B "$build/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DLORVAN_CORE_ONLY=ON -DLORVAN_BUILD_BENCH=OFF \
    -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build "$build/core" -j "$jobs"

echo "-- under Wine"
# A Wine of our own inside the build tree, without a display: the tests are
# console programs.
export WINEPREFIX="$build/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }
fi

passed=0
failed=0
broken=()
mapfile -t programs < <(find "$build/core/tests" -maxdepth 1 -name 'test_*.exe' | sort)
if [ ${#programs[@]} -eq 0 ]; then
    echo "no test programs were built" >&2
    exit 1
fi
for exe in "${programs[@]}"; do
    name=$(basename "$exe" .exe)
    log="$build/$name.log"
    status=0
    # The program runs in the build tree, where tests may leave files.
    (cd "$build/core" && timeout --kill-after=10 "$program_timeout" wine "$exe") >"$log" 2>&1 ||
        status=$?
    sed -i 's/\r$//' "$log" # Windows line ends
    ok=$(grep -ao '\[  PASSED  \] [0-9]*' "$log" | grep -o '[0-9]*$' || true)
    bad=$(grep -ao '\[  FAILED  \] [0-9]* test' "$log" | grep -o '[0-9]* test' | grep -o '[0-9]*' || true)
    skipped=$(grep -ao '\[  SKIPPED \] [0-9]* test' "$log" | grep -o '[0-9]* test' | grep -o '[0-9]*' || true)
    passed=$((passed + ${ok:-0}))
    if [ "$status" -ne 0 ] || [ -n "$bad" ]; then
        failed=$((failed + ${bad:-1}))
        broken+=("$name")
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            echo "$name: did not end within $program_timeout seconds"
        fi
        cat "$log"
    fi
    printf '%-20s %4s passed%s\n' "$name" "${ok:-0}" "${skipped:+, $skipped skipped}"
    # Tests that skip themselves say so with the reason, for example where
    # the file system here takes names in any letter case as the same.
    [ -z "$skipped" ] || grep -a '^\[  SKIPPED \] [A-Za-z][A-Za-z0-9_./]*$' "$log" || true
done

if [ ${#broken[@]} -gt 0 ]; then
    echo "failing under Wine: ${broken[*]}"
fi
echo "wine: $passed passed, $failed failed"
[ ${#broken[@]} -eq 0 ]
