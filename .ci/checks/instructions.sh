# Proves: bench/README's instruction counts run clean, small (its picture: bench_scaling_smoke).
# Uses: test (build/default's bigcalc and baselines).
python3 bench/instructions.py --bigcalc build/default/app/bigcalc --gmp build/default/bench/gmp_baseline \
    --boost build/default/bench/boost_baseline --scale 0.001
