# Proves: the .deb and .tar.gz packages, as the README makes them, hold a working bigcalc and pass lintian; without the tool file the configure stops, naming its package.
# Uses: install (the example's output).
# The packages, as the README makes them, with the maintainer named as
# Debian's tools take it: list the .deb's files, run bigcalc from the
# extracted .deb and from the unpacked .tar.gz on the shipped example, and
# let lintian find nothing to warn of.
rm -f build/package/*.deb build/package/*.tar.gz
DEBFULLNAME="bigcalc CI" DEBEMAIL=ci@example.org cmake --workflow --preset package
for deb in build/package/*.deb; do
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
done
cmake --preset package -DBIGCALC_LINTIAN=ON > /dev/null
cmake --build build/package --target lintian
test -z "$(find build/package -maxdepth 1 -name 'lintian-tmp.*')"
dpkg-deb --extract build/package/bigcalc_*_"$arch".deb "$work/deb"
(cd examples && "$work/deb/usr/bin/bigcalc") | cmp - "$work/built.out"
for doc in man/man1/bigcalc.1.gz doc/bigcalc/copyright doc/bigcalc/changelog.gz; do
    test -f "$work/deb/usr/share/$doc"
done
mkdir "$work/tgz" && tar -xzf build/package/bigcalc-*-Linux.tar.gz -C "$work/tgz"
tgz_root=$(echo "$work"/tgz/bigcalc-*-Linux)
(cd examples && "$tgz_root/bin/bigcalc") | cmp - "$work/built.out"
# The library under Debian's multiarch folder; bigint.pc names /usr there, and
# the archive's finds its prefix where it is unpacked.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
dpkg-deb --extract build/package/libbigint-dev_*.deb "$work/dev"
test -f "$work/dev/usr/lib/$multiarch/libbigint.a"
grep -qx 'prefix=/usr' "$work/dev/usr/lib/$multiarch/pkgconfig/bigint.pc"
test -f "$work/dev/usr/lib/$multiarch/cmake/bigint/bigintConfig.cmake"
PKG_CONFIG_PATH=$(echo "$tgz_root"/lib/*/pkgconfig) pkg-config --cflags bigint | grep -q -- "-I$tgz_root/lib/"
# Named by the option instead, the same maintainer; named nowhere, cpack
# says what lintian will flag and how to name one. A .deb of a build that is
# not under /usr is refused.
cmake --preset package "-DBIGCALC_PACKAGE_MAINTAINER=bigcalc CI <ci@example.org>" > /dev/null
(cd build/package && cpack -G DEB > /dev/null)
test "$(dpkg-deb -f build/package/bigcalc_*_"$arch".deb Maintainer)" = "bigcalc CI <ci@example.org>"
env -u DEBFULLNAME -u DEBEMAIL cmake --preset package -DBIGCALC_PACKAGE_MAINTAINER= > /dev/null
(cd build/package && cpack -G DEB) > "$work/unnamed.out" 2>&1
[[ "$(tr -s ' \n' '  ' < "$work/unnamed.out")" == *"no maintainer is named"*"DEBFULLNAME="* ]]
if (cd build/release && cpack -G DEB) > "$work/usr-local.out" 2>&1; then
    echo "cpack made a .deb of a build under /usr/local" >&2
    exit 1
fi
[[ "$(tr -s ' \n' '  ' < "$work/usr-local.out")" == *"a .deb is made of a build installed under /usr"* ]]
echo "packages: bigcalc runs from the .deb and the .tar.gz; lintian finds nothing; a maintainer from the" \
    "environment or the option; none named, or a prefix other than /usr, said plainly"

# Without file (hidden in a mount namespace of its own), the package
# preset's configure stops and names the Debian package to install.
if unshare -m true 2> /dev/null; then
    unshare -m sh -c 'mount --bind /dev/null "$(command -v file)" && cmake --preset package -B "$1"' sh \
        "$work/package-without-file" > "$work/without-file.out" 2>&1 && exit 1
    [[ "$(tr -s ' \n' '  ' < "$work/without-file.out")" == *"not found: the Debian package file,"* ]]
    echo "packages: without file the configure stops, naming the package file"
else
    ci_skip "the configure without file (no mount namespace here to hide it in)"
fi
