# Parameter page, parameter file, transfers and value editor.
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eliding_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/param_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/param_transfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_editor.cpp
)
