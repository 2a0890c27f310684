include("${CMAKE_CURRENT_LIST_DIR}/build_speed.cmake")

# cb_library(<target> [DEPS <targets...>])
# A library from every .cpp of the calling folder (recursively).
function(cb_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CB_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CB_SOURCE_ROOT}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# cb_tests(<target> DEPS <targets...>)
# One GoogleTest binary from every *_test.cpp of the calling folder.
function(cb_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${CB_SOURCE_ROOT}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    CB_CONTENT_DIR="${CB_CONTENT_DIR}" CB_SERVER_DIR="${CB_SERVER_DIR}"
    CB_BINARY_DIR="${CMAKE_BINARY_DIR}")
  cb_test_pch(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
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

# cb_game_library(<target> [DEPS <engine, platform and library targets...>])
# The library of one game folder. Game folders call one another (a server
# reply reaches a screen, a screen sends a request), so they are linked as one
# group: a program or test links `game` to get all of them, and a game folder
# lists only what it uses of the layers below.
function(cb_game_library target)
  cb_library(${target} ${ARGN})
  cb_speed_up_game_library(${target})
  set_property(GLOBAL APPEND PROPERTY CB_GAME_LIBRARIES ${target})
endfunction()
