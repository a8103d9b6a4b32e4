# Desktop windows, keys and clipboard for the broadcast: interfaces, the X11 backend, and the
# Win32 backend where a Windows toolchain builds.
add_library(k3_platform_desktop STATIC ${CMAKE_CURRENT_LIST_DIR}/window_title.cpp)
add_library(k3::platform_desktop ALIAS k3_platform_desktop)
target_include_directories(k3_platform_desktop PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_desktop PUBLIC k3::text PRIVATE k3::options)

# The X11 backend: windows through XCB, keys through XTest, the clipboard and the waits through Qt.
if(UNIX AND NOT APPLE)
    find_package(Qt6 COMPONENTS Core Gui QUIET)
    pkg_check_modules(K3_X11 IMPORTED_TARGET x11 xtst xcb)
endif()
if(UNIX AND NOT APPLE AND K3_X11_FOUND AND Qt6_FOUND)
    add_library(k3_platform_desktop_x11 STATIC
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_windows.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_keyboard.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_clipboard.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11/x11_desktop_parts.cpp
        ${CMAKE_CURRENT_LIST_DIR}/qt/qt_waiter.cpp)
    add_library(k3::platform_desktop_x11 ALIAS k3_platform_desktop_x11)
    target_link_libraries(k3_platform_desktop_x11
        PUBLIC k3::platform_desktop Qt6::Core Qt6::Gui PkgConfig::K3_X11 PRIVATE k3::options)
endif()

# The Win32 backend builds only with a Windows toolchain.
if(WIN32)
    add_library(k3_platform_desktop_win32 STATIC
        ${CMAKE_CURRENT_LIST_DIR}/win32/win32_desktop.cpp
        ${CMAKE_CURRENT_LIST_DIR}/win32/win32_desktop_parts.cpp)
    add_library(k3::platform_desktop_win32 ALIAS k3_platform_desktop_win32)
    target_link_libraries(k3_platform_desktop_win32 PUBLIC k3::platform_desktop user32 PRIVATE k3::options)
endif()

# Whichever backend this system has; programs link this one.
add_library(k3_platform_desktop_system INTERFACE)
add_library(k3::platform_desktop_system ALIAS k3_platform_desktop_system)
if(TARGET k3_platform_desktop_win32)
    target_link_libraries(k3_platform_desktop_system INTERFACE k3::platform_desktop_win32)
elseif(TARGET k3_platform_desktop_x11)
    target_link_libraries(k3_platform_desktop_system INTERFACE k3::platform_desktop_x11)
endif()
