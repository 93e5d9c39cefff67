# Fault record window and the service report.
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fault_record_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trip_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/capture_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motor_setup_dialog.cpp
)
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/service_report.cpp
)
target_sources(vfd_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/service_report_command.cpp
)
