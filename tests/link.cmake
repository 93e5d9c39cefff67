# Tests of the drive link, the polling task and the simulated drive.
vfd_add_test(tst_link vfd_link vfd_sim)
target_link_libraries(tst_link PRIVATE PkgConfig::MODBUS)
vfd_add_test(tst_poll vfd_link vfd_sim)
target_link_libraries(tst_poll PRIVATE PkgConfig::MODBUS)
vfd_add_test(tst_link_restart vfd_link vfd_sim)
vfd_add_test(tst_sim vfd_sim vfd_link)
vfd_add_test(tst_sim_tuning vfd_sim vfd_link)
vfd_add_test(tst_link_cli vfd_sim vfd_link)
target_link_libraries(tst_link_cli PRIVATE PkgConfig::MODBUS)
add_dependencies(tst_link_cli vfd-sim vfdctl)
target_compile_definitions(tst_link_cli PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>"
                                                VFDCTL_PATH="$<TARGET_FILE:vfdctl>")
vfd_add_test(tst_transfer vfd_link vfd_sim)
vfd_add_test(tst_line_trace vfd_link vfd_sim)
target_link_libraries(tst_line_trace PRIVATE PkgConfig::MODBUS)
vfd_add_test(tst_scan vfd_link vfd_sim)
vfd_add_test(tst_serial_port vfd_link vfd_sim)
vfd_add_test(tst_sim_line vfd_sim vfd_link)
vfd_add_test(tst_multidrop_cli vfd_profiles)
add_dependencies(tst_multidrop_cli vfd-sim vfdctl)
target_compile_definitions(tst_multidrop_cli PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>"
                                                     VFDCTL_PATH="$<TARGET_FILE:vfdctl>")
# Network ports: gateways and serial device servers on the loopback interface.
vfd_add_test(tst_net_port vfd_link)
vfd_add_test(tst_net_link vfd_link vfd_sim)
vfd_add_test(tst_net_cli vfd_sim vfd_link)
add_dependencies(tst_net_cli vfd-sim vfdctl)
target_compile_definitions(tst_net_cli PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>"
                                               VFDCTL_PATH="$<TARGET_FILE:vfdctl>")
vfd_add_test(tst_tcp_server vfd_sim vfd_line)
# Answers no honest drive gives, on every transport (run it under the
# sanitizers with -DVFD_SANITIZE=ON).
vfd_add_test(tst_master_receive vfd_link)
# The operating system's side of the ports.
vfd_add_test(tst_port_system vfd_platform)
target_link_libraries(tst_port_system PRIVATE util)
