# Fault record, fault code in sight, vfdctl faults and the service report.
vfd_add_test(tst_fault_record vfd_link)
vfd_add_test(tst_fault_names vfd_profiles)
vfd_add_test(tst_fault_history vfd_sim)
vfd_add_test(tst_fault_window vfd_shell vfd_sim)
vfd_add_test(tst_faults_cli)
add_dependencies(tst_faults_cli vfd-sim vfdctl)
target_compile_definitions(tst_faults_cli PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>"
                                                  VFDCTL_PATH="$<TARGET_FILE:vfdctl>")
vfd_add_test(tst_service_report vfd_ui)
vfd_add_test(tst_report_cli)
add_dependencies(tst_report_cli vfd-sim vfdctl)
target_compile_definitions(tst_report_cli PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>"
                                                  VFDCTL_PATH="$<TARGET_FILE:vfdctl>")
vfd_add_test(tst_trip_recorder vfd_ui)
vfd_add_test(tst_motor_setup_dialog vfd_shell vfd_sim)
