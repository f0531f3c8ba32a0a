# Proves: the README's first set-up command builds bigcalc and runs it on the example.
cmake --workflow --preset demo
