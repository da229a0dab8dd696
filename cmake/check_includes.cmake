# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, checked: reads the table of folders in TABLE (docs/architecture.md, the
# "Layout" section: | `folder/` | holds | links |) and fails on any include of a source
# under SOURCE that the table does not allow.
#
#   cmake -DSOURCE=<source root> -DTABLE=<architecture.md> -P check_includes.cmake
#
# A folder may include its own headers and those of every folder it links, directly or
# through the folders those link; a link written as a file (`editing/entry_operations.h`)
# allows that header alone. A folder links only folders on rows above its own, so the
# graph has no cycle. A row whose links say "any folder" (the tests) is not checked.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE OR NOT TABLE)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<root> -DTABLE=<architecture.md> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

set(failures 0)

# The rows of the first table after "## Layout".
file(STRINGS ${TABLE} lines ENCODING UTF-8)
set(folders "")
set(in_layout FALSE)
set(in_table FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ")
    if(in_table)
      break()
    endif()
    set(in_layout FALSE)
    if(line STREQUAL "## Layout")
      set(in_layout TRUE)
    endif()
    continue()
  endif()
  if(NOT in_layout)
    continue()
  endif()
  if(NOT line MATCHES "^\\| `([a-z_]+)/` \\|")
    if(in_table AND NOT line MATCHES "^\\|")
      break()
    endif()
    continue()
  endif()
  set(in_table TRUE)
  set(folder ${CMAKE_MATCH_1})
  # The links column: the last cell.
  string(REGEX REPLACE "^.*\\|([^|]*)\\|[ ]*$" "\\1" links "${line}")
  set(links_${folder} "")
  set(files_${folder} "")
  set(any_${folder} FALSE)
  if(links MATCHES "any folder")
    set(any_${folder} TRUE)
  endif()
  string(REGEX MATCHALL "`[^`]+`" quoted "${links}")
  foreach(item IN LISTS quoted)
    string(REGEX REPLACE "^`(.*)`$" "\\1" item "${item}")
    if(item MATCHES "^([a-z_]+)/$")
      if(NOT DEFINED links_${CMAKE_MATCH_1})
        message(SEND_ERROR "${folder}/ links ${item}, which is not on a row above it")
        math(EXPR failures "${failures} + 1")
      endif()
      list(APPEND links_${folder} ${CMAKE_MATCH_1})
    elseif(item MATCHES "^[a-z_]+/.+$")
      list(APPEND files_${folder} ${item})
    endif()
  endforeach()
  list(APPEND folders ${folder})
endforeach()
if(NOT folders)
  message(FATAL_ERROR "${TABLE}: no table of folders under \"## Layout\"")
endif()

# What each folder may include: itself, and the closure of its links (rows above it are
# already closed, so one pass in table order is enough).
foreach(folder IN LISTS folders)
  set(allowed_${folder} ${folder})
  set(allowed_files_${folder} ${files_${folder}})
  foreach(link IN LISTS links_${folder})
    list(APPEND allowed_${folder} ${allowed_${link}})
    list(APPEND allowed_files_${folder} ${allowed_files_${link}})
  endforeach()
  list(REMOVE_DUPLICATES allowed_${folder})
endforeach()

foreach(folder IN LISTS folders)
  if(any_${folder} OR NOT IS_DIRECTORY ${SOURCE}/${folder})
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h
       ${SOURCE}/${folder}/*.h.in)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${include}")
      if(header MATCHES "(^|/)\\.\\.?/")
        # A path up or sideways out of the folder would pass by the table.
        message(SEND_ERROR "${source} includes ${header}: name the folder instead")
        math(EXPR failures "${failures} + 1")
        continue()
      endif()
      if(NOT header MATCHES "^([a-z_]+)/")
        continue() # the folder's own header, or a generated one beside it
      endif()
      set(target ${CMAKE_MATCH_1})
      if(NOT target IN_LIST folders)
        continue() # not a folder of the table
      endif()
      if(target IN_LIST allowed_${folder} OR header IN_LIST allowed_files_${folder})
        continue()
      endif()
      message(SEND_ERROR "${source} includes ${header}: ${folder}/ does not link ${target}/")
      math(EXPR failures "${failures} + 1")
    endforeach()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} link(s) or include(s) against the table in ${TABLE}")
endif()
list(LENGTH folders count)
message(STATUS "every include follows the table of ${count} folders")
