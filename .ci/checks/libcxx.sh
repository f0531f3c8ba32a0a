# Proves: every test passes built with clang and its own C++ library, libc++.
cmake --workflow --preset libcxx
