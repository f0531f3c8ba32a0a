# Proves: bench/README's instruction counts run clean, small (its picture: bench_scaling_smoke).
# Uses: bench (build/bench's bigcalc and baselines).
python3 bench/instructions.py --bigcalc build/bench/app/bigcalc --gmp build/bench/bench/gmp_baseline \
    --boost build/bench/bench/boost_baseline --scale 0.001
