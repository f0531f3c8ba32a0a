# Proves: the README's many-batches blocks, as written, put each run's lines beside its in.txt and name the failed run, for folder names with a quote, a blank and a leading dash; the last one through two ssh logins.
# Uses: demo (build/release).
# The blocks run from a folder whose build/ is this checkout's, after the
# README's line that puts its bigcalc on PATH. The logins are an sshd of
# this check's own on 127.0.0.1, with keys made here, stopped by its PID at
# the end; its sessions start in a folder of their own, so that every file
# really travels there and back.
ssh_dir=$work/ssh
mkdir -p "$ssh_dir" "$work/remote"
# sshd's folder of its own, made here (and removed at the end) where missing;
# parallel's files in $work, not in ~/.parallel.
if [ ! -d /run/sshd ]; then
    mkdir /run/sshd
    ci_made_run_sshd=yes
fi
export PARALLEL_HOME=$work/parallel
ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/client_key"
cp "$ssh_dir/client_key.pub" "$ssh_dir/authorized_keys"
ssh_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$ssh_dir/sshd_config" <<CONFIG
ListenAddress 127.0.0.1
Port $ssh_port
HostKey $ssh_dir/host_key
AuthorizedKeysFile $ssh_dir/authorized_keys
PidFile $ssh_dir/sshd.pid
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
SetEnv PATH=$PWD/build/release/app:/usr/local/bin:/usr/bin:/bin
ForceCommand cd $work/remote && exec /bin/sh -c "\$SSH_ORIGINAL_COMMAND"
CONFIG
cat > "$ssh_dir/ssh_config" <<CONFIG
Host host1 host2
    HostName 127.0.0.1
    Port $ssh_port
    User $(id -un)
    IdentityFile $ssh_dir/client_key
    IdentitiesOnly yes
    StrictHostKeyChecking no
    UserKnownHostsFile /dev/null
    BatchMode yes
    LogLevel ERROR
CONFIG
/usr/sbin/sshd -f "$ssh_dir/sshd_config" -E "$ssh_dir/sshd.log"
for _ in $(seq 50); do
    [ -s "$ssh_dir/sshd.pid" ] && break
    sleep 0.1
done
sshd_pid=$(cat "$ssh_dir/sshd.pid")
export PARALLEL_SSH="ssh -F $ssh_dir/ssh_config"
for host in host1 host2; do
    test "$($PARALLEL_SSH "$host" 'command -v bigcalc')" = "$PWD/build/release/app/bigcalc"
done

ln -s "$PWD/build" "$work/build"
path_line=$(readme_block path)
batch_names=("quote'd" "with space" "-dash" "plain")
for tag in find xargs parallel; do
    command=$(readme_block "$tag")
    test -n "$command"
    rm -rf "$work/batches" "$work/remote"/*
    for i in "${!batch_names[@]}"; do
        mkdir -p "$work/batches/${batch_names[i]}"
        printf '* %s 7\n@\n' "$((i + 1))" > "$work/batches/${batch_names[i]}/in.txt"
    done
    # The last batch cannot write its output, here and on the hosts.
    ln -s /dev/full "$work/batches/plain/out.txt"
    mkdir -p "$work/remote/batches/plain"
    ln -s /dev/full "$work/remote/batches/plain/out.txt"
    (cd "$work" && sh -c "$path_line
$command") 2> "$work/batches.err" || true
    for i in 0 1 2; do
        test "$(cat "$work/batches/${batch_names[i]}/out.txt")" = "1 $(((i + 1) * 7))"
    done
    grep -q "failed: .*batches/plain" "$work/batches.err"
    test "$(grep -c failed "$work/batches.err")" = 1
    if [ "$tag" = parallel ]; then
        # What was sent is gone from the hosts, and came back from there.
        test -z "$(find "$work/remote" -type f)"
        grep -q "Accepted publickey" "$ssh_dir/sshd.log"
    fi
    echo "many batches, $tag: each run's lines beside its in.txt, the failed run named"
done
kill "$sshd_pid"
sshd_pid=
if [ -n "${ci_made_run_sshd:-}" ]; then
    rmdir /run/sshd
    ci_made_run_sshd=
fi
