# SPDX-License-Identifier: GPL-3.0-or-later
# Test helpers: every *_test.cpp of a folder is picked up without editing a list.
include(GoogleTest)

# How long one test may run before CTest stops it: a few times what the slowest takes on a
# loaded machine or in the sanitizer build, and far below the test command's --timeout, so
# that a test caught in an endless loop fails within minutes instead of holding the run. (A
# test's TIMEOUT wins over the command line's, so none is set above these.)
set(RUNIVO_CASE_TIMEOUT 90)     # one GoogleTest case
set(RUNIVO_PROGRAM_TIMEOUT 180) # one Qt Test program or script
set(RUNIVO_BENCH_TIMEOUT 480)   # one benchmark program's brief run

# Every test makes its temporary files in a TMPDIR of this build's own, which a test run
# makes afresh first and checks and removes afterwards (tests/CMakeLists.txt): a test that
# leaves anything behind fails the run instead of filling the user's TMPDIR. Its name is
# short, since a socket's whole path must fit in 107 bytes. Every test runs under a Japanese
# desktop (LANGUAGE=ja) too, so that the programs speak their own language; a test of the
# English texts chooses English itself.
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(temp_root "$ENV{TMPDIR}")
else()
  set(temp_root /tmp)
endif()
string(SHA1 build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING ${build_hash} 0 6 build_hash)
set(RUNIVO_TEST_TMPDIR ${temp_root}/runivo-${build_hash})
set(RUNIVO_TEST_ENVIRONMENT "TMPDIR=${RUNIVO_TEST_TMPDIR};LANGUAGE=ja")
# The same for a discovered GoogleTest case, whose ENVIRONMENT holds a single value.
set(RUNIVO_TEST_TMPDIR_SETTING "TMPDIR=set:${RUNIVO_TEST_TMPDIR}")

# Gives every test the calling folder added itself (add_test) the tests' TMPDIR and its
# check, and the program's TIMEOUT where it set none; each such folder calls it at its end.
function(runivo_bound_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} FIXTURES_REQUIRED fixtures)
    if(NOT fixtures)
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED runivo_tmpdir)
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${RUNIVO_TEST_ENVIRONMENT})
    endif()
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${RUNIVO_PROGRAM_TIMEOUT})
    endif()
  endforeach()
endfunction()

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
                                  ENVIRONMENT_MODIFICATION "${RUNIVO_TEST_TMPDIR_SETTING}"
                                  TIMEOUT ${RUNIVO_CASE_TIMEOUT} FIXTURES_REQUIRED runivo_tmpdir)
endfunction()

# One Qt Test executable per Qt Test file of the calling folder, on the offscreen platform.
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
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts;LANG=C.UTF-8;${RUNIVO_TEST_ENVIRONMENT}"
      TIMEOUT ${RUNIVO_PROGRAM_TIMEOUT} FIXTURES_REQUIRED runivo_tmpdir)
  endforeach()
endfunction()
