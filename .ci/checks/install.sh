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
for prefix in "$work/prefix" "$work/new/prefix"; do
    eval "${install_command//\/usr\/local/\"$prefix\"}" > /dev/null
    (cd examples && "$prefix/bin/bigcalc") | cmp - "$work/built.out"
    eval "$uninstall_command"
done
test "$(cd "$work/prefix" && find . | sort)" = "$before"
test ! -e "$work/new"
echo "install: the installed bigcalc prints as the build's; the uninstall left each prefix as it was"
