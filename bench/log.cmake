# Battery log: loading and trimming against a plain line read of the same file.
zemtrel_benchmark(bench_log_load bench_log_load.cpp)
