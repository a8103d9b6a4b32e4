# The Debian package (scripts/package-debian runs CPack on the ./run build): the program, the
# bundled draw service and k3plan in /usr/lib/k3-plan, beside the settings file they read; a
# launcher in /usr/bin that starts the program in a folder of its own under the user's data folder;
# the menu entry and its icon; the package's copyright and changelog.
set(k3_deb_name k3-plan)
set(k3_deb_lib lib/${k3_deb_name})
set(k3_deb_files ${PROJECT_SOURCE_DIR}/scripts/debian)

install(TARGETS k3_program k3_draw_service k3_plan k3_plan_service
        RUNTIME DESTINATION ${k3_deb_lib})
# The program's HTTP, which it loads from beside itself.
install(TARGETS k3_http_curl LIBRARY DESTINATION ${k3_deb_lib})
install(FILES ${K3_SERVICE_SETTINGS} DESTINATION ${k3_deb_lib})
install(PROGRAMS ${k3_deb_files}/k3-plan DESTINATION bin)
# k3plan and the service on the PATH; they find their settings and k3plan-service through the
# link, beside the file it names.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/debian)
foreach(k3_tool k3plan k3-draw-service)
    file(CREATE_LINK ../${k3_deb_lib}/${k3_tool} ${CMAKE_CURRENT_BINARY_DIR}/debian/${k3_tool}
         SYMBOLIC)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/${k3_tool} DESTINATION bin)
endforeach()
install(FILES ${k3_deb_files}/k3-plan.desktop DESTINATION share/applications)
install(FILES ${k3_deb_files}/k3-plan.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${k3_deb_files}/copyright DESTINATION share/doc/${k3_deb_name})

# The icon at the sizes menus and docks ask for, and the compressed changelog Debian wants: made by
# the k3_debian_files target, which the package script builds.
find_program(K3_RSVG_CONVERT rsvg-convert)
find_program(K3_GZIP gzip)
set(k3_deb_made "")
foreach(k3_size 16 24 32 48 64 128 256)
    set(k3_png ${CMAKE_CURRENT_BINARY_DIR}/debian/icons/${k3_size}/k3-plan.png)
    add_custom_command(OUTPUT ${k3_png}
        COMMAND ${K3_RSVG_CONVERT} -w ${k3_size} -h ${k3_size} -o ${k3_png}
                ${k3_deb_files}/k3-plan.svg
        DEPENDS ${k3_deb_files}/k3-plan.svg VERBATIM)
    install(FILES ${k3_png} DESTINATION share/icons/hicolor/${k3_size}x${k3_size}/apps)
    list(APPEND k3_deb_made ${k3_png})
endforeach()
set(k3_changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${k3_changelog}
    COMMAND ${K3_GZIP} -9n -c ${k3_deb_files}/changelog > ${k3_changelog}
    DEPENDS ${k3_deb_files}/changelog)
install(FILES ${k3_changelog} DESTINATION share/doc/${k3_deb_name})
list(APPEND k3_deb_made ${k3_changelog})
add_custom_target(k3_debian_files DEPENDS ${k3_deb_made})
# CPack installs what the package script has built, rather than building every target first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The version users see is the edition's, which the update check compares too.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/records/edition.cpp k3_edition_version ENCODING UTF-8
     REGEX "版本号 = \"[0-9.]+\"")
string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" k3_edition_version "${k3_edition_version}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${k3_deb_name})
set(CPACK_PACKAGE_VERSION ${k3_edition_version})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client for the Anhui K3 numbers lottery")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Shows the latest draw of the Anhui K3 (快3) game, the countdown to the next
one and the draw history, fetched from a draw-data service over an
enciphered HTTP protocol, and runs sixteen deterministic prediction plans
with their records of hits and misses. It can type the plan text into chat
windows on the same desktop.
.
The bundled draw service, which the menu entry starts when the settings
point at this machine, serves simulated draws, not real results. k3plan
prints the plan texts, records, trend table and omission figures of a draw
history on the command line.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "K3 plan client developers <dev@k3plan.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Qt loads its X11 platform plugin at run time, and the window shows Chinese only with a font
# that has it. The libraries the executables link are added by the package script from
# dpkg-shlibdeps, which CPack's own call cannot hand the program's Chinese file name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
