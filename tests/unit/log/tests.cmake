# Battery log: line format, writer, loader and trimming.
zemtrel_unit_test(zemtrel_log_tests
  unit/log/battery_log_line_test.cpp
  unit/log/log_writer_test.cpp
  unit/log/log_loader_test.cpp
  unit/log/log_test_support.cpp
)
