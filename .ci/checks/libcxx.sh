# Proves: every test passes built with clang and its own C++ library, libc++; a library built so hands -stdlib=libc++ on to clang++ consumers and refuses g++ ones.
cmake --workflow --preset libcxx
# The library alone, built and installed with libc++ as a user would: the
# README's example builds with clang++ from bigint.pc's flags and runs, and
# a g++ project's find_package is told why it cannot use it.
libcxx_prefix=$work/libcxx-prefix
cmake -S . -B build/libcxx-library -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DBIGCALC_BUILD_PROGRAM=OFF -DBIGCALC_BUILD_TESTS=OFF \
    -DBIGCALC_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build/libcxx-library
cmake --install build/libcxx-library --prefix "$libcxx_prefix" > /dev/null
readme_example=$(awk '/^```cpp$/ {on = 1; next} on && /^```/ {exit} on' README.md)
printf '%s\n' "$readme_example" > "$work/libcxx-example.cpp"
# shellcheck disable=SC2046 # pkg-config's flags are words
clang++ -std=c++20 -o "$work/libcxx-example" "$work/libcxx-example.cpp" \
    $(PKG_CONFIG_PATH=$libcxx_prefix/lib/pkgconfig pkg-config --cflags --libs bigint)
[[ $("$work/libcxx-example") == *$'\nDivide By Zero.' ]]
if cmake -S tests/install/consumer -B "$work/libcxx-gcc-consumer" -G Ninja -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_PREFIX_PATH="$libcxx_prefix" > "$work/libcxx-gcc-consumer.log" 2>&1; then
    echo "a g++ project found the libc++ build of bigint" >&2
    exit 1
fi
grep -q "built against clang's libc++" "$work/libcxx-gcc-consumer.log"
echo "libc++ library: a clang++ program from bigint.pc's flags runs; a g++ project is told why not"
