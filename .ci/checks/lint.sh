# Proves: no format difference and no clang-tidy finding.
cmake --build build/default --target lint
