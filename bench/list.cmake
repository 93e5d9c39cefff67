add_executable(bench_list bench_list.cpp)
target_link_libraries(bench_list PRIVATE vfd_ui)
target_include_directories(bench_list PRIVATE ${PROJECT_SOURCE_DIR}/link)
target_compile_definitions(bench_list PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>")
add_dependencies(bench_list vfd-sim)
add_executable(bench_transfer bench_transfer.cpp)
target_link_libraries(bench_transfer PRIVATE vfd_ui vfd_paramset)
target_include_directories(bench_transfer PRIVATE ${PROJECT_SOURCE_DIR}/link)
target_compile_definitions(bench_transfer PRIVATE VFD_SIM_PATH="$<TARGET_FILE:vfd-sim>")
add_dependencies(bench_transfer vfd-sim)

# Not a benchmark: walks through the parameter page on an X display and
# takes screenshots.
add_executable(list_walkthrough list_walkthrough.cpp)
target_link_libraries(list_walkthrough PRIVATE vfd_shell vfd_sim Qt6::Test)
target_include_directories(list_walkthrough PRIVATE ${PROJECT_SOURCE_DIR}/app)
