# The layer check on small trees: each row of `breaks` is a tree of one file
# (with the empty files it names, and the files of `more_files` for its case)
# that breaks one rule, and the check must fail on that file alone, with that
# rule's reason; the tree of `allowed` holds arrows the rules let through, and
# the check must pass it. The real tree is checked by layers_include_check.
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
  "shell-family | shell/a.h | #include \"tutors/network/lib/b.h\" | the shell includes no family library or tutor | tutors/network/lib/b.h"
  "shell-lesson | exprview/a.h | #include \"lessons/invent/engine/b.h\" | the shell includes no family library or tutor | lessons/invent/engine/b.h"
  "family-tutor | tutors/network/lib/a.h | #include \"tutors/network/threepoint/engine/b.h\" | a family library includes none of its tutors | tutors/network/threepoint/engine/b.h"
  "family-nested-tutor | tutors/controlchart/lib/engine/a.h | #include \"tutors/controlchart/sigmachart/b.h\" | a family library includes none of its tutors | tutors/controlchart/sigmachart/b.h"
  "tutor-setup | tutors/payoff/lib/a.h | #include \"setup/core/b.h\" | a family library or tutor includes no other subsystem | setup/core/b.h"
  "tutor-tutor | tutors/network/threepoint/engine/a.h | #include \"tutors/network/pathanalysis/engine/b.h\" | a tutor includes no other tutor | tutors/network/pathanalysis/engine/b.h tutors/network/lib/c.h"
  "tutor-tutor-test | tutors/reliable/tests/a_test.cpp | #include \"tutors/learnrate/engine/b.h\" | a tutor includes no other tutor | tutors/learnrate/engine/b.h"
  "lesson-lesson | lessons/optimize/optimize1/a.cpp | #include \"lessons/invent/engine/b.h\" | a tutor includes no other tutor | lessons/invent/engine/b.h lessons/optimize/lib/c.h lessons/lib/c.h"
  "family-family | tutors/network/lib/a.h | #include \"tutors/payoff/lib/b.h\" | a family library includes no family library but those of the families around it | tutors/payoff/lib/b.h"
  "tutor-other-family | tutors/bomplanner/ui/a.cpp | #include \"tutors/controlchart/lib/pages/b.h\" | a tutor includes no family library but its own | tutors/controlchart/lib/pages/b.h"
  "content-ui | tutors/network/pathanalysis/content/a.cpp | #include \"tutors/network/pathanalysis/ui/b.h\" | a part includes none of the parts above it | tutors/network/pathanalysis/ui/b.h tutors/network/lib/c.h"
  "demo-ui | tutors/network/threepoint/demo/a.cpp | #include \"tutors/network/threepoint/ui/b.h\" | a part includes none of the parts above it | tutors/network/threepoint/ui/b.h tutors/network/lib/c.h"
  "engine-content | tutors/bomplanner/core/a.h | #include \"tutors/bomplanner/content/b.h\" | a part includes none of the parts above it | tutors/bomplanner/content/b.h"
  "setup-core-actions | setup/core/a.h | #include \"setup/actions/b.h\" | a part includes none of the parts above it | setup/actions/b.h"
  "shell-frame-forms | shell/frame/a.cpp | #include \"shell/forms/b.h\" | a part includes none of the parts above it | shell/forms/b.h"
  "shell-pages-session | shell/pages/a.h | #include \"shell/session/b.h\" | a part includes none of the parts above it | shell/session/b.h"
  "source-parent | tutors/network/threepoint/ui/CMakeLists.txt | add_library(threepoint_ui STATIC a.cpp ../demo/b.cpp) | a target compiles only its own folder's sources | tutors/network/threepoint/ui/a.cpp tutors/network/threepoint/demo/b.cpp"
  "source-from-root | tutors/controlchart/sigmachart/tests/CMakeLists.txt | add_executable(t a.cpp \${CMAKE_SOURCE_DIR}/tutors/controlchart/lib/engine/tests/b.cpp) | a target compiles only its own folder's sources | tutors/controlchart/lib/engine/tests/b.cpp"
  "source-subfolder | tutors/network/taskstations/CMakeLists.txt | add_library(t STATIC content/b.cpp) | a target compiles only its own folder's sources | tutors/network/taskstations/content/CMakeLists.txt tutors/network/taskstations/content/b.cpp"
  "sources-to-parent | tutors/network/pathanalysis/content/CMakeLists.txt | target_sources(pathanalysis_ui PRIVATE b.cpp) | a folder adds sources only to its own targets | tutors/network/pathanalysis/content/b.cpp"
  "loose-file | tutors/network/a.cpp | // beside the library | a family's folder holds only its library (lib/) and its tutors' folders | tutors/network/lib/b.h"
  "loose-list | tutors/controlchart/CMakeLists.txt | add_subdirectory(lib) | a family's folder holds only its library (lib/) and its tutors' folders | tutors/controlchart/lib/CMakeLists.txt"
  "unlisted | CMakeLists.txt | set(MARLOWICK_TUTORS) | every tutor's folder is a line of the list of tutors | tutors/learnrate/main.cpp"
  "unknown | CMakeLists.txt | set(MARLOWICK_TUTORS tutors/network/lib) | each line of the list of tutors is a tutor's folder | tutors/network/lib/b.h"
  "unnamed | tutors/reliable/CMakeLists.txt | marlowick_program(reliability main.cpp)\nmarlowick_test(reliable_program_test SOURCES tests/a_test.cpp LABELS program) | a tutor's folder is named as its program, which its build file makes | tutors/reliable/main.cpp tutors/reliable/tests/a_test.cpp"
  "untested | tutors/reliable/CMakeLists.txt | marlowick_program(reliable main.cpp) | a tutor's folder holds its whole-program test | tutors/reliable/main.cpp"
  "relative-include | tutors/network/pathanalysis/engine/a.cpp | #include \"../ui/tutor_app.h\" | an include names its header by its path from the tree's root | tutors/network/pathanalysis/ui/tutor_app.h"
  "bare-include | shell/a.cpp | #include \"b.h\" | an include names its header by its path from the tree's root | shell/b.h"
  "tutor-links-tutor | tutors/network/pathanalysis/CMakeLists.txt | add_library(pathanalysis_engine STATIC engine/a.cpp)\ntarget_link_libraries(pathanalysis_engine PRIVATE netdiagram_engine) | a target links only the libraries its folder may include | tutors/network/pathanalysis/engine/a.cpp tutors/network/lib/c.h"
  "test-links-tutor | tutors/reliable/CMakeLists.txt | marlowick_test(reliable_test SOURCES tests/a_test.cpp LIBS learnrate_engine GROUP g) | a target links only the libraries its folder may include | tutors/reliable/tests/a_test.cpp"
  "shell-links-family | shell/CMakeLists.txt | add_library(shell_core STATIC a.cpp)\ntarget_link_libraries(shell_core PUBLIC chart_engine) | a target links only the libraries its folder may include | shell/a.cpp")

