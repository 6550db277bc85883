# Fails when an include of the suite's own headers points up the layers:
# programs (launcher, tools, bench) may include everything; subsystems
# (enrolment, shell, tutors, ...) the layer and subsystems, never a program;
# the layer (platform/) nothing of the suite, its base nothing above it and
# its Qt host only the base. Within the subsystems, nothing but the enrolment
# library's own programs and tools includes enrolment/ (every other program
# binds the library at run time), the enrolment library includes no other
# subsystem, and the shell no tutor family.
#
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(program_folders launcher tools bench)

# The top-level folder of a path relative to the tree, and the layer's part.
function(folder_of relative out_top out_part)
  string(REGEX MATCH "^[^/]+" top "${relative}")
  set(part "")
  if(top STREQUAL "platform")
    string(REGEX MATCH "^platform/[^/]+" part "${relative}")
  endif()
  set(${out_top} "${top}" PARENT_SCOPE)
  set(${out_part} "${part}" PARENT_SCOPE)
endfunction()

# Why FILE may not include TARGET (both relative to the tree), or "".
function(check_include file target out)
  set(reason "")
  folder_of("${file}" from from_part)
  folder_of("${target}" to to_part)
  list(FIND program_folders "${from}" from_program)
  list(FIND program_folders "${to}" to_program)
  string(FIND "${file}" "/tests/" in_tests)
  if(from STREQUAL "platform")
    if(NOT to STREQUAL "platform")
      set(reason "the layer includes nothing of the suite")
    elseif(from_part STREQUAL "platform/base" AND NOT to_part STREQUAL "platform/base")
      set(reason "platform/base includes only itself")
    elseif(from_part STREQUAL "platform/gui" AND NOT to_part MATCHES "^platform/(base|gui)$")
      set(reason "platform/gui includes only platform/base and itself")
    endif()
  elseif(from_program EQUAL -1)
    # A subsystem. Its tests may use the test tools (the class-record writer).
    if(NOT to_program EQUAL -1 AND NOT (to STREQUAL "tools" AND NOT in_tests EQUAL -1))
      set(reason "a subsystem includes no program")
    elseif(to STREQUAL "enrolment" AND NOT from STREQUAL "enrolment")
      set(reason "only the enrolment library's own code includes enrolment/")
    elseif(from STREQUAL "enrolment" AND NOT to MATCHES "^(enrolment|platform|tools)$")
      set(reason "the enrolment library includes no other subsystem")
    elseif(from STREQUAL "shell" AND to STREQUAL "tutors")
      set(reason "the shell includes no tutor family")
    endif()
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

# Every source folder of the tree: not hidden, not a build folder.
file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(sources)
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${top} OR top MATCHES "^\\." OR EXISTS ${SOURCE_DIR}/${top}/CMakeCache.txt
     OR top MATCHES "^build")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.hpp)
  list(APPEND sources ${found})
endforeach()

set(faults 0)
foreach(file IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    # Only paths from the tree's root name a folder of the suite.
    if(NOT target MATCHES "/" OR NOT EXISTS ${SOURCE_DIR}/${target})
      continue()
    endif()
    check_include("${file}" "${target}" reason)
    if(reason)
      message(SEND_ERROR "${file} includes \"${target}\": ${reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up the layers")
endif()
message(STATUS "${count} files: every include points down the layers")
