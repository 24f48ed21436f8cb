# Whole-process floor: a bare Qt window with a 200 ms clock, measured beside the program by
# whole_process.sh. Needs Qt, so a core-only build leaves it out.
if(NOT ZEMTREL_CORE_ONLY)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(bench_minimal_window minimal_window.cpp)
  target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
endif()
