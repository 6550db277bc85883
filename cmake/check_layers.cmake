# The layer check: fails when a file includes, or a folder's targets compile,
# what the file's place in the suite may not use, and when a tutor is not in
# its place (its folder in the list of tutors, named as its program, holding
# its whole-program test; nothing lying loose in a family's folder).
#
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
#
# The suite stands on floors, lowest first: the layer (platform/); the
# enrolment library and the shell (with exprview); the family libraries; the
# tutors, lessons and setup; the programs beside them (launcher, tools,
# bench), which may use everything. Arrows (an include of a header by its
# path from the tree's root, a source in a target) point down or stay in
# their own folder. The tables below (the folders, the list of tutors, the
# part orders, the rules) are the whole rule.

# What each folder is: its kind. A path belongs to the longest folder of the
# table that holds it. Below a folder of families (tutors/, lessons/) the
# layout tells the kind: a folder F with a lib/ folder is a family's folder,
# F/lib its family library and every other folder F/X a tutor of that family
# (and of the families whose folders hold F); a folder X right below the
# folder of families that has no lib/ is a tutor of the family of the folder
# of families itself (lessons/lib, the lesson shell) or, without one, of no
# family. A family's folder holds nothing else. Any other top-level folder is
# a subsystem of its own.
set(units
  # folder                            kind
  "platform/base                      base"
  "platform/gui                       gui"
  "platform                           layer"
  "enrolment                          enrolment"
  "shell                              shell"
  "exprview                           shell"
  "launcher                           program"
  "tools                              program"
  "bench                              program"
  "tutors                             families"
  "lessons                            families"
  "setup                              subsystem")

# The list of tutors: the root CMakeLists.txt's MARLOWICK_TUTORS, one tutor's
# folder a line. Every tutor's folder is in it and named as the program it
# makes (marlowick_program), and holds its whole-program test (a test with
# LABELS program). A tree without a root CMakeLists.txt has no list, and
# these rules are not tried.
set(list_variable MARLOWICK_TUTORS)

# The parts of a tutor, a program or the shell (their first-level folders)
# stack, lowest first: a part includes none of those above it in a row. Tests
# (files below a tests/ folder) sit above every part. The shell's floors: its
# frame (start-up, state, scaling, instance, log), the statistics over it, the
# pages, its forms, and the session (engine, commands, definition, the tutor's
# start and script verbs) on top.
set(part_orders
  "engine content demo ui"
  "core content demo ui"
  "core actions script ui"
  "frame stats pages forms session")

