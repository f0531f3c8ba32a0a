# Helpers of the CI checks, sourced by .ci/run: what each check may use.

# A part of a check that cannot run here: said now, and beside the check's
# time at the end, never counted as passed.
ci_skip() {
    echo "== ci: $ci_check: skipped: $1"
    ci_skipped+=("$1")
}

# Installs the Debian packages of the arguments that are missing, with one
# apt-get update first. A package's own service is not started on install
# (policy-rc.d), so that installing the ssh server starts no daemon.
apt_updated=no
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        echo "ci: missing, and only root can install them: ${missing[*]}" >&2
        echo "ci: run .ci/run as root, or install them first (apt-get install ${missing[*]})" >&2
        exit 1
    fi
    if [ "$apt_updated" = no ]; then
        apt-get update
        apt_updated=yes
    fi
    local policy=/usr/sbin/policy-rc.d placed=no
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' > "$policy" && chmod +x "$policy" && placed=yes
    fi
    # Without an fsync for every file unpacked: a machine that fails during
    # the install is set up anew, and it is most of the install's time.
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
    if [ "$placed" = yes ]; then
        rm -f "$policy"
    fi
}

# The shell code of the README's block whose fence reads ```sh <tag>.
readme_block() {
    awk -v tag="$1" '$0 == "```sh " tag {on = 1; next} on && /^```/ {exit} on' README.md
}

# A build for another machine with Debian's cross compilers, linked
# statically, run as it is or under an emulator: the unit tests that need no
# GMP (there is none for those machines here), the native end-to-end tests
# against its bigcalc, the example, and a few thousand generated records of
# every workload kind, whose lines must be the native build's.
# Arguments: name, compiler, emulator or "", CMake's processor name.
check_other_build() { # name, compiler, emulator or "", CMake's processor name
    local dir=build/$1 emulator=$3
    local cross=(-DCMAKE_SYSTEM_NAME=Linux "-DCMAKE_SYSTEM_PROCESSOR=$4")
    if [ -n "$emulator" ]; then
        cross+=("-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator")
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_COMPILER=$2" "${cross[@]}" \
        -DCMAKE_EXE_LINKER_FLAGS=-static -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DBIGCALC_GTEST_SOURCE=/usr/src/googletest -DBIGCALC_GMP_TESTS=OFF -DBIGCALC_BUILD_BENCHMARKS=OFF \
        -DBIGCALC_TEST_TIMEOUT=300
    cmake --build "$dir" --target bigcalc strint_test misuse_test value_type_test integers_test batch_test properties_test
    (cd "$dir" && ctest --output-on-failure -j 4 --timeout 300 \
        -R '^(StrInt|Misuse|RunBatch|RecordReader|LineWriter|Properties|ErrorMessages|MovedFrom|FailedAllocation|Integers)')
    local under_test=$PWD/$dir/app/bigcalc
    for test in bigcalc_e2e_test bigcalc_faults_test; do
        BIGCALC_UNDER_TEST=$under_test BIGCALC_LAUNCHER=$emulator timeout 600 build/default/tests/$test --gtest_brief=1
    done
    (cd examples && $emulator "$under_test") | cmp - "$work/built.out"
    mkdir -p "$work/other"
    for kind in tiny add mix maxdiv err muldiv; do
        python3 bench/workload.py "$kind" 3000 --out "$work/other/in.txt"
        (cd "$work/other" && "$OLDPWD/build/default/app/bigcalc") > "$work/other/native.out"
        (cd "$work/other" && $emulator "$under_test") | cmp - "$work/other/native.out"
    done
    echo "$1: unit and end-to-end tests pass; the example and 18,000 records print as natively"
}
