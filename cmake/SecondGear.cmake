# sg_library(<target> DIR <dir> [SUBDIRS <dirs>...] [DEPS <targets>...])
# One library per folder; its sources are the folder's .cpp files (and those of
# the SUBDIRS, for a subsystem whose folders call each other). DEPS are the only
# lower targets it may use, so the dependency direction is checked by the link
# and by the include-layering test.
function(sg_library target)
  cmake_parse_arguments(A "" "DIR" "SUBDIRS;DEPS" ${ARGN})
  set(globs ${PROJECT_SOURCE_DIR}/${A_DIR}/*.cpp)
  set(hglobs ${PROJECT_SOURCE_DIR}/${A_DIR}/*.h)
  foreach(sub ${A_SUBDIRS})
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${A_DIR}/${sub}/*.cpp)
    list(APPEND hglobs ${PROJECT_SOURCE_DIR}/${A_DIR}/${sub}/*.h)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  file(GLOB hdrs CONFIGURE_DEPENDS ${hglobs})
  if(srcs)
    add_library(${target} STATIC ${srcs} ${hdrs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${A_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY SG_LAYERS "${target}=${A_DIR}=${A_DEPS}")
endfunction()

# sg_test(<target> DIR <dir> DEPS <targets>...): one test executable per folder.
function(sg_test target)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    SG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR} PROPERTIES LABELS ${target})
  # The whole executable once more as one process, as it runs by hand: what one
  # test leaves behind (statics, environment, singletons) must not break the next.
  add_test(NAME ${target}.OneProcess COMMAND ${target} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set_tests_properties(${target}.OneProcess PROPERTIES LABELS ${target})
endfunction()

# sg_bench(<target> SOURCES <files>... DEPS <targets>...)
function(sg_bench target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_link_libraries(${target} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${target} PRIVATE
    SG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SG_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()
