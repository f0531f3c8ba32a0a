# Proves: the benchmark target and bench/README's commands run clean at a small size.
# Uses: test (build/default, whose benchmarks it built).
# build/default made small for the bench target (the preset sets its size
# again at its next configure; no code is rebuilt for it).
cmake -B build/default -DBIGCALC_BENCH_SCALE=0.005 -DBIGCALC_BENCH_RUNS=1 > /dev/null
cmake --build build/default --target bench
python3 bench/e2e.py --bigcalc build/default/app/bigcalc \
    --gmp build/default/bench/gmp_baseline --boost build/default/bench/boost_baseline \
    --peak-rss build/default/bench/peak_rss \
    --kinds tiny,maxdiv --runs 1 --scale 0.005
