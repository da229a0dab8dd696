# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CTest around the tests (tests/CMakeLists.txt): MODE "empty" makes the tests' TMPDIR
# afresh before the first; MODE "check" fails when they left anything in it but Qt's runtime
# folder (runtime-<user>, which Qt keeps for the session when none is named), and else
# removes it.
if(MODE STREQUAL "empty")
  file(REMOVE_RECURSE ${DIR})
  file(MAKE_DIRECTORY ${DIR})
  # Open to everyone with the sticky bit, as /tmp is: the tests that drop to another user
  # make their scratch files here too.
  execute_process(COMMAND chmod 1777 ${DIR} COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()
file(GLOB left LIST_DIRECTORIES true RELATIVE ${DIR} ${DIR}/* ${DIR}/.*)
list(FILTER left EXCLUDE REGEX "^(runtime-.*|\\.|\\.\\.)$")
if(left)
  list(JOIN left ", " names)
  message(FATAL_ERROR "The tests left these in ${DIR}: ${names}")
endif()
file(REMOVE_RECURSE ${DIR})
