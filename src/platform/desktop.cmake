# Desktop windows, keys, clipboard and timers for the broadcast: the window titles' rule, and this
# system's backend: Win32 on Windows; elsewhere X11 (windows through XCB, keys through XTest, the
# clipboard through Qt), where the build has the Qt programs. The timers run on Qt's event loop.
add_library(k3_platform_desktop STATIC ${CMAKE_CURRENT_LIST_DIR}/window_title.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_property_text.cpp)
add_library(k3::platform_desktop ALIAS k3_platform_desktop)
target_include_directories(k3_platform_desktop PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_desktop PUBLIC k3::text PRIVATE k3::options)
set(K3_DESKTOP_X11 OFF CACHE INTERNAL "The desktop library has the X11 backend")
if(WIN32)
    target_sources(k3_platform_desktop PRIVATE ${CMAKE_CURRENT_LIST_DIR}/win32/win32_desktop.cpp)
    target_link_libraries(k3_platform_desktop PUBLIC user32)
    # The desktop parts come with Qt for Windows, whose event loop runs the timers.
    find_package(Qt6 COMPONENTS Core QUIET)
    if(Qt6_FOUND)
        target_sources(k3_platform_desktop PRIVATE
            ${CMAKE_CURRENT_LIST_DIR}/win32/win32_desktop_parts.cpp
            ${CMAKE_CURRENT_LIST_DIR}/qt/qt_timer.cpp)
        target_link_libraries(k3_platform_desktop PUBLIC Qt6::Core)
    endif()
elseif(UNIX AND NOT APPLE AND K3_BUILD_GUI)
    # Without these the broadcast has no desktop to type into: configure stops here rather than
    # at the link.
    find_package(Qt6 REQUIRED COMPONENTS Core Gui)
    pkg_check_modules(K3_X11 REQUIRED IMPORTED_TARGET x11 xtst xcb)
    target_sources(k3_platform_desktop PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_windows.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_keyboard.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_clipboard.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_desktop_parts.cpp
        ${CMAKE_CURRENT_LIST_DIR}/qt/qt_timer.cpp)
    target_link_libraries(k3_platform_desktop PUBLIC Qt6::Core Qt6::Gui PkgConfig::K3_X11)
    set(K3_DESKTOP_X11 ON CACHE INTERNAL "The desktop library has the X11 backend")
endif()
