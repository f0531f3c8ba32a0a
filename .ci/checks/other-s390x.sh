# Proves: a big-endian s390x build, under qemu-user, passes the unit and end-to-end tests and prints as the native one.
# Uses: install (the example's output), test (build/default's tests and bigcalc).
check_other_build s390x s390x-linux-gnu-g++ qemu-s390x s390x
