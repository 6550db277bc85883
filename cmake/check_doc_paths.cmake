# The docs check: every path from the tree's root that a page of the docs
# names (a file or folder under one of the tree's own top-level folders) must
# exist, so a page cannot go on pointing at a file that was moved or renamed.
#
#   cmake -DSOURCE_DIR=<tree> -P check_doc_paths.cmake
#
# A path is a run of names joined by "/" that begins with a top-level folder
# of the tree and is not itself part of a longer word ("marlowick-setup/x"
# is not the folder setup/). Placeholders in capitals (NAME, DIR, X.walk),
# braces and wildcards mark a pattern, not a path, and are not checked;
# neither is anything under the build folders, which the build makes.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(folders "")
foreach(top IN LISTS tops)
  if(IS_DIRECTORY ${SOURCE_DIR}/${top} AND NOT top MATCHES "^(\\.|build)")
    list(APPEND folders ${top})
  endif()
endforeach()
list(JOIN folders "|" folder_alternatives)

file(GLOB_RECURSE pages RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.md)
set(missing "")
foreach(page IN LISTS pages)
  if(page MATCHES "^(build|\\.)")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${page} text)
  # A leading character that cannot continue a word keeps the match whole;
  # the page's start counts as such a character.
  string(REGEX MATCHALL "(^|[^-A-Za-z0-9_./])(${folder_alternatives})/[-A-Za-z0-9_./{}*]*"
         found "${text}")
  foreach(match IN LISTS found)
    string(REGEX REPLACE "^[^a-z]" "" path "${match}")
    string(REGEX REPLACE "[.,]+$" "" path "${path}")
    if(path MATCHES "[{}*]" OR path MATCHES "(^|/|[._-])[A-Z][A-Z]+([./_-]|$)"
       OR path MATCHES "/X\\.")
      continue()
    endif()
    if(NOT EXISTS ${SOURCE_DIR}/${path})
      list(APPEND missing "${page}: ${path}")
    endif()
  endforeach()
endforeach()

if(missing)
  list(REMOVE_DUPLICATES missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "The docs name paths that do not exist:\n  ${lines}")
endif()
list(LENGTH pages count)
message(STATUS "Every path the docs name exists (${count} pages).")
