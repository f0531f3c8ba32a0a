# Proves: the README's install, into a scratch prefix, gives a bigcalc that prints what the build's does, and its manifest uninstalls it.
cmake --preset release && cmake --build build/release
cmake --install build/release --prefix "$work/prefix"
(cd examples && "$work/prefix/bin/bigcalc") > "$work/installed.out"
(cd examples && ../build/release/app/bigcalc) > "$work/built.out"
cmp "$work/installed.out" "$work/built.out"
xargs -d '\n' rm -f < build/release/install_manifest.txt
test -z "$(find "$work/prefix" -type f)"
