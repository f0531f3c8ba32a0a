# Proves: the benchmark workflows and bench/README's part of the table run clean at a small size.
# In a folder of CI's own, so that build/default keeps the preset's size.
cmake --preset default -B build/ci-bench -DBIGCALC_BENCH_SCALE=0.005 -DBIGCALC_BENCH_RUNS=1 \
    -DBIGCALC_BENCH_MIN_TIME=0.001 > /dev/null
cmake --build build/ci-bench --target bench
python3 bench/e2e.py --bigcalc build/ci-bench/app/bigcalc \
    --gmp build/ci-bench/bench/gmp_baseline --boost build/ci-bench/bench/boost_baseline \
    --peak-rss build/ci-bench/bench/peak_rss \
    --kinds tiny,maxdiv --runs 1 --scale 0.005
# The full-size preset, small, in a folder of CI's own as well.
cmake --preset bench-full -B build/ci-bench-full -DBIGCALC_BENCH_SCALE=0.005 -DBIGCALC_BENCH_RUNS=1 \
    -DBIGCALC_BENCH_MIN_TIME=0.001 > /dev/null
cmake --build build/ci-bench-full --target bench
