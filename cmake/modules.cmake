# One folder of sources is one static library; its tests are one GoogleTest binary
# linked to that library only. Sources are globbed so adding a file needs no edit here.
include(GoogleTest)

# wy_module(<target> <dir> [DEPS <targets>...])
function(wy_module target dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/wy-engine/src ${PROJECT_SOURCE_DIR}/discrete-math/src ${PROJECT_SOURCE_DIR}/desktop/src)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/wy-engine/src ${PROJECT_SOURCE_DIR}/discrete-math/src ${PROJECT_SOURCE_DIR}/desktop/src)
  target_link_libraries(${target} PUBLIC ${M_DEPS})
endfunction()

# wy_tests(<target> <dir> <library>...): every *.cpp under dir is one test binary's source.
function(wy_tests target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE WY_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()

# wy_benchmark(<target> <sources> <libraries>...): built, never run by CI.
function(wy_benchmark target src)
  add_executable(${target} ${src})
  target_link_libraries(${target} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
