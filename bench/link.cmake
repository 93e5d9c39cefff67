# Speed of the link against vfd-sim, and CPU time of the polling task.
add_executable(bench_link_rtu bench_link_rtu.cpp)
target_link_libraries(bench_link_rtu PRIVATE vfd_link)
add_dependencies(bench_link_rtu vfd-sim)
add_executable(bench_poll_cpu bench_poll_cpu.cpp)
target_link_libraries(bench_poll_cpu PRIVATE vfd_link)
add_dependencies(bench_poll_cpu vfd-sim)
add_executable(bench_line_trace bench_line_trace.cpp)
target_link_libraries(bench_line_trace PRIVATE vfd_link vfd_sim PkgConfig::MODBUS)
add_executable(bench_line_watch bench_line_watch.cpp)
target_link_libraries(bench_line_watch PRIVATE vfd_link vfd_sim)
# Cost of a try of a scan on a silent line against its floor.
add_executable(bench_scan bench_scan.cpp)
target_link_libraries(bench_scan PRIVATE vfd_link vfd_sim)
# A backup of three drives on one line against three single downloads.
add_executable(bench_line_backup bench_line_backup.cpp)
target_link_libraries(bench_line_backup PRIVATE Qt6::Core)
add_dependencies(bench_line_backup vfd-sim vfdctl)
# Downloads through a converter that repeats every answer, against a clean line.
add_executable(bench_line_repeat bench_line_repeat.cpp)
target_link_libraries(bench_line_repeat PRIVATE vfd_link vfd_sim)
target_include_directories(bench_line_repeat PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# Time per network read beside mbpoll and pymodbus (bench/setup-net installs them).
add_executable(bench_net_read bench_net_read.cpp)
target_link_libraries(bench_net_read PRIVATE vfd_link)
