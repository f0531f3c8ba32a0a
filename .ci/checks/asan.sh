# Proves: every test passes with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --workflow --preset asan
