# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the editor: `cpack` in the build folder (or the `package` target)
# writes runivo-editor_<version>_<arch>.deb from what `cmake --install` puts under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME runivo-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# Debian's Maintainer field must hold an address, so the package alone carries one: whoever
# builds a package to hand out sets their own.
set(RUNIVO_PACKAGE_MAINTAINER "${RUNIVO_AUTHOR_CREDIT} <runivo-editor@example.org>"
    CACHE STRING "Maintainer (name and address) of the Debian package")
set(CPACK_PACKAGE_CONTACT "${RUNIVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for small character animations in web pages")
set(CPACK_PACKAGE_DESCRIPTION
    "Runivo editor composes the animation script of one character that moves\n"
    "over a web page: its pictures, size, start position, speed and\n"
    "acceleration, the frame timing and up to ten events with conditions and a\n"
    "program of actions. It writes a JavaScript program that plays the\n"
    "animation in a page, and plays it in a preview. The interface is in\n"
    "Japanese.\n"
    "\n"
    "runivo-tool creates, lists and converts scripts from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries the programs link are found by dpkg-shlibdeps; what they load at run time is
# named here: the listing's font, Qt's platform plugins (a window at all) and Qt's Japanese
# texts for the standard buttons. The desktop's handler opens the test page.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Stripped as Debian's own packages are, the compiler's notes included.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_package_binaries.cmake)
set(CPACK_RUNIVO_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
