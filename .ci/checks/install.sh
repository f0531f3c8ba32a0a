# Proves: the README's install, straight after the demo, gives a bigcalc that prints what the build's does, and its uninstall leaves the prefix as it was: every file and folder the install made gone, and nothing else.
# Uses: demo (build/release).
# Into a prefix that holds folders of its own before (which stay), and into
# one that is not there yet (which goes). The README's commands name
# /usr/local; here they name the scratch prefix instead.
(cd examples && ../build/release/app/bigcalc) > "$work/built.out"
install_command=$(readme_block install)
uninstall_command=$(readme_block uninstall)
test -n "$install_command" && test -n "$uninstall_command"
mkdir -p "$work/prefix/share/man" "$work/prefix/bin"
touch "$work/prefix/share/man/kept"
before=$(cd "$work/prefix" && find . | sort)
for prefix in "$work/prefix" "$work/new/prefix" "$work/shared/prefix"; do
    eval "${install_command//\/usr\/local/\"$prefix\"}" > /dev/null
    (cd examples && "$prefix/bin/bigcalc") | cmp - "$work/built.out"
    # A folder the install made that another package has put a file into
    # since stays, and the uninstall still succeeds.
    if [ "$prefix" = "$work/shared/prefix" ]; then
        touch "$prefix/share/doc/other"
    fi
    eval "${uninstall_command//\/usr\/local/\"$prefix\"}"
done
test "$(cd "$work/prefix" && find . | sort)" = "$before"
test ! -e "$work/new"
test "$(cd "$work/shared" && find . | sort)" = "$(printf '.\n./prefix\n./prefix/share\n./prefix/share/doc\n./prefix/share/doc/other')"
echo "install: the installed bigcalc prints as the build's; the uninstall left each prefix as it was"
