# Fuzzing. With VFD_FUZZ=ON the build configures and builds the libFuzzer
# targets with clang in a build directory of its own (fuzz/ under the build
# directory), as they need clang and the sanitizers in every library; ctest
# then runs each target for a few seconds on the seed corpus of the tree
# (fuzz/corpus/TARGET), keeping what it finds under the build directory.
option(VFD_FUZZ "Build the libFuzzer targets with clang and let ctest run each for a few seconds" OFF)
# Set by VFD_FUZZ for the build of the targets themselves.
option(VFD_FUZZ_TARGETS "This is the clang build of the fuzz targets" OFF)
mark_as_advanced(VFD_FUZZ_TARGETS)
set(VFD_FUZZ_SECONDS 5 CACHE STRING "Seconds each fuzz target runs under ctest")
set(vfd_fuzz_targets fuzz_net_receive fuzz_rtu_frames fuzz_param_file)

if(VFD_FUZZ_TARGETS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(VFD_FUZZ)
  find_program(VFD_CLANGXX NAMES clang++ clang++-14 REQUIRED)
  include(ExternalProject)
  ExternalProject_Add(vfd_fuzz_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VFD_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVFD_FUZZ_TARGETS=ON
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${vfd_fuzz_targets}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    TEST_COMMAND "")
  foreach(target IN LISTS vfd_fuzz_targets)
    set(found ${CMAKE_BINARY_DIR}/fuzz-found/${target})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME ${target}
             COMMAND ${CMAKE_BINARY_DIR}/fuzz/fuzz/${target} -max_total_time=${VFD_FUZZ_SECONDS} -timeout=10
                     -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-found/${target}- ${found}
                     ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target})
    set_tests_properties(${target} PROPERTIES LABELS fuzz TIMEOUT 300)
  endforeach()
endif()
