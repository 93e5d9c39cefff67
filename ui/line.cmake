# The line window: the drives on the link's line.
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/line_window.cpp
)
