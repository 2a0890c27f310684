include("${CMAKE_CURRENT_LIST_DIR}/build_speed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/static_client.cmake")

# cb_library(<target> [DEPS <targets...>])
# A library from every .cpp of the calling folder (recursively), leaving out
# subfolders that have a CMakeLists.txt of their own (they are libraries too).
function(cb_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE nested_lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(nested IN LISTS nested_lists)
    get_filename_component(nested_dir "${nested}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${nested_dir}/")
  endforeach()
  if(sources)
    add_library(${target} ${CB_LIBRARY_TYPE} ${sources})
    target_include_directories(${target} PUBLIC "${CB_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CB_SOURCE_ROOT}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  cb_client_library(${target})
endfunction()

# cb_tests(<target> DEPS <targets...> [LABEL_TESTS <label> <gtest filter>])
# One GoogleTest binary from every *_test.cpp of the calling folder, leaving
# out subfolders that have a CMakeLists.txt of their own (test binaries too).
# LABEL_TESTS gives the tests the filter selects one more label.
function(cb_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS;LABEL_TESTS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE nested_lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(nested IN LISTS nested_lists)
    get_filename_component(nested_dir "${nested}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${nested_dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${CB_SOURCE_ROOT}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    CB_CONTENT_DIR="${CB_CONTENT_DIR}" CB_SERVER_DIR="${CB_SERVER_DIR}"
    CB_BINARY_DIR="${CMAKE_BINARY_DIR}")
  cb_test_optimize(${target})
  cb_test_pch(${target})
  # With CB_UNITY the test files are batched as well (about 45 % less compile
  # time for them); each file keeps its helpers in a namespace of its own,
  # named after the file, so the files of a batch do not meet.
  if(CB_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # A batch includes each file like a header, so GCC takes a test class
      # deriving from a file-local fixture for a header type with internal linkage.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  set(labels "")
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(folder IN_LIST CB_THREADED_TEST_FOLDERS)
    set(labels threaded)
    add_dependencies(threaded_tests ${target})
  endif()
  # COST before LABELS: an empty label list would swallow the next name.
  set(cost 0)
  if(folder IN_LIST CB_SLOW_TEST_FOLDERS)
    set(cost 100)
  endif()
  if(NOT ARG_LABEL_TESTS)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300 COST ${cost} LABELS "${labels}")
    return()
  endif()
  list(GET ARG_LABEL_TESTS 0 extra_label)
  list(GET ARG_LABEL_TESTS 1 filter)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${filter}"
    PROPERTIES TIMEOUT 300 COST ${cost} LABELS "${labels}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${filter}"
    TEST_LIST ${target}_labelled_TESTS PROPERTIES TIMEOUT 300 COST ${cost} LABELS "${labels}")
  # The discovery passes one label through; the list of both is set after it
  # has run (CTest includes this file after the discovery's own).
  set(both ${labels} ${extra_label})
  set(label_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  file(WRITE "${label_file}" "foreach(name IN LISTS ${target}_labelled_TESTS)\n"
    "  set_tests_properties(\"\${name}\" PROPERTIES LABELS \"${both}\")\nendforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_file}")
endfunction()

# cb_bench(<target> <source> DEPS <targets...>)
function(cb_bench target source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE "${CB_SOURCE_ROOT}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  cb_bench_pch(${target})
endfunction()

# cb_game_library(<target> [DEPS <targets...>])
# The library of one game folder (a line of scripts/checks/layers.txt). DEPS
# lists the engine, platform and library targets it uses and the game
# libraries below it; a game library listed above it in the table is refused.
function(cb_game_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH folder "${CB_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  list(FIND CB_GAME_LAYERS "${folder}" own_rank)
  if(own_rank EQUAL -1)
    message(FATAL_ERROR "${folder} is not listed in scripts/checks/layers.txt")
  endif()
  get_property(known GLOBAL PROPERTY CB_GAME_LIBRARIES)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep IN_LIST CB_GAME_LIBRARY_NAMES AND NOT dep IN_LIST known)
      message(FATAL_ERROR "${target} links ${dep}, which is not a lower layer")
    endif()
  endforeach()
  cb_library(${target} DEPS ${ARG_DEPS})
  cb_speed_up_game_library(${target})
  set_property(GLOBAL APPEND PROPERTY CB_GAME_LIBRARIES ${target})
endfunction()
