# Shared build settings of every target of the suite.

set(MARLOWICK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(MARLOWICK_WERROR)
  list(APPEND MARLOWICK_WARNINGS -Werror)
endif()
add_compile_options(${MARLOWICK_WARNINGS})

# Release is optimised at -O2, as the distributions build their packages:
# GCC 12 at -O3 inlines the standard strings deeply enough to report false
# overlaps (-Wrestrict) on plain assignments and concatenations of short
# literals, so warnings as errors would refuse correct code; -O2 also
# compiles in less time.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Debug builds keep line tables only (-g1): sanitizer reports and backtraces
# still name the function, file and line, while the compiler spends about 5 %
# less time and the objects are a fifth smaller. -DMARLOWICK_DEBUG_INFO=-g
# keeps the variables for a debugger.
set(MARLOWICK_DEBUG_INFO "-g1" CACHE STRING "Debug information of Debug builds")
set(CMAKE_C_FLAGS_DEBUG "${MARLOWICK_DEBUG_INFO}")
set(CMAKE_CXX_FLAGS_DEBUG "${MARLOWICK_DEBUG_INFO}")

if(MARLOWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# moc runs only for the targets that declare Qt objects (they set AUTOMOC on
# themselves): a target without one would only pay for an empty autogen step.
set(CMAKE_AUTOMOC OFF)

# A linked name that is no target is an error at configure time, so a
# misnamed library can never drop a program or its tests silently. The
# system's dynamic-loading library is linked through a target of its own.
set(CMAKE_LINK_LIBRARIES_ONLY_TARGETS ON)
add_library(Marlowick::dl INTERFACE IMPORTED)
set_target_properties(Marlowick::dl PROPERTIES INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")

# Unity builds: each target's sources compiled in batches, so that the Qt and
# standard headers are read once a batch instead of once a file. Every source
# must therefore compile beside the others of its target: no two files of a
# target define the same name in an anonymous namespace or at file scope.
option(MARLOWICK_UNITY "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${MARLOWICK_UNITY})
set(MARLOWICK_UNITY_BATCH_SIZE 16 CACHE STRING "Sources compiled together in one unity batch")
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${MARLOWICK_UNITY_BATCH_SIZE})

# The lld linker when installed: links of the many test programs and shared
# libraries take a fraction of the default linker's time.
find_program(MARLOWICK_LLD ld.lld)
if(MARLOWICK_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Start-up of a program: each of the suite's shared libraries binds the calls
# of its own functions to itself (-Bsymbolic-functions), and every program and
# library names only the libraries it uses (--as-needed), so that the dynamic
# loader resolves fewer symbols and loads fewer libraries before the first
# window. No program of the suite replaces a function of a library. The
# modules a program loads itself (the setup's window module, the plug-ins) are
# linked the same way: their own calls would otherwise each be looked up
# through every library loaded before them when they are loaded.
option(MARLOWICK_LOCAL_BINDING "Shared libraries bind their own functions to themselves" ON)
if(MARLOWICK_LOCAL_BINDING)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
endif()
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--as-needed")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,--as-needed")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--as-needed")

# The libraries that only the suite's programs link (the forms runtime and
# its language library, the shell, the chart family's window and page
# libraries, the expression viewer) are linked into each program in Release:
# the dynamic loader then has fewer objects to map and relocate, and looks up
# Qt's and the C library's symbols without first searching ours. The layer's
# base, its Qt host and its windows stay shared libraries: the outside
# libraries that programs load by name (classledger, bellplot32) use them too,
# and one copy of their state (windows, answers, script) serves the process.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(_program_libraries_default STATIC)
else()
  set(_program_libraries_default SHARED)
endif()
set(MARLOWICK_PROGRAM_LIBRARY ${_program_libraries_default} CACHE STRING
    "How the libraries that only programs link are built: STATIC or SHARED")
set_property(CACHE MARLOWICK_PROGRAM_LIBRARY PROPERTY STRINGS STATIC SHARED)

# Precompiled headers: the standard and Qt headers most sources include
# (cmake/pch/common.h), and GoogleTest for the test programs (tests.h), are
# compiled once a build into two headers that every target reads instead of
# parsing them again in each of its compile batches (see
# marlowick_precompiled_headers()). -DMARLOWICK_PCH=OFF parses them as before.
# Debug builds only: with the standard headers read from a precompiled header,
# GCC 12 at -O2 no longer takes the headers' inlined string code as a system
# header's and reports its false overlaps and bounds (-Wrestrict,
# -Warray-bounds) as the suite's own, so warnings as errors would refuse
# correct code.
string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" "Debug" _pch_default)
option(MARLOWICK_PCH "Read the common headers from headers precompiled once a build" ${_pch_default})

# ccache when installed; its base folder is the source tree, so a fresh clone
# on the same machine hits the cache of an earlier build.
find_program(MARLOWICK_CCACHE ccache)
if(MARLOWICK_CCACHE)
  # A batch that reads a precompiled header is cached only with these
  # sloppinesses: the header's own macros and time macros are then taken as
  # they are, and a header made moments before the batch is read.
  set(_ccache_env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${_ccache_env} ${MARLOWICK_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${_ccache_env} ${MARLOWICK_CCACHE})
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

# The folder of the one stand-in of the enrolment library (target
# `ledger_standin`, shell/tests/standins/ledger.cpp), away from the real library.
set(MARLOWICK_LEDGER_STANDIN_DIR ${CMAKE_BINARY_DIR}/tests/ledger-standin)

# Environment every test runs in: offscreen windows, sanitizer reports fail the
# test, where the suite and the enrolment library's stand-in are.
set(MARLOWICK_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  ${MARLOWICK_SANITIZER_ENV}
  "MARLOWICK_SUITE=${CMAKE_BINARY_DIR}/suite"
  "LEDGER_STANDIN_DIR=${MARLOWICK_LEDGER_STANDIN_DIR}"
)

# The layout walks on an X server of their own run without the leak check:
# under a loaded machine LeakSanitizer's own exit check crashes there ("Tracer
# caught signal 11") after the run has passed. The same programs' offscreen walks and tests keep the leak check.
set(MARLOWICK_X_TEST_ENV ${MARLOWICK_TEST_ENV})
if(MARLOWICK_SANITIZE)
  list(APPEND MARLOWICK_X_TEST_ENV
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_odr_violation=0")
endif()

# marlowick_test(NAME SOURCES... LIBS libs... [ENV vars...] [LABELS labels...]
#                [DEFINITIONS defs...] [GROUP program] [SHARDS n])
# A GoogleTest program kept out of the program folder, registered with CTest.
# LABELS program marks a whole-program test: one that starts the real
# programs of the program folder and checks how they end; `make test` runs
# these against the Release build too. DEFINITIONS are compile definitions
# of the test's sources.
#
# A build that runs only the whole-program tests (the Release build of
# `make run` and `make test`) compiles no other test program: they make up a
# quarter of the tree and would be built only to be left unrun.
#
# GROUP joins the test to one test program shared with the other tests of
# the same GROUP: each test program costs a link and, in every compile batch,
# reading the standard, Qt and GoogleTest headers again, so tests of one
# library (with the same test main) are cheaper compiled together. The test
# keeps its name, labels and environment in CTest and runs only the tests its
# own SOURCES declare (a --gtest_filter of their full names, read from the
# sources at configure time), so `ctest -R NAME` and `-L LABEL` select it as
# before, and long tests of one program still run side by side. NAME is then
# a utility target that the shared program depends on: `add_dependencies(NAME
# ...)` still orders the programs the test starts before it. DEFINITIONS
# apply to the whole group's sources. The tests of a group are built in the
# same builds (all whole-program tests, or none). -DMARLOWICK_TEST_GROUPS=OFF
# builds each test as a program of its own again (to compare the two, or to
# find a test that passes only beside the others).
#
# SHARDS splits a long test into n CTest tests NAME.1 ... NAME.n, each running
# every n-th of its GoogleTest tests (GoogleTest's own sharding), so that one
# long test does not hold up the end of a parallel run alone; `ctest -R NAME`
# still selects them all. Only for a test that starts no copy of its own
# program (a child would inherit the shard and skip what it was started for).
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(_unit_tests_default OFF)
else()
  set(_unit_tests_default ON)
endif()
option(MARLOWICK_UNIT_TESTS "Build the test programs that are not whole-program tests" ${_unit_tests_default})

# A build whose only use is to run the programs and their whole-program tests
# (the Release build of `make run` and `make test`) builds by default only
# what those need: the suite's programs and what they load or show, the
# whole-program tests and what each depends on. The benchmarks, the layout
# and desktop walks' programs and the static libraries that only other test
# programs link stay targets that `cmake --build DIR --target NAME` builds
# (with what they need). See marlowick_programs_only() below.
option(MARLOWICK_PROGRAMS_ONLY "Build by default only the programs and the whole-program tests" OFF)

option(MARLOWICK_TEST_GROUPS "Build the tests of a GROUP as one test program" ON)

function(marlowick_test name)
  cmake_parse_arguments(T "" "GROUP;SHARDS" "SOURCES;LIBS;ENV;LABELS;DEFINITIONS" ${ARGN})
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  if(NOT MARLOWICK_TEST_GROUPS)
    set(T_GROUP "")
  endif()
  set(built ON)
  if(NOT MARLOWICK_UNIT_TESTS AND NOT "program" IN_LIST T_LABELS)
    set(built OFF)
  endif()
  if(T_GROUP)
    set(sources ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
    _marlowick_group_member(${name} ${T_GROUP} ${built} "${sources}" "${T_LIBS}")
    target_compile_definitions(${T_GROUP} PRIVATE ${T_DEFINITIONS})
    if(built)
      _marlowick_group_filter(filter ${name} ${sources})
      _marlowick_add_test(${name} "${T_ENV}" "${T_LABELS}" SHARDS ${T_SHARDS}
        $<TARGET_FILE:${T_GROUP}> "--gtest_filter=${filter}")
    endif()
    return()
  endif()
  if(NOT built)
    # Kept as a target that nothing builds, so that the settings its folder
    # gives it still apply; CTest does not list it.
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE ${T_DEFINITIONS})
    return()
  endif()
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  _marlowick_test_program(${name})
  target_compile_definitions(${name} PRIVATE ${T_DEFINITIONS})
  _marlowick_add_test(${name} "${T_ENV}" "${T_LABELS}" SHARDS ${T_SHARDS} ${name})
endfunction()

# marlowick_started_from_index(TEST [TARGETS...]): a whole-program test that
# starts its programs from the index program needs, beside TARGETS (the
# programs it starts and what only they load), what every module run takes:
# the index program and its pictures and font, the enrolment library, the
# outside libraries a module loads, the suite's pictures and the embedded
# class folder.
set(MARLOWICK_MODULE_RUNTIME launcher classledger zephver3 picvault32 pictiles calculator
    suite_pictures launcher_pictures launcher_font classroom_default_folder)
function(marlowick_started_from_index test)
  add_dependencies(${test} ${MARLOWICK_MODULE_RUNTIME} ${ARGN})
endfunction()

# marlowick_test_code(TARGET): a test program or a test kit. In Release its
# own code is compiled without optimisation: the whole-program tests test the
# optimised programs they start, and mostly wait for them, while their own
# code (GoogleTest's templates above all) takes 2.4 times as long to compile
# at -O2.
function(marlowick_test_code target)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Where every test program is built and finds the suite's libraries.
function(_marlowick_test_program target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${CMAKE_BINARY_DIR}/suite")
  marlowick_test_code(${target})
endfunction()

# _marlowick_add_test(NAME ENV LABELS [SHARDS n] COMMAND...)
function(_marlowick_add_test name env labels)
  set(command ${ARGN})
  set(shards 1)
  list(GET command 0 first)
  if(first STREQUAL "SHARDS")
    list(GET command 1 shards)
    list(REMOVE_AT command 0 1)
  endif()
  set(tests ${name})
  if(shards GREATER 1)
    set(tests)
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      math(EXPR number "${shard} + 1")
      list(APPEND tests ${name}.${number})
      add_test(NAME ${name}.${number} COMMAND ${command})
      set_tests_properties(${name}.${number} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${command})
  endif()
  foreach(test IN LISTS tests)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "${MARLOWICK_TEST_ENV};${env}")
    # A filter or a shard that selects nothing would pass without testing anything.
    set_tests_properties(${test} PROPERTIES TIMEOUT 300
      FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from")
    if(labels)
      set_tests_properties(${test} PROPERTIES LABELS "${labels}")
    endif()
    # Whole-program runs are the long tests (as the layout walks are): a run
    # without the timings of an earlier one (a clean clone in CI) starts them
    # first, so that the short ones fill the cores at the end instead of a
    # long one running alone.
    if("program" IN_LIST labels OR shards GREATER 1)
      set_tests_properties(${test} PROPERTIES COST 10)
    endif()
  endforeach()
endfunction()

# Adds the test NAME's sources and libraries to the shared program GROUP.
function(_marlowick_group_member name group built sources libs)
  if(NOT TARGET ${group})
    add_executable(${group})
    target_link_libraries(${group} PRIVATE GTest::gtest GTest::gtest_main)
    _marlowick_test_program(${group})
    set_property(TARGET ${group} PROPERTY MARLOWICK_GROUP_BUILT ${built})
    if(NOT built)
      set_property(TARGET ${group} PROPERTY EXCLUDE_FROM_ALL ON)
    endif()
  else()
    get_property(group_built TARGET ${group} PROPERTY MARLOWICK_GROUP_BUILT)
    if(NOT group_built STREQUAL built)
      message(FATAL_ERROR "test ${name}: the tests of group ${group} must all be whole-program tests or all not")
    endif()
  endif()
  # The sources of all the group's tests are compiled in the group's unity
  # batches, so the standard, Qt and GoogleTest headers are read once a batch
  # rather than once a test. The files of a group therefore share their
  # anonymous namespace and the using-directives at file scope of the files
  # before them: a test file whose helpers' names other tests use too keeps
  # them, and its using-directives, in a namespace named for the file
  # (`namespace exit_codes_test { ... }`).
  target_sources(${group} PRIVATE ${sources})
  target_link_libraries(${group} PRIVATE ${libs})
  add_custom_target(${name})
  add_dependencies(${group} ${name})
endfunction()

# The --gtest_filter of the tests that SOURCES declare: TEST and TEST_F by
# their full names, TEST_P by its name under every instantiation, and every
# test of a suite that the file instantiates (INSTANTIATE_TEST_SUITE_P).
function(_marlowick_group_filter out name)
  set(patterns)
  foreach(source IN LISTS ARGN)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    # A test added to the file changes the filter: configure again then.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(READ "${path}" text)
    set(text "\n${text}")
    if(text MATCHES "\n[ \t]*(TYPED_TEST|TYPED_TEST_P)\\(")
      message(FATAL_ERROR "test ${name}: ${source} declares typed tests, which a group cannot select by name")
    endif()
    set(word "[A-Za-z0-9_]+")
    set(gap "[ \t\r\n]*")
    string(REGEX MATCHALL "\n[ \t]*(TEST|TEST_F|TEST_P)\\(${gap}${word}${gap},${gap}${word}" found "${text}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "[ \t\r\n]" "" match "${match}")
      string(REGEX REPLACE "^(TEST|TEST_F|TEST_P)\\((${word}),(${word})$" "\\1;\\2;\\3" parts "${match}")
      list(GET parts 0 macro)
      list(GET parts 1 suite)
      list(GET parts 2 test)
      if(macro STREQUAL "TEST_P")
        list(APPEND patterns "*/${suite}.${test}/*")
      else()
        list(APPEND patterns "${suite}.${test}")
      endif()
    endforeach()
    # Walks declared in a library (TEST_P there) that the file instantiates.
    string(REGEX MATCHALL "\n[ \t]*INSTANTIATE_TEST_SUITE_P\\(${gap}${word}${gap},${gap}${word}" found "${text}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "[ \t\r\n]" "" match "${match}")
      string(REGEX REPLACE "^INSTANTIATE_TEST_SUITE_P\\((${word}),(${word})$" "\\1/\\2.*" match "${match}")
      list(APPEND patterns "${match}")
    endforeach()
  endforeach()
  if(NOT patterns)
    message(FATAL_ERROR "test ${name}: its sources declare no test")
  endif()
  list(JOIN patterns ":" filter)
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# marlowick_program(NAME SOURCES...): a program of the suite, built into the
# program folder, and its install entry: the suite's setup installs every
# program made this way in its group of programs (MARLOWICK_SUITE_PROGRAMS,
# in the order the folders are added), so a new tutor's program needs no
# line in the setup script.
function(marlowick_program name)
  add_executable(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MARLOWICK_SUITE_PROGRAMS ${name})
endfunction()

# marlowick_tool(TARGET): a program for instructors, tests or benchmarks that
# is not part of the installed suite: built into build/bin, finding the
# suite's libraries in build/suite.
function(marlowick_tool target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    BUILD_RPATH "${CMAKE_BINARY_DIR}/suite")
endfunction()

# marlowick_pictures(TARGET GENERATOR program OUTPUTS names... [ARGS args...]
#                    COMMENT text)
# Pictures drawn at build time into the program folder: the build runs the
# suite's drawing program GENERATOR offscreen (its leaks are not reported:
# it only draws and ends) with the program folder and ARGS, which writes the
# files OUTPUTS there; TARGET, built by default, stands for them, so a
# program that shows them depends on TARGET.
function(marlowick_pictures target)
  cmake_parse_arguments(P "" "GENERATOR;COMMENT" "OUTPUTS;ARGS" ${ARGN})
  if(NOT P_GENERATOR OR NOT P_OUTPUTS)
    message(FATAL_ERROR "marlowick_pictures(${target}): GENERATOR and OUTPUTS are required")
  endif()
  list(TRANSFORM P_OUTPUTS PREPEND ${MARLOWICK_SUITE_DIR}/ OUTPUT_VARIABLE files)
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${P_GENERATOR}> ${MARLOWICK_SUITE_DIR} ${P_ARGS}
    DEPENDS ${P_GENERATOR}
    COMMENT "${P_COMMENT}")
  add_custom_target(${target} ALL DEPENDS ${files})
endfunction()

# Sets OUT to every target that the folders of the suite define.
function(_marlowick_all_targets out)
  set(all)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# marlowick_embed_leak_rules(): in a sanitizer build, every executable carries
# the rules of cmake/lsan.supp as LeakSanitizer's built-in suppressions, so a
# program started by hand (without the options above, e.g. under a real
# display, where the session bus leaks a buffer) judges leaks as the tests do.
# Call it once every folder has been added.
function(marlowick_embed_leak_rules)
  if(NOT MARLOWICK_SANITIZE)
    return()
  endif()
  set(rules_file ${CMAKE_SOURCE_DIR}/cmake/lsan.supp)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rules_file})
  file(READ ${rules_file} rules)
  set(source ${CMAKE_BINARY_DIR}/generated/lsan_rules.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT
"// Written by CMake from cmake/lsan.supp: LeakSanitizer reads these rules at start.
extern \"C\" const char* __lsan_default_suppressions() {
  return R\"rules(@rules@)rules\";
}
")
  add_library(marlowick_lsan_rules OBJECT ${source})
  _marlowick_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:marlowick_lsan_rules>)
    endif()
  endforeach()
endfunction()

# marlowick_programs_only(FOLDERS folders...): with MARLOWICK_PROGRAMS_ONLY on,
# takes out of the default build every static and object library (a target
# built by default that links one still builds it first) and every target of
# FOLDERS (the folders of programs for developers: benchmarks, walks), so that
# what is built is what a target built by default needs. Call it once every
# folder has been added.
function(marlowick_programs_only)
  cmake_parse_arguments(P "" "" "FOLDERS" ${ARGN})
  if(NOT MARLOWICK_PROGRAMS_ONLY)
    return()
  endif()
  set(developer_dirs)
  foreach(folder IN LISTS P_FOLDERS)
    list(APPEND developer_dirs ${CMAKE_SOURCE_DIR}/${folder})
  endforeach()
  _marlowick_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY" OR dir IN_LIST developer_dirs)
      set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()

# marlowick_precompiled_headers(): with MARLOWICK_PCH on, every target of the
# suite that compiles C++ reads its common headers precompiled: the standard
# headers (cmake/pch/standard.h), Qt's (qt.h) for a target that uses Qt, and
# GoogleTest (tests.h) for a test program (one that links it itself). GCC
# uses a precompiled header only in a batch compiled as the header was (as
# position independent code of a library or of an executable alike) and
# with the macros defined when it was made defined alike. So each kind of
# header is made by a target of its own (marlowick_pch_KIND) with no macro of
# its own beyond GoogleTest's and Qt's QT_NO_DEBUG: Qt's headers are found
# through Qt's include folders alone, since its users' QT_..._LIB macros
# appear in none of them.
# A target with compile options or a visibility of its own parses its headers
# as before. Call it once every folder has been added.
function(marlowick_precompiled_headers)
  if(NOT MARLOWICK_PCH)
    return()
  endif()
  get_directory_property(common_options DIRECTORY ${CMAKE_SOURCE_DIR} COMPILE_OPTIONS)
  _marlowick_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(NOT "${options}" STREQUAL "${common_options}" OR visibility)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT sources MATCHES "\\.(cpp|cxx|cc)(;|$)")
      continue()
    endif()
    set(kind standard)
    _marlowick_uses_qt(qt ${target})
    if(qt)
      string(APPEND kind _qt)
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if("GTest::gtest" IN_LIST libs)
      string(APPEND kind _tests)
    endif()
    # Qt's targets make every user position independent (-fPIC), so only
    # the executables that do not use Qt compile otherwise (-fPIE).
    if(type STREQUAL "EXECUTABLE" AND NOT qt)
      string(APPEND kind _program)
    endif()
    _marlowick_pch_target(${kind})
    target_precompile_headers(${target} REUSE_FROM marlowick_pch_${kind})
  endforeach()
endfunction()

# The target that makes the precompiled header of KIND (standard[_qt][_tests][_program]).
function(_marlowick_pch_target kind)
  set(target marlowick_pch_${kind})
  if(TARGET ${target})
    return()
  endif()
  set(pch_dir ${CMAKE_SOURCE_DIR}/cmake/pch)
  add_library(${target} OBJECT ${pch_dir}/empty.cpp)
  set(headers ${pch_dir}/standard.h)
  if(kind MATCHES "_qt")
    target_include_directories(${target} SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>)
    # The one macro of Qt's own that its headers read, which Qt's targets
    # give every user outside Debug.
    target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    list(APPEND headers ${pch_dir}/qt.h)
  endif()
  if(kind MATCHES "_tests")
    target_link_libraries(${target} PRIVATE GTest::gtest)
    list(APPEND headers ${pch_dir}/tests.h)
  endif()
  if(kind MATCHES "_program")
    # Compiled as an executable's sources are.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Sets OUT to whether TARGET compiles with Qt's headers: whether a library it
# links, or one that such a library passes on to its users, is Qt's.
function(_marlowick_uses_qt out target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(result OFF)
  foreach(lib IN LISTS libs)
    _marlowick_passes_qt(passes "${lib}")
    if(passes)
      set(result ON)
      break()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Sets OUT to whether LIB gives Qt's headers to the targets that link it: it
# is Qt's, or passes on a library that does (a static library's own links,
# $<LINK_ONLY:...>, pass on no headers).
function(_marlowick_passes_qt out lib)
  set(result OFF)
  if(lib MATCHES "^Qt6::")
    set(result ON)
  elseif(TARGET "${lib}")
    get_property(known GLOBAL PROPERTY MARLOWICK_PASSES_QT_${lib} SET)
    if(known)
      get_property(result GLOBAL PROPERTY MARLOWICK_PASSES_QT_${lib})
    else()
      # Marked first, so that a cycle of libraries ends.
      set_property(GLOBAL PROPERTY MARLOWICK_PASSES_QT_${lib} OFF)
      get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
      foreach(next IN LISTS interface)
        _marlowick_passes_qt(passes "${next}")
        if(passes)
          set(result ON)
          break()
        endif()
      endforeach()
      set_property(GLOBAL PROPERTY MARLOWICK_PASSES_QT_${lib} ${result})
    endif()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
