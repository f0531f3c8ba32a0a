# Proves: the benchmark build, its target and bench/README's commands run clean at a small size.
# The bench preset made small for its target (the preset sets its size again
# at its next configure).
cmake --preset bench -DBIGCALC_BENCH_SCALE=0.005 -DBIGCALC_BENCH_RUNS=1 > /dev/null
cmake --build build/bench --target bench
python3 bench/e2e.py --bigcalc build/bench/app/bigcalc \
    --gmp build/bench/bench/gmp_baseline --boost build/bench/bench/boost_baseline \
    --peak-rss build/bench/bench/peak_rss \
    --kinds tiny,maxdiv --runs 1 --scale 0.005
