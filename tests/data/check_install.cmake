# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that the data files land where the
# desktop and the editor look for them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file share/runivo-editor/testsrc.txt share/applications/runivo-editor.desktop
             share/mime/packages/runivo-editor.xml share/icons/hicolor/32x32/apps/runivo-editor.png
             share/icons/hicolor/64x64/apps/runivo-editor.png
             share/icons/hicolor/128x128/apps/runivo-editor.png
             share/metainfo/org.example.runivo_editor.metainfo.xml share/man/man1/runivo-editor.1.gz
             share/man/man1/runivo-tool.1.gz share/doc/runivo-editor/copyright
             share/doc/runivo-editor/changelog.gz share/lintian/overrides/runivo-editor)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(SHA256 ${PREFIX}/share/runivo-editor/testsrc.txt installed)
file(SHA256 ${SOURCE}/data/testsrc.txt original)
if(NOT installed STREQUAL original)
  message(FATAL_ERROR "the installed template differs from data/testsrc.txt")
endif()
file(REMOVE_RECURSE ${PREFIX})
