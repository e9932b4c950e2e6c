# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): a package of a build for another
# prefix would look for its sounds where the package never puts them.
if(NOT CPACK_ORDANO_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "this build is for ${CPACK_ORDANO_INSTALL_PREFIX}: make the packages with tools/make-deb.sh, which builds for /usr")
endif()
