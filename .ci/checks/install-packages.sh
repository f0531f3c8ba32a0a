# Proves: the packages the README names install on a fresh Debian 12.
arch=$(dpkg --print-architecture)
install_missing ccache cmake ninja-build g++ libgtest-dev libgmp-dev libbenchmark-dev python3 groff-base man-db \
    parallel rsync openssh-client openssh-server clang clang-format clang-tidy dpkg-dev pkgconf gzip valgrind \
    libc++-dev libc++abi-dev googletest lintian file libboost-dev libfmt-dev bc git
# The sanitizers' and libFuzzer's runtime of the clang that is installed.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
install_missing "libclang-rt-$clang_major-dev"
# A 32-bit x86 build, where off_t is 32 bits unless asked otherwise, runs on
# an x86-64 machine as it is; a big-endian one runs under emulation anywhere.
if [ "$arch" = amd64 ]; then
    install_missing g++-i686-linux-gnu
fi
install_missing g++-s390x-linux-gnu qemu-user
