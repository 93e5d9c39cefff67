# Picture-based controls: image buttons, lamps and large-print outputs.
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gui_ImageButton.cpp
)
