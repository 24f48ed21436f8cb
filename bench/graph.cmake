# Graph redraw: column data, raster painting and label placement.
zemtrel_benchmark(bench_graph bench_graph.cpp)