# case | a further file of the case's tree | its text.
set(more_files
  "unnamed | CMakeLists.txt | set(MARLOWICK_TUTORS tutors/reliable)"
  "untested | CMakeLists.txt | set(MARLOWICK_TUTORS tutors/reliable)"
  "tutor-links-tutor | tutors/network/netdiagram/CMakeLists.txt | add_library(netdiagram_engine STATIC engine/a.cpp)"
  "test-links-tutor | tutors/learnrate/CMakeLists.txt | add_library(learnrate_engine STATIC engine/a.cpp)"
  "shell-links-family | tutors/controlchart/lib/CMakeLists.txt | add_library(chart_engine STATIC engine/a.cpp)")

# file | its text, all in one tree the check must pass.
set(allowed
  "tutors/controlchart/sigmachart/a.cpp | #include \"tutors/controlchart/lib/engine/b.h\""
  "tutors/network/threepoint/ui/a.cpp | #include \"tutors/network/lib/b.h\""
  "tutors/network/threepoint/ui/c.cpp | #include \"tutors/network/threepoint/demo/b.h\""
  "tutors/network/threepoint/content/a.cpp | #include \"tutors/network/threepoint/ztable/b.h\""
  "tutors/network/pathanalysis/content/tests/a_test.cpp | #include \"tutors/network/pathanalysis/ui/b.h\""
  "lessons/decisiontree/branchdraw/a.cpp | #include \"lessons/decisiontree/lib/b.h\""
  "lessons/decisiontree/branchsolve/a.cpp | #include \"lessons/lib/b.h\""
  "lessons/decisiontree/lib/a.cpp | #include \"lessons/lib/b.h\""
  "lessons/invent/tests/a_test.cpp | #include \"tools/programkit/b.h\""
  "tutors/bomplanner/ui/a.cpp | #include \"exprview/b.h\""
  "setup/tests/a_test.cpp | #include \"tools/classroom/b.h\""
  "setup/ui/a.cpp | #include \"setup/core/b.h\""
  "launcher/tests/a_test.cpp | #include \"tutors/network/threepoint/ui/b.h\""
  "tools/classroom/a.cpp | #include \"enrolment/b.h\""
  "enrolment/tests/a_test.cpp | #include \"tools/classroom/b.h\""
  "shell/a.cpp | #include \"platform/forms/b.h\""
  "shell/session/a.cpp | #include \"shell/forms/b.h\""
  "shell/forms/a.cpp | #include \"shell/frame/b.h\""
  "shell/tests/a_test.cpp | #include \"shell/session/b.h\""
  "platform/gui/a.cpp | #include \"platform/base/b.h\""
  "tutors/network/lib/CMakeLists.txt | add_library(network_core STATIC a.cpp)"
  "tools/programkit/CMakeLists.txt | add_library(program_testkit STATIC a.cpp)"
  "tutors/network/threepoint/CMakeLists.txt | add_library(threepoint_engine STATIC engine/a.cpp)\ntarget_link_libraries(threepoint_engine PUBLIC network_core)\nmarlowick_test(threepoint_program_test SOURCES tests/a_test.cpp LIBS program_testkit threepoint_engine LABELS program)"
  "tutors/network/pathanalysis/CMakeLists.txt | add_library(p STATIC engine/a.cpp \${CMAKE_CURRENT_SOURCE_DIR}/ui/b.cpp \${CMAKE_CURRENT_BINARY_DIR}/made.cpp)\ntarget_sources(p PRIVATE main.cpp)")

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
  foreach(more IN LISTS more_files)
    string(REPLACE " | " ";" more "${more}")
    list(POP_FRONT more more_name more_file more_text)
    if(more_name STREQUAL name)
      write_tree(${WORK}/${name} "${more_file}" "${more_text}" "")
    endif()
  endforeach()
  run_check(${WORK}/${name} rc output)
  string(FIND "${output}" "${file} " names_file)
  string(FIND "${output}" ": ${reason}" gives_reason)
  string(FIND "${output}" " 1 fault(s) of" one_fault)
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
