# Proves: the same in a release build, asserts off, as the installed library is used.
cmake --workflow --preset asan-release
