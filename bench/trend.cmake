# The trend window's load on the two plotting libraries, and on the window.
find_package(Qt6 COMPONENTS Charts PrintSupport QUIET)
find_package(QCustomPlotQt6 QUIET)
if(TARGET Qt6::Charts AND TARGET QCustomPlotQt6::QCustomPlotQt6)
  add_executable(bench_trend_plot bench_trend_plot.cpp)
  target_link_libraries(bench_trend_plot PRIVATE Qt6::Widgets Qt6::Charts Qt6::PrintSupport
                        QCustomPlotQt6::QCustomPlotQt6)
endif()
add_executable(bench_trend_window bench_trend_window.cpp)
target_link_libraries(bench_trend_window PRIVATE vfd_ui)
