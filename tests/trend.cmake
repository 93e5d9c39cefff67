# Trend record, trend window, vfdctl record and the parameter list document.
vfd_add_test(tst_trend_record vfd_trend vfd_sim)
vfd_add_test(tst_trip_capture vfd_trend)
vfd_add_test(tst_trend_window vfd_ui)
vfd_add_test(tst_param_report vfd_ui)
vfd_add_test(tst_record_cli)
add_dependencies(tst_record_cli vfd-sim vfdctl)
target_compile_definitions(tst_record_cli PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>"
                                                  VFDCTL_PATH="$<TARGET_FILE:vfdctl>")
