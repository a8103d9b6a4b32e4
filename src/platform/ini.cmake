# Files, the settings file and the clocks: plain C++ over the system's file and time calls.
if(WIN32)
    # The wide command line, and the code-page conversions the wide Windows functions need.
    add_library(k3_platform_wide STATIC win32/command_line.cpp)
    add_library(k3::platform_wide ALIAS k3_platform_wide)
    target_include_directories(k3_platform_wide PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(k3_platform_wide PUBLIC k3::text shell32 PRIVATE k3::options)

    add_library(k3_platform_file STATIC win32/win32_file.cpp)
    add_library(k3::platform_file ALIAS k3_platform_file)
    target_link_libraries(k3_platform_file PRIVATE k3::platform_wide)
    set(k3_zone_offset win32/zone_offset.cpp)
else()
    add_library(k3_platform_file STATIC posix/posix_file.cpp)
    add_library(k3::platform_file ALIAS k3_platform_file)
    set(k3_zone_offset posix/zone_offset.cpp)
endif()
target_include_directories(k3_platform_file PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_file PRIVATE k3::options)

add_library(k3_platform_ini STATIC ini_file.cpp)
add_library(k3::platform_ini ALIAS k3_platform_ini)
target_include_directories(k3_platform_ini PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_ini PUBLIC k3::text PRIVATE k3::platform_file k3::options)

add_library(k3_platform_clock STATIC system_clock.cpp ${k3_zone_offset})
add_library(k3::platform_clock ALIAS k3_platform_clock)
target_include_directories(k3_platform_clock PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_clock PRIVATE k3::options)

# Interfaces that logic reports through without a toolkit: message boxes and the browser.
add_library(k3_platform_dialogs STATIC browser_address.cpp)
add_library(k3::platform_dialogs ALIAS k3_platform_dialogs)
target_include_directories(k3_platform_dialogs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_dialogs PRIVATE k3::options)
if(WIN32)
    add_library(k3_platform_win32_dialogs STATIC win32/win32_message_box.cpp)
    add_library(k3::platform_win32_dialogs ALIAS k3_platform_win32_dialogs)
    target_link_libraries(k3_platform_win32_dialogs PUBLIC k3::platform_dialogs user32
                          PRIVATE k3::platform_wide k3::options)
endif()
