# Proves: each fuzzer runs 20 seconds, side by side, sanitizers on, and finds nothing (the fuzz workflow, short).
cmake --preset fuzz -DBIGCALC_FUZZ_SECONDS=20 > /dev/null
cmake --build --preset fuzz
ctest --preset fuzz
