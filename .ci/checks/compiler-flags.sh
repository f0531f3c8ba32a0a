# Proves: CI=true in the environment, as build farms set it, changes no compiler flag.
for ci in true false; do
    CI=$ci cmake -S . -B "$work/env-$ci" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DBIGCALC_BUILD_TESTS=OFF -DBIGCALC_BUILD_BENCHMARKS=OFF > /dev/null
    sed "s|$work/env-$ci|BUILD|g" "$work/env-$ci/compile_commands.json" > "$work/commands-$ci.json"
done
cmp "$work/commands-true.json" "$work/commands-false.json"
