# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): CPack gives a
# package with a shared library maintainer scripts that call ldconfig; Debian wants the
# ldconfig trigger instead (resources/debian/triggers, already in the control area). The
# scripts are taken out, the control file gets what CPack cannot say (below), and the
# package is made again from the same tree.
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
    # The library and its headers are the same for every architecture's package: they may
    # be installed side by side. The microphone's pitch detection (aubio, with the video
    # libraries its Debian build brings) is an optional module: recommended, not required.
    file(READ "${tree}/DEBIAN/control" control)
    set(before "${control}")
    if(control MATCHES "\nPackage: libqortmidi" AND NOT control MATCHES "\nMulti-Arch:")
        string(REPLACE "\nPriority:" "\nMulti-Arch: same\nPriority:" control "${control}")
    endif()
    if(control MATCHES "\nDepends: ([^\n]*)")
        set(depends "${CMAKE_MATCH_1}")
        if(depends MATCHES "(, )?(libaubio5[^,]*)")
            set(aubio "${CMAKE_MATCH_2}")
            string(REPLACE "${CMAKE_MATCH_0}" "" kept "${depends}")
            string(REGEX REPLACE "^, " "" kept "${kept}")
            string(REPLACE "Depends: ${depends}" "Depends: ${kept}" control "${control}")
            if(control MATCHES "\nRecommends: ([^\n]*)")
                string(REPLACE "Recommends: ${CMAKE_MATCH_1}" "Recommends: ${CMAKE_MATCH_1}, ${aubio}"
                    control "${control}")
            else()
                string(REPLACE "\nDepends:" "\nRecommends: ${aubio}\nDepends:" control "${control}")
            endif()
        endif()
    endif()
    if(NOT control STREQUAL before)
        file(WRITE "${tree}/DEBIAN/control" "${control}")
        set(changed TRUE)
    endif()
    if(changed)
        # md5sums and the rest of the control area stay as CPack made them.
        execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${deb}"
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
