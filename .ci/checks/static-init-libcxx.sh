# Proves: a program's constants computed in static initialization, with libc++ under AddressSanitizer.
# The sanitizer workflows check the same with libstdc++; this build uses
# clang, libc++ and the strict initialization-order check.
cmake -S . -B build/asan-libcxx -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DBIGCALC_SANITIZE=ON -DBIGCALC_GTEST_SOURCE=/usr/src/googletest \
    -DBIGCALC_GMP_TESTS=OFF -DBIGCALC_BUILD_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
cmake --build build/asan-libcxx --target static_init_test static_init_library_first_test
for test in static_init_test static_init_library_first_test; do
    ASAN_OPTIONS=check_initialization_order=1:strict_init_order=1:abort_on_error=1 \
        timeout 300 "build/asan-libcxx/tests/$test" --gtest_brief=1
done
