# Message boxes, the browser and the notification area through Qt, for builds with the Qt programs.
if(NOT K3_BUILD_GUI)
    return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui)
add_library(k3_platform_qt STATIC qt/qt_message_box.cpp qt/desktop_browser.cpp qt/qt_tray.cpp)
add_library(k3::platform_qt ALIAS k3_platform_qt)
target_include_directories(k3_platform_qt PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_qt PUBLIC k3::platform Qt6::Widgets Qt6::Gui PRIVATE k3::options)
