# The Debian package, made with cpack and unpacked into a temporary root.
vfd_add_test(tst_package vfd_version)
add_dependencies(tst_package vfd-service vfdctl vfd-sim vfd_packaging_files)
target_compile_definitions(tst_package PRIVATE CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
                                               CPACK_CONFIG="${CMAKE_BINARY_DIR}/CPackConfig.cmake")
set_tests_properties(tst_package PROPERTIES LABELS package TIMEOUT 1800)
