# Build-speed helpers: shared precompiled headers and unity builds.
#
# CB_UNITY stays OFF in the ordinary build so that every file still shows its
# own missing includes.
#
# No precompiled JSON header: shared by the game libraries it saved under 1% of
# a unity build's compile time, and at -O2 it changes GCC 12's inlining enough
# to raise false -Warray-bounds reports inside std::string.
option(CB_UNITY "Unity builds of the game folders' libraries" OFF)

set(CB_BUILD_SPEED_DIR "${CMAKE_CURRENT_LIST_DIR}")

# Files kept out of the unity batches (compiled alone), relative to the source
# root: none today. A file whose anonymous-namespace names clash with another
# file of its folder goes here until the clash is renamed away.
set(CB_UNITY_ALONE)

# cb_shared_pch(<holder> HEADERS <headers...> [LIBS <targets...>])
# A tiny object library that only compiles <headers> into one precompiled
# header; cb_use_shared_pch() lets other targets reuse it, so it is compiled
# once for all of them. LIBS give the include paths and definitions the
# headers need.
function(cb_shared_pch holder)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(TARGET ${holder})
    return()
  endif()
  add_library(${holder} OBJECT "${CB_BUILD_SPEED_DIR}/pch_holder.cpp")
  target_link_libraries(${holder} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${holder} PRIVATE ${ARG_HEADERS})
endfunction()

# cb_use_shared_pch(<target> <holder>)
function(cb_use_shared_pch target holder)
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# The test programs' own files (the checks; the game they check is in the
# libraries, built as every other program sees it) compile at CB_TEST_OPTIMIZE
# in the optimised builds: -O1 takes about a third less compile time than -O2
# for these files, which include much of the game's headers and expand many
# assertion macros. Empty keeps the build type's level.
set(CB_TEST_OPTIMIZE "-O1" CACHE STRING "Optimisation of the test programs' own files in optimised builds")
function(cb_test_optimize target)
  if(CB_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE "$<$<CONFIG:Release,RelWithDebInfo>:${CB_TEST_OPTIMIZE}>")
  endif()
endfunction()

# The test binaries' shared GoogleTest/GoogleMock header, built with the
# same options as the files that use it.
function(cb_test_pch target)
  if(NOT TARGET cb_pch_gtest)
    cb_shared_pch(cb_pch_gtest HEADERS <gtest/gtest.h> <gmock/gmock.h> LIBS GTest::gtest GTest::gmock)
    cb_test_optimize(cb_pch_gtest)
  endif()
  cb_use_shared_pch(${target} cb_pch_gtest)
endfunction()

# The benchmark programs' shared Google Benchmark header.
function(cb_bench_pch target)
  cb_shared_pch(cb_pch_benchmark HEADERS <benchmark/benchmark.h> LIBS benchmark::benchmark)
  cb_use_shared_pch(${target} cb_pch_benchmark)
endfunction()

# cb_speed_up_game_library(<target>)
# Applied to each game folder's library: a unity build with CB_UNITY.
function(cb_speed_up_game_library target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(CB_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH relative "${CB_SOURCE_ROOT}" "${source}")
      if(relative IN_LIST CB_UNITY_ALONE)
        set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # A unity batch includes each .cpp like a header, so GCC takes a
      # coroutine frame holding a file-local type for a header type with
      # internal linkage.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
