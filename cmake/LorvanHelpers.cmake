# lorvan_library(NAME DIR [DEPS ...]): a static library from every .cpp below DIR.
function(lorvan_library name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src/core ${PROJECT_SOURCE_DIR}/src)
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# lorvan_test(NAME DIR LABEL [TIMEOUT seconds] [DEPS ...]): one GoogleTest executable from every
# .cpp in DIR. Each of its tests runs as a ctest test that fails when it takes longer than TIMEOUT
# seconds (30 unless given), so that a test that hangs fails quickly instead of stalling the run.
function(lorvan_test name dir label)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 30)
    endif()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/environment/test_environment.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE LORVAN_TEST_HOME="${CMAKE_BINARY_DIR}")
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src/core ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} PRIVATE LORVAN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    # Windows are tested on Qt's offscreen platform, with a settings home of
    # their own so that no test reads or writes the user's settings: set by
    # tests/environment/test_environment.cpp inside each program, because
    # gtest_discover_tests hands on only the first entry of an ENVIRONMENT list.
    gtest_discover_tests(${name}
        PROPERTIES LABELS ${label}
                   TIMEOUT ${ARG_TIMEOUT}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
