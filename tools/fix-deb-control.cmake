# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): CPack gives a
# package with a shared library maintainer scripts that call ldconfig; Debian wants the
# ldconfig trigger instead (resources/debian/triggers, already in the control area). The
# scripts are taken out and the package is made again from the same tree.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb -R "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    set(changed FALSE)
    foreach(script postinst postrm)
        if(EXISTS "${tree}/DEBIAN/${script}")
            file(STRINGS "${tree}/DEBIAN/${script}" lines)
            foreach(line IN LISTS lines)
                string(STRIP "${line}" line)
                if(NOT line MATCHES "^(#!/bin/sh|set -e|if .*; then|ldconfig|fi|)$")
                    message(FATAL_ERROR "${deb}: ${script} does more than call ldconfig: ${line}")
                endif()
            endforeach()
            file(REMOVE "${tree}/DEBIAN/${script}")
            set(changed TRUE)
        endif()
    endforeach()
    if(changed)
        # md5sums and the rest of the control area stay as CPack made them.
        execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${deb}"
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
