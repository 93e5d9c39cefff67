target_sources(vfd_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gauge_geometry.cpp)
