# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged package: strips the programs with the sections Debian's
# packages leave out (.comment and .note carry only the compiler's name and version).
file(GLOB_RECURSE programs LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libexec/*)
if(NOT programs)
  message(FATAL_ERROR "no programs staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_RUNIVO_STRIP} --remove-section=.comment --remove-section=.note
                          ${program} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip failed on ${program}")
  endif()
endforeach()
