# Shared build settings of every target of the suite.

set(MARLOWICK_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(MARLOWICK_WERROR)
  list(APPEND MARLOWICK_WARNINGS -Werror)
endif()
add_compile_options(${MARLOWICK_WARNINGS})

if(MARLOWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set(CMAKE_AUTOMOC ON)

# ccache when installed; its base folder is the source tree, so a fresh clone
# on the same machine hits the cache of an earlier build.
find_program(MARLOWICK_CCACHE ccache)
if(MARLOWICK_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${MARLOWICK_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${MARLOWICK_CCACHE})
endif()

# The sanitizers' options: the tests run with them, and so does `make run` on a
# sanitizer build (scripts/run-suite reads them from the build folder), so that
# a leak inside a system library is judged alike everywhere.
set(MARLOWICK_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
)
set(MARLOWICK_SANITIZER_ENV_FILE ${CMAKE_BINARY_DIR}/sanitizer-options.env)
if(MARLOWICK_SANITIZE)
  list(JOIN MARLOWICK_SANITIZER_ENV "\n" _sanitizer_lines)
  file(WRITE ${MARLOWICK_SANITIZER_ENV_FILE} "${_sanitizer_lines}\n")
else()
  file(REMOVE ${MARLOWICK_SANITIZER_ENV_FILE})
endif()

# Environment every test runs in: offscreen windows, sanitizer reports fail the test.
set(MARLOWICK_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  ${MARLOWICK_SANITIZER_ENV}
  "MARLOWICK_SUITE=${CMAKE_BINARY_DIR}/suite"
)

# marlowick_test(NAME SOURCES... LIBS libs...)
# A GoogleTest program kept out of the program folder, registered with CTest.
function(marlowick_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${CMAKE_BINARY_DIR}/suite")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${MARLOWICK_TEST_ENV};${T_ENV}" TIMEOUT 300)
endfunction()

# marlowick_program(NAME SOURCES...): a program of the suite, built into the program folder.
function(marlowick_program name)
  add_executable(${name} ${ARGN})
endfunction()

# marlowick_tool(TARGET): a program for instructors, tests or benchmarks that
# is not part of the installed suite: built into build/bin, finding the
# suite's libraries in build/suite.
function(marlowick_tool target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    BUILD_RPATH "${CMAKE_BINARY_DIR}/suite")
endfunction()
