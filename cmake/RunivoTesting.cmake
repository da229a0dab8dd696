# SPDX-License-Identifier: GPL-3.0-or-later
# Test helpers: every *_test.cpp of a folder is picked up without editing a list.
include(GoogleTest)

# A test file is named for what it tests. Which framework it uses is read from the file
# itself: a Qt Test file has a line that starts with QTEST_MAIN (or its GUI-less or
# application-less form); every other test file is GoogleTest.
function(runivo_test_sources out_gtest out_qtest)
  file(GLOB stale CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_gtest.cpp)
  if(stale)
    message(FATAL_ERROR "Test files end in _test.cpp whatever their framework: rename ${stale}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(gtest_sources "")
  set(qtest_sources "")
  foreach(source ${sources})
    file(STRINGS ${source} qtest_main REGEX "^QTEST_(GUILESS_|APPLESS_)?MAIN\\(")
    if(qtest_main)
      list(APPEND qtest_sources ${source})
    else()
      list(APPEND gtest_sources ${source})
    endif()
  endforeach()
  set(${out_gtest} ${gtest_sources} PARENT_SCOPE)
  set(${out_qtest} ${qtest_sources} PARENT_SCOPE)
endfunction()

# One GoogleTest executable from all GoogleTest files of the calling folder.
function(runivo_gtest_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  runivo_test_sources(sources qtest_sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support
                                             ${RUNIVO_TESTS_INCLUDE})
  target_compile_definitions(${name} PRIVATE RUNIVO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  # Whatever plays a program runs it in the helper, found in bin/ beside tests-bin/.
  add_dependencies(${name} runivo-page-worker)
  # A parameterised case is named by its suite's name generator; the parameter's printed
  # value (raw bytes for a struct) stays out of the test's name.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                  ENVIRONMENT_MODIFICATION "LANGUAGE=set:ja")
endfunction()

# One Qt Test executable per Qt Test file of the calling folder, on the offscreen platform.
# Every test runs under a Japanese desktop (LANGUAGE=ja), where the programs speak Japanese;
# a test of the English texts chooses English itself.
function(runivo_qtest_each prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  runivo_test_sources(gtest_sources sources)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} runivo_test_support Qt6::Test)
    target_include_directories(${target} PRIVATE ${RUNIVO_TESTS_INCLUDE})
    target_compile_definitions(${target} PRIVATE RUNIVO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
    add_dependencies(${target} runivo-page-worker)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts;LANG=C.UTF-8;LANGUAGE=ja"
      TIMEOUT 300)
  endforeach()
endfunction()
