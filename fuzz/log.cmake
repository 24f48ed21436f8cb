# Battery log: the line parser and the two loading passes.
zemtrel_fuzz_target(fuzz_batt_log_line batt_log_line_fuzz.cpp)
zemtrel_fuzz_target(fuzz_log_loader log_loader_fuzz.cpp)
