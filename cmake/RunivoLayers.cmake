# SPDX-License-Identifier: GPL-3.0-or-later
# Each library's own include path. Sources include each other as "model/status.h"; rather
# than the whole source root, a library exports a folder of the build tree that holds one
# link, named like its source folder, to that folder. So "model/status.h" is found only by
# targets that link the model, directly or through a public link, and a header included
# without its library fails to compile rather than holding the layers by convention.

set(RUNIVO_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# The include folder of `name` whose link `link` points to `source` (a folder or a file).
function(runivo_include_folder name link source out)
  set(root ${RUNIVO_INCLUDE_ROOT}/${name})
  get_filename_component(parent ${root}/${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${link})
    file(CREATE_LINK ${source} ${root}/${link} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The tests' own headers ("tests/support/..."), for test programs only.
runivo_include_folder(tests tests ${CMAKE_SOURCE_DIR}/tests RUNIVO_TESTS_INCLUDE)

# Gives `target` the headers of the source folder `folder`: public for a library, private
# for a program.
function(runivo_own_includes target folder)
  runivo_include_folder(${folder} ${folder} ${CMAKE_SOURCE_DIR}/${folder} root)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
