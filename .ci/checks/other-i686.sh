# Proves: a 32-bit x86 build passes the unit and end-to-end tests, prints as the native one, and reads an in.txt past 2 GiB.
# Uses: install (the example's output), test (build/default's tests and bigcalc).
if command -v i686-linux-gnu-g++ > /dev/null; then
    check_other_build i686 i686-linux-gnu-g++ "" i686
    # A sparse in.txt past 2 GiB whose records end at "@" before its hole:
    # without 64-bit file offsets open fails (EOVERFLOW) and the file is
    # taken for a missing one.
    mkdir "$work/large"
    printf '* 6 7\n@\n' > "$work/large/in.txt"
    truncate -s 2200M "$work/large/in.txt"
    test "$(cd "$work/large" && "$OLDPWD/build/i686/app/bigcalc")" = "1 42"
    rm -rf "$work/large"
    echo "i686: an in.txt of 2200 MiB opens and is read"
else
    echo "i686: no i686 cross compiler on this machine's kind; not built"
fi
