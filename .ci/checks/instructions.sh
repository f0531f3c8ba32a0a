# Proves: bench/README's instruction counts run clean, small (its picture: bench_scaling_smoke).
# Uses: bench (build/ci-bench).
python3 bench/instructions.py --bigcalc build/ci-bench/app/bigcalc --gmp build/ci-bench/bench/gmp_baseline \
    --boost build/ci-bench/bench/boost_baseline --scale 0.001