# The rules, tried in order: the first row that matches an include is its
# fault. FROM and TO are the kinds of the including file's folder and of the
# included header's; WHEN narrows the row:
#   always         every such include
#   no-test-tool   unless a test includes the test tools (tools/)
#   other          TO's folder is another tutor than FROM's own
#   not-own        TO is another unit than FROM and none of FROM's families
#   part-up        the same tutor, program or shell, TO's part above FROM's
#   elsewhere      (a folder's CMakeLists.txt) a source outside the folder or
#                  in a subfolder with a CMakeLists.txt of its own, or sources
#                  added to a target that another folder makes; (a file) one
#                  that lies in a family's folder itself
#   relative       (a file) an include by a path relative to the including
#                  file (a "./" or "../" step, or a bare name of a header
#                  beside it), which would hide the arrow from this check
#   linked         (a folder's CMakeLists.txt) a library of the tree that one
#                  of its targets links, tried as an include of a header in
#                  the folder that makes the library
#   missing        (the list of tutors) a tutor's folder not in it, a line
#                  that is no tutor's folder, a listed tutor's folder whose
#                  build file makes no program of its name or none of whose
#                  build files adds a whole-program test
set(rules
  # from                                          to                                                  when          reason
  "base                                           gui layer                                           always        platform/base includes only itself"
  "gui                                            layer                                               always        platform/gui includes only platform/base and itself"
  "base gui layer                                 enrolment shell family tutor subsystem program      always        the layer includes nothing of the suite"
  "enrolment shell family tutor subsystem         program                                             no-test-tool  a subsystem includes no program"
  "shell family tutor subsystem                   enrolment                                           always        only the enrolment library's own code includes enrolment/"
  "enrolment                                      shell family tutor subsystem                        always        the enrolment library includes no other subsystem"
  "shell                                          family tutor                                        always        the shell includes no family library or tutor"
  "family                                         tutor                                               always        a family library includes none of its tutors"
  "family tutor                                   subsystem                                           always        a family library or tutor includes no other subsystem"
  "tutor                                          tutor                                               other         a tutor includes no other tutor"
  "tutor                                          family                                              not-own       a tutor includes no family library but its own"
  "family                                         family                                              not-own       a family library includes no family library but those of the families around it"
  "shell tutor subsystem                          shell tutor subsystem                               part-up       a part includes none of the parts above it"
  "folder                                         relative                                            relative      an include names its header by its path from the tree's root"
  "folder                                         source                                              elsewhere     a target compiles only its own folder's sources"
  "folder                                         target                                              elsewhere     a folder adds sources only to its own targets"
  "folder                                         loose                                               elsewhere     a family's folder holds only its library (lib/) and its tutors' folders"
  "folder                                         linked                                              linked        a target links only the libraries its folder may include"
  "list                                           unlisted                                            missing       every tutor's folder is a line of the list of tutors"
  "list                                           unknown                                             missing       each line of the list of tutors is a tutor's folder"
  "list                                           unnamed                                             missing       a tutor's folder is named as its program, which its build file makes"
  "list                                           untested                                            missing       a tutor's folder holds its whole-program test")

