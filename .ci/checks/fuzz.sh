# Proves: each fuzzer runs half a minute, side by side, sanitizers on, and finds nothing (the fuzz workflow, short).
cmake --preset fuzz -DBIGCALC_FUZZ_SECONDS=30 > /dev/null
cmake --build --preset fuzz
ctest --preset fuzz
