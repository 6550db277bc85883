# The layer check on small trees: each row of `breaks` is a tree of one file
# (and the empty files it names) that breaks one rule, and the check must
# fail on that file alone, with that rule's reason; the tree of `allowed`
# holds arrows the rules let through, and the check must pass it. The real
# tree is checked by layers_include_check.
#
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake

# case | the file written | its text | the reason | further empty files
set(breaks
  "base-up | platform/base/a.h | #include \"platform/gui/b.h\" | platform/base includes only itself | platform/gui/b.h"
  "gui-up | platform/gui/a.h | #include \"platform/forms/b.h\" | platform/gui includes only platform/base and itself | platform/forms/b.h"
  "layer-up | platform/forms/a.h | #include \"shell/b.h\" | the layer includes nothing of the suite | shell/b.h"
  "subsystem-program | shell/a.cpp | #include \"launcher/b.h\" | a subsystem includes no program | launcher/b.h"
  "tool-outside-tests | setup/core/a.cpp | #include \"tools/classroom/b.h\" | a subsystem includes no program | tools/classroom/b.h"
  "enrolment-bound | tutors/bomplanner/core/a.cpp | #include \"enrolment/b.h\" | only the enrolment library's own code includes enrolment/ | enrolment/b.h"
  "enrolment-alone | enrolment/a.cpp | #include \"shell/b.h\" | the enrolment library includes no other subsystem | shell/b.h"
  "shell-family | shell/a.h | #include \"tutors/network/b.h\" | the shell includes no family library or tutor | tutors/network/b.h"
  "shell-lesson | exprview/a.h | #include \"lessons/inventory/engine/b.h\" | the shell includes no family library or tutor | lessons/inventory/engine/b.h"
  "family-tutor | tutors/network/a.h | #include \"tutors/threepoint/engine/b.h\" | a family library includes none of its tutors | tutors/threepoint/engine/b.h"
  "family-nested-tutor | tutors/controlchart/engine/a.h | #include \"tutors/controlchart/sigma/b.h\" | a family library includes none of its tutors | tutors/controlchart/sigma/b.h"
  "tutor-setup | tutors/payoff/a.h | #include \"setup/core/b.h\" | a family library or tutor includes no other subsystem | setup/core/b.h"
  "tutor-tutor | tutors/threepoint/engine/a.h | #include \"tutors/pathanalysis/engine/b.h\" | a tutor includes no other tutor | tutors/pathanalysis/engine/b.h"
  "tutor-tutor-test | tutors/reliability/tests/a_test.cpp | #include \"tutors/learningcurves/engine/b.h\" | a tutor includes no other tutor | tutors/learningcurves/engine/b.h"
  "lesson-lesson | lessons/optimize/optimize1/a.cpp | #include \"lessons/inventory/engine/b.h\" | a tutor includes no other tutor | lessons/inventory/engine/b.h"
  "tutor-other-family | tutors/bomplanner/ui/a.cpp | #include \"tutors/controlchart/pages/b.h\" | a tutor includes no family library but its own | tutors/controlchart/pages/b.h"
  "content-ui | tutors/pathanalysis/content/a.cpp | #include \"tutors/pathanalysis/ui/b.h\" | a part includes none of the parts above it | tutors/pathanalysis/ui/b.h"
  "demo-ui | tutors/threepoint/demo/a.cpp | #include \"tutors/threepoint/ui/b.h\" | a part includes none of the parts above it | tutors/threepoint/ui/b.h"
  "engine-content | tutors/bomplanner/core/a.h | #include \"tutors/bomplanner/content/b.h\" | a part includes none of the parts above it | tutors/bomplanner/content/b.h"
  "setup-core-actions | setup/core/a.h | #include \"setup/actions/b.h\" | a part includes none of the parts above it | setup/actions/b.h"
  "source-parent | tutors/threepoint/ui/CMakeLists.txt | add_library(threepoint_ui STATIC a.cpp ../demo/b.cpp) | a target compiles only its own folder's sources | tutors/threepoint/ui/a.cpp tutors/threepoint/demo/b.cpp"
  "source-from-root | tutors/controlchart/sigma/tests/CMakeLists.txt | add_executable(t a.cpp \${CMAKE_SOURCE_DIR}/tutors/controlchart/engine/tests/b.cpp) | a target compiles only its own folder's sources | tutors/controlchart/engine/tests/b.cpp"
  "source-subfolder | tutors/taskstations/CMakeLists.txt | add_library(t STATIC content/b.cpp) | a target compiles only its own folder's sources | tutors/taskstations/content/CMakeLists.txt tutors/taskstations/content/b.cpp"
  "sources-to-parent | tutors/pathanalysis/content/CMakeLists.txt | target_sources(pathanalysis_ui PRIVATE b.cpp) | a folder adds sources only to its own targets | tutors/pathanalysis/content/b.cpp")