cmake_policy(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The table's rows as lists: unit_folders, and per folder unit_kind_<folder>
# (and unit_families_<folder>, the family libraries a unit may include,
# nearest first, once the layout has told them).
set(unit_folders)
foreach(row IN LISTS units)
  string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
  list(POP_FRONT fields folder kind)
  list(APPEND unit_folders ${folder})
  set(unit_kind_${folder} ${kind})
  set(unit_families_${folder} "")
endforeach()

# A rule row's columns (two blanks or more apart): FROM, TO, WHEN, REASON.
set(rule_count 0)
foreach(row IN LISTS rules)
  string(REGEX REPLACE "[ \t][ \t]+" ";" columns "${row}")
  list(POP_FRONT columns from to when)
  string(REPLACE " " ";" rule_from_${rule_count} "${from}")
  string(REPLACE " " ";" rule_to_${rule_count} "${to}")
  set(rule_when_${rule_count} ${when})
  list(JOIN columns "  " rule_reason_${rule_count})
  math(EXPR rule_count "${rule_count} + 1")
endforeach()
math(EXPR last_rule "${rule_count} - 1")

# The reason of the rule row whose TO is this word (the folder rows).
function(reason_for to_word out)
  foreach(i RANGE ${last_rule})
    if(rule_to_${i} STREQUAL "${to_word}")
      set(${out} "${rule_reason_${i}}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no rule for ${to_word}")
endfunction()

# The unit of a folder below a folder of families ROOT: the family library
# or tutor it lies in (or the family's folder itself, kind `loose`, for a file
# lying there), with its kind and families, as the layout tells them.
function(layout_unit root dir out_unit)
  set(folder ${root})
  set(families)
  string(LENGTH "${root}/" skip)
  string(SUBSTRING "${dir}/" ${skip} -1 rest)
  if("${dir}" STREQUAL "${root}")
    set(rest "")
  endif()
  while(TRUE)
    set(family_folder FALSE)
    if(IS_DIRECTORY ${SOURCE_DIR}/${folder}/lib)
      set(family_folder TRUE)
    endif()
    string(REGEX MATCH "^[^/]+" next "${rest}")
    if(next STREQUAL "")
      # A file lying in the family's folder (or in the folder of families).
      set(unit ${folder})
      set(kind loose)
      break()
    endif()
    if(family_folder AND next STREQUAL "lib")
      set(unit ${folder}/lib)
      set(kind family)
      break()
    endif()
    if(family_folder)
      list(PREPEND families ${folder}/lib)
    endif()
    if(IS_DIRECTORY ${SOURCE_DIR}/${folder}/${next}/lib)
      # A family's folder within this one: its tutors are of both families.
      set(folder ${folder}/${next})
      string(LENGTH "${next}/" skip)
      string(SUBSTRING "${rest}" ${skip} -1 rest)
      continue()
    endif()
    set(unit ${folder}/${next})
    set(kind tutor)
    break()
  endwhile()
  if(kind STREQUAL "family")
    # A family library may include the libraries of the families around it.
    set(families)
    string(REGEX REPLACE "/[^/]+/lib$" "" outer "${unit}")
    while(NOT outer STREQUAL "" AND NOT outer STREQUAL "${unit}")
      if(IS_DIRECTORY ${SOURCE_DIR}/${outer}/lib AND NOT "${outer}/lib" STREQUAL "${unit}")
        list(APPEND families ${outer}/lib)
      endif()
      if(NOT outer MATCHES "/")
        break()
      endif()
      string(REGEX REPLACE "/[^/]+$" "" outer "${outer}")
    endwhile()
  endif()
  set(${out_unit} ${unit} PARENT_SCOPE)
  set(unit_kind_${unit} ${kind} PARENT_SCOPE)
  set(unit_families_${unit} "${families}" PARENT_SCOPE)
endfunction()

# The unit a folder of the tree (relative, no trailing slash) belongs to:
# its folder, kind and families, remembered per folder.
macro(unit_of dir out_unit out_kind)
  if(NOT DEFINED "unit_cache_${dir}")
    set(_best "")
    foreach(_folder IN LISTS unit_folders)
      string(LENGTH "${_folder}" _length)
      string(LENGTH "${_best}" _best_length)
      if(_length GREATER _best_length AND ("${dir}" STREQUAL "${_folder}" OR "${dir}" MATCHES "^${_folder}/"))
        set(_best ${_folder})
      endif()
    endforeach()
    if(_best STREQUAL "")
      string(REGEX MATCH "^[^/]+" _best "${dir}")
      if(NOT DEFINED unit_kind_${_best})
        set(unit_kind_${_best} subsystem)
        set(unit_families_${_best} "")
      endif()
    elseif(unit_kind_${_best} STREQUAL "families")
      layout_unit(${_best} "${dir}" _best)
    endif()
    set("unit_cache_${dir}" ${_best})
  endif()
  set(${out_unit} "${unit_cache_${dir}}")
  set(${out_kind} "${unit_kind_${unit_cache_${dir}}}")
endmacro()

# The part of a folder within its unit: its first folder below the unit's.
function(part_of dir unit out)
  set(part "")
  if(NOT dir STREQUAL unit)
    string(LENGTH "${unit}/" skip)
    string(SUBSTRING "${dir}" ${skip} -1 rest)
    string(REGEX MATCH "^[^/]+" part "${rest}")
  endif()
  set(${out} "${part}" PARENT_SCOPE)
endfunction()

# Whether part TO stands above part FROM in one of the part orders.
function(part_above from to out)
  set(above FALSE)
  foreach(order IN LISTS part_orders)
    string(REPLACE " " ";" order "${order}")
    list(FIND order "${from}" from_index)
    list(FIND order "${to}" to_index)
    if(NOT from_index EQUAL -1 AND to_index GREATER from_index)
      set(above TRUE)
    endif()
  endforeach()
  set(${out} ${above} PARENT_SCOPE)
endfunction()

# Why a file in folder FROM_DIR may not include a header in TO_DIR, or "".
function(check_include from_dir to_dir out)
  unit_of("${from_dir}" from_unit from_kind)
  unit_of("${to_dir}" to_unit to_kind)
  string(FIND "/${from_dir}/" "/tests/" in_tests)
  foreach(i RANGE ${last_rule})
    list(FIND rule_from_${i} ${from_kind} from_match)
    list(FIND rule_to_${i} ${to_kind} to_match)
    if(from_match EQUAL -1 OR to_match EQUAL -1)
      continue()
    endif()
    set(when ${rule_when_${i}})
    set(hit FALSE)
    if(when STREQUAL "always")
      set(hit TRUE)
    elseif(when STREQUAL "no-test-tool")
      if(NOT (to_unit STREQUAL "tools" AND NOT in_tests EQUAL -1))
        set(hit TRUE)
      endif()
    elseif(when STREQUAL "other")
      if(NOT to_unit STREQUAL from_unit)
        set(hit TRUE)
      endif()
    elseif(when STREQUAL "not-own")
      list(FIND unit_families_${from_unit} ${to_unit} own)
      if(NOT to_unit STREQUAL from_unit AND own EQUAL -1)
        set(hit TRUE)
      endif()
    elseif(when STREQUAL "part-up")
      if(to_unit STREQUAL from_unit AND in_tests EQUAL -1)
        part_of("${from_dir}" "${from_unit}" from_part)
        part_of("${to_dir}" "${to_unit}" to_part)
        part_above("${from_part}" "${to_part}" hit)
      endif()
    endif()
    if(hit)
      set(${out} "${rule_reason_${i}}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Every source folder of the tree: not hidden, not a build folder.
file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(sources)
set(lists)
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${top} OR top MATCHES "^\\." OR EXISTS ${SOURCE_DIR}/${top}/CMakeCache.txt
     OR top MATCHES "^build")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.hpp)
  list(APPEND sources ${found})
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/CMakeLists.txt)
  list(APPEND lists ${found})
