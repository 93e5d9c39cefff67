# Trend window (plots with QCustomPlot) and the parameter list as a document.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
find_package(QCustomPlotQt6 REQUIRED)
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/trend_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/param_report.cpp
)
# QCustomPlot's header includes Qt Print Support; its imported target names
# no Qt libraries of its own.
target_link_libraries(vfd_ui PUBLIC vfd_trend Qt6::PrintSupport QCustomPlotQt6::QCustomPlotQt6)