# file | its text, all in one tree the check must pass.
set(allowed
  "tutors/controlchart/sigma/a.cpp | #include \"tutors/controlchart/engine/b.h\""
  "tutors/threepoint/ui/a.cpp | #include \"tutors/network/b.h\""
  "tutors/threepoint/ui/c.cpp | #include \"tutors/threepoint/demo/b.h\""
  "tutors/threepoint/content/a.cpp | #include \"tutors/threepoint/ztable/b.h\""
  "tutors/pathanalysis/content/tests/a_test.cpp | #include \"tutors/pathanalysis/ui/b.h\""
  "lessons/decisiontree/branchdraw/a.cpp | #include \"lessons/decisiontree/b.h\""
  "lessons/decisiontree/branchsolve/a.cpp | #include \"lessons/shell/b.h\""
  "tutors/bomplanner/ui/a.cpp | #include \"exprview/b.h\""
  "setup/tests/a_test.cpp | #include \"tools/classroom/b.h\""
  "setup/ui/a.cpp | #include \"setup/core/b.h\""
  "launcher/tests/a_test.cpp | #include \"tutors/threepoint/ui/b.h\""
  "tools/classroom/a.cpp | #include \"enrolment/b.h\""
  "enrolment/tests/a_test.cpp | #include \"tools/classroom/b.h\""
  "shell/a.cpp | #include \"platform/forms/b.h\""
  "platform/gui/a.cpp | #include \"platform/base/b.h\""
  "tutors/pathanalysis/CMakeLists.txt | add_library(p STATIC engine/a.cpp \${CMAKE_CURRENT_SOURCE_DIR}/ui/b.cpp \${CMAKE_CURRENT_BINARY_DIR}/made.cpp)\ntarget_sources(p PRIVATE main.cpp)")

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CHECK and WORK must be set")
endif()
file(REMOVE_RECURSE ${WORK})

# Writes the row's file (its text with \n as line breaks) and its empty files.
function(write_tree root file text extras)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${root}/${file} "${text}\n")
  string(REPLACE " " ";" extras "${extras}")
  foreach(extra IN LISTS extras)
    if(NOT EXISTS ${root}/${extra})
      file(WRITE ${root}/${extra} "")
    endif()
  endforeach()
endfunction()

function(run_check root out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${CHECK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # The check's messages wrap long lines: read them as one line.
  string(REGEX REPLACE "[ \t]*\n[ \t]*" " " output "${output}")
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${output}" PARENT_SCOPE)
endfunction()

set(failed 0)
foreach(row IN LISTS breaks)
  string(REPLACE " | " ";" columns "${row}")
  list(POP_FRONT columns name file text reason extras)
  write_tree(${WORK}/${name} "${file}" "${text}" "${extras}")
  run_check(${WORK}/${name} rc output)
  string(FIND "${output}" "${file} " names_file)
  string(FIND "${output}" ": ${reason}" gives_reason)
  string(FIND "${output}" " 1 arrow(s) point" one_fault)
  if(rc EQUAL 0 OR names_file EQUAL -1 OR gives_reason EQUAL -1 OR one_fault EQUAL -1)
    message(SEND_ERROR "${name}: expected one fault of ${file}: ${reason}\ngot (${rc}): ${output}")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()

foreach(row IN LISTS allowed)
  string(REPLACE " | " ";" columns "${row}")
  list(POP_FRONT columns file text)
  string(REGEX MATCH "\"[^\"]+\"" header "${text}")
  string(REPLACE "\"" "" header "${header}")
  write_tree(${WORK}/allowed "${file}" "${text}" "${header}")
endforeach()
run_check(${WORK}/allowed rc output)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "allowed arrows refused: ${output}")
  math(EXPR failed "${failed} + 1")
endif()

if(failed GREATER 0)
  message(FATAL_ERROR "${failed} case(s) of the layer check failed")
endif()
list(LENGTH breaks count)
message(STATUS "the layer check refuses each of ${count} breaks and passes the allowed arrows")