endforeach()

reason_for(loose loose_reason)
reason_for(relative relative_reason)
set(faults 0)
set(found_tutors)
# A file's unit: a tutor's is remembered for the list of tutors, and a file
# lying in a family's folder itself is out of its place.
macro(place_file file)
  get_filename_component(_dir "${file}" DIRECTORY)
  unit_of("${_dir}" _unit _kind)
  if(_kind STREQUAL "tutor")
    list(APPEND found_tutors ${_unit})
  elseif(_kind STREQUAL "loose")
    message(SEND_ERROR "${file} lies in ${_unit} itself: ${loose_reason}")
    math(EXPR faults "${faults} + 1")
  endif()
endmacro()

foreach(file IN LISTS sources)
  place_file("${file}")
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  get_filename_component(from_dir "${file}" DIRECTORY)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    # A header named from the including file's own folder hides which
    # folder it comes from: refused whatever it reaches.
    if(target MATCHES "(^|/)\\.\\.?/" OR (NOT target MATCHES "/" AND EXISTS ${SOURCE_DIR}/${from_dir}/${target}))
      message(SEND_ERROR "${file} includes \"${target}\": ${relative_reason}")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
    # Only paths from the tree's root name a folder of the suite.
    if(NOT target MATCHES "/" OR NOT EXISTS ${SOURCE_DIR}/${target})
      continue()
    endif()
    get_filename_component(to_dir "${target}" DIRECTORY)
    set(key "${from_dir}+${to_dir}")
    if(NOT DEFINED "verdict_${key}")
      check_include("${from_dir}" "${to_dir}" reason)
      set("verdict_${key}" "${reason}")
    endif()
    set(reason "${verdict_${key}}")
    if(reason)
      message(SEND_ERROR "${file} includes \"${target}\": ${reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

# Whether PATH (relative to the tree) is a source of the folder DIR: below
# it, with no folder between that has a CMakeLists.txt of its own.
function(own_source dir path out)
  set(own FALSE)
  if(path MATCHES "^${dir}/")
    get_filename_component(between "${path}" DIRECTORY)
    set(own TRUE)
    while(NOT between STREQUAL dir)
      if(EXISTS ${SOURCE_DIR}/${between}/CMakeLists.txt)
        set(own FALSE)
        break()
      endif()
      get_filename_component(between "${between}" DIRECTORY)
    endwhile()
  endif()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

# A build file's text without its comments.
function(read_list_text list_file out)
  file(READ ${SOURCE_DIR}/${list_file} text)
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The first argument (a target's name) of each call of the commands COMMANDS
# (a regular expression) in TEXT.
function(called_targets commands text out)
  string(REGEX MATCHALL "(${commands})\\([ \t\r\n]*[A-Za-z0-9_.+-]+" found "${text}")
  set(names)
  foreach(call IN LISTS found)
    string(REGEX REPLACE ".*\\([ \t\r\n]*" "" name "${call}")
    list(APPEND names ${name})
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

reason_for(source source_reason)
reason_for(target target_reason)
foreach(list_file IN LISTS lists)
  place_file("${list_file}")
  get_filename_component(dir "${list_file}" DIRECTORY)
  read_list_text("${list_file}" text)
  # The sources named: words ending in a C++ file's extension.
  string(REGEX MATCHALL "[^ \t\r\n()\"]+\\.(cpp|cc|cxx|c|h|hpp)([ \t\r\n)\"]|$)" named "${text}")
  foreach(word IN LISTS named)
    string(REGEX REPLACE "[ \t\r\n)\"]$" "" word "${word}")
    string(REPLACE "\${CMAKE_CURRENT_SOURCE_DIR}/" "" path "${word}")
    string(REGEX REPLACE "^\\\${(CMAKE|PROJECT)_SOURCE_DIR}/" "/" path "${path}")
    if(path MATCHES "[$]")
      continue()  # made in the build folder, or named through a variable
    endif()
    if(path MATCHES "^/")
      string(SUBSTRING "${path}" 1 -1 path)
    else()
      set(path "${dir}/${path}")
    endif()
    cmake_path(NORMAL_PATH path)
    own_source("${dir}" "${path}" own)
    if(NOT own)
      message(SEND_ERROR "${list_file} compiles \"${word}\": ${source_reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
  # The targets made here, and those given sources.
  called_targets("add_library|add_executable|marlowick_program|marlowick_test" "${text}" made)
  called_targets("target_sources" "${text}" given)
  foreach(name IN LISTS given)
    list(FIND made ${name} here)
    if(here EQUAL -1)
      message(SEND_ERROR "${list_file} adds sources to ${name}: ${target_reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

# The libraries each folder's targets link, tried as includes: the folder of
# a CMakeLists.txt links a library as a file of that folder would include a
# header of the folder that makes it. Libraries from outside the tree (Qt,
# GoogleTest, the system's) have no folder and are not tried.
reason_for(linked linked_reason)
foreach(list_file IN LISTS lists)
  get_filename_component(dir "${list_file}" DIRECTORY)
  read_list_text("${list_file}" text)
  called_targets("add_library" "${text}" libraries)
  foreach(name IN LISTS libraries)
    set(library_folder_${name} "${dir}")
  endforeach()
endforeach()
set(call_keywords "PRIVATE|PUBLIC|INTERFACE|SOURCES|ENV|LABELS|GROUP|DEFINITIONS")
foreach(list_file IN LISTS lists)
  get_filename_component(dir "${list_file}" DIRECTORY)
  read_list_text("${list_file}" text)
  # The words linked: the arguments of target_link_libraries after its
  # target, and the LIBS of the suite's own target functions.
  set(linked)
  set(test_linked)
  string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^target_link_libraries\\([ \t\r\n]*[^ \t\r\n)]+" "" words "${call}")
    string(REGEX REPLACE "[ \t\r\n()]+" ";" words "${words}")
    list(APPEND linked ${words})
  endforeach()
  # A test's links are its tests' arrows, tried from the folder's tests/.
  string(REGEX MATCHALL "marlowick_[a-z_]+\\([^)]*\\)" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "[ \t\r\n()]+" ";" words "${call}")
    set(in_libs FALSE)
    foreach(word IN LISTS words)
      if(word STREQUAL "LIBS")
        set(in_libs TRUE)
      elseif(word MATCHES "^(${call_keywords})$")
        set(in_libs FALSE)
      elseif(in_libs AND call MATCHES "^marlowick_test")
        list(APPEND test_linked ${word})
      elseif(in_libs)
        list(APPEND linked ${word})
      endif()
    endforeach()
  endforeach()
  set(test_dir "${dir}/tests")
  if("/${dir}/" MATCHES "/tests/")
    set(test_dir "${dir}")
  endif()
  set(links)
  foreach(library IN LISTS linked)
    list(APPEND links "${dir}|${library}")
  endforeach()
  foreach(library IN LISTS test_linked)
    list(APPEND links "${test_dir}|${library}")
  endforeach()
  list(REMOVE_DUPLICATES links)
  foreach(link IN LISTS links)
    string(REPLACE "|" ";" link "${link}")
    list(POP_FRONT link from_dir library)
    if(NOT DEFINED library_folder_${library})
      continue()
    endif()
    set(to_dir "${library_folder_${library}}")
    set(key "${from_dir}+${to_dir}")
    if(NOT DEFINED "verdict_${key}")
      check_include("${from_dir}" "${to_dir}" reason)
      set("verdict_${key}" "${reason}")
    endif()
    if(verdict_${key})
      message(SEND_ERROR "${list_file} links ${library} (made in ${to_dir}): ${linked_reason} (${verdict_${key}})")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

# The list of tutors against the tutors' folders.
if(EXISTS ${SOURCE_DIR}/CMakeLists.txt)
  foreach(word unlisted unknown unnamed untested)
    reason_for(${word} ${word}_reason)
  endforeach()
  file(READ ${SOURCE_DIR}/CMakeLists.txt root_text)
  string(REGEX REPLACE "#[^\n]*" "" root_text "${root_text}")
  set(listed)
  if(root_text MATCHES "set\\([ \t\r\n]*${list_variable}([^)]*)\\)")
    string(REGEX REPLACE "[ \t\r\n]+" ";" listed "${CMAKE_MATCH_1}")
    list(REMOVE_ITEM listed "")
  endif()
  list(REMOVE_DUPLICATES found_tutors)
  foreach(tutor IN LISTS found_tutors)
    if(NOT tutor IN_LIST listed)
      message(SEND_ERROR "CMakeLists.txt does not list ${tutor}: ${unlisted_reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
  foreach(line IN LISTS listed)
    set(kind "")
    if(IS_DIRECTORY ${SOURCE_DIR}/${line})
      unit_of("${line}" unit kind)
    endif()
    if(NOT kind STREQUAL "tutor" OR NOT unit STREQUAL line)
      message(SEND_ERROR "CMakeLists.txt lists ${line}: ${unknown_reason}")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
    get_filename_component(name "${line}" NAME)
    set(own_text "")
    if(EXISTS ${SOURCE_DIR}/${line}/CMakeLists.txt)
      file(READ ${SOURCE_DIR}/${line}/CMakeLists.txt own_text)
      string(REGEX REPLACE "#[^\n]*" "" own_text "${own_text}")
    endif()
    if(NOT own_text MATCHES "marlowick_program\\([ \t\r\n]*${name}[ \t\r\n)]")
      message(SEND_ERROR "${line}/CMakeLists.txt makes no program ${name}: ${unnamed_reason}")
      math(EXPR faults "${faults} + 1")
    endif()
    set(tested FALSE)
    foreach(list_file IN LISTS lists)
      if(list_file MATCHES "^${line}/")
        read_list_text("${list_file}" text)
        if(text MATCHES "LABELS[ \t\r\n]+program[ \t\r\n)]")
          set(tested TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(NOT tested)
      message(SEND_ERROR "${line}/CMakeLists.txt adds no whole-program test: ${untested_reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endif()

list(LENGTH sources count)
list(LENGTH lists list_count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) of the layers or of the tutors' places")
endif()
message(STATUS "${count} files, ${list_count} CMakeLists.txt: every arrow points down the layers, every tutor in its place")
