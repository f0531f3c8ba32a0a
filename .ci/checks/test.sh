# Proves: the README's second set-up command builds and passes every test.
cmake --workflow --preset test
