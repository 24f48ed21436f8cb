# Graph core: column data, painting, axis labels and layout.
zemtrel_unit_test(zemtrel_graph_tests
  unit/graph/graph_test_support.cpp
  unit/graph/graph_data_test.cpp
  unit/graph/raster_test.cpp
  unit/graph/graph_painting_test.cpp
  unit/graph/time_scale_test.cpp
  unit/graph/percent_labels_test.cpp
  unit/graph/plot_layout_test.cpp
  unit/graph/time_dialog_test.cpp
)
