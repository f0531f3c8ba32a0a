# Proves: a shared build is refused as a .deb with its reason, and absolute install folders and DESTDIR land where they say.
# Uses: test (the install test's shared build).
# A shared build is not packaged as a .deb: cpack says why and fails. The
# shared build is the one the test workflow's install test made and checked.
shared=build/default/tests/install_test/shared-build
test -f "$shared/CPackConfig.cmake"
if (cd "$shared" && cpack -G DEB) > "$work/shared.out" 2>&1; then
    echo "cpack made a .deb of a shared build" >&2
    exit 1
fi
# (The message is wrapped at any blank, so blanks and line ends count as one.)
refusal=$(tr -s ' \n' '  ' < "$work/shared.out")
[[ "$refusal" == *"a shared build (BUILD_SHARED_LIBS=ON) is not packaged as a .deb"* ]]

# Absolute install folders, as rpm's cmake macro passes them, and DESTDIR.
cmake -S . -B "$work/rpm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_LIBDIR=/usr/lib64 -DCMAKE_INSTALL_INCLUDEDIR=/usr/include \
    -DBIGCALC_BUILD_TESTS=OFF -DBIGCALC_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$work/rpm" > /dev/null
DESTDIR="$work/rpmroot" cmake --install "$work/rpm" > /dev/null
for file in usr/bin/bigcalc usr/lib64/libbigint.a usr/include/bigint/strint.h usr/lib64/cmake/bigint/bigintConfig.cmake; do
    test -f "$work/rpmroot/$file"
done
grep -qx 'libdir=/usr/lib64' "$work/rpmroot/usr/lib64/pkgconfig/bigint.pc"
grep -q 'BASE_DIRS "${_IMPORT_PREFIX}/include"' "$work/rpmroot/usr/lib64/cmake/bigint/bigintTargets.cmake"
grep -q 'set(_IMPORT_PREFIX "/usr")' "$work/rpmroot/usr/lib64/cmake/bigint/bigintTargets.cmake"
echo "install: absolute folders and DESTDIR land where they say"
