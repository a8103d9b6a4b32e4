# Files, the settings file and the clocks: plain C++ over the system's file and time calls.
if(WIN32)
    # The wide command line, and the code-page conversions the wide Windows functions need.
    add_library(k3_platform_wide STATIC win32/command_line.cpp)
    target_include_directories(k3_platform_wide PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(k3_platform_wide PUBLIC text shell32 PRIVATE k3_options)

    add_library(k3_platform_file STATIC win32/win32_file.cpp)
    target_link_libraries(k3_platform_file PRIVATE k3_platform_wide)
    set(k3_zone_offset win32/zone_offset.cpp)
else()
    add_library(k3_platform_file STATIC posix/posix_file.cpp)
    set(k3_zone_offset posix/zone_offset.cpp)
endif()
target_include_directories(k3_platform_file PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_file PRIVATE k3_options)

add_library(k3_platform_ini STATIC ini_file.cpp)
target_include_directories(k3_platform_ini PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_ini PUBLIC text PRIVATE k3_platform_file k3_options)

add_library(k3_platform_clock STATIC system_clock.cpp ${k3_zone_offset})
target_include_directories(k3_platform_clock PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_clock PRIVATE k3_options)

# Interfaces that logic reports through without a toolkit: message boxes and the browser.
add_library(k3_platform_dialogs STATIC browser_address.cpp)
target_include_directories(k3_platform_dialogs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_dialogs PRIVATE k3_options)
if(WIN32)
    add_library(k3_platform_win32_dialogs STATIC win32/win32_message_box.cpp)
    target_link_libraries(k3_platform_win32_dialogs PUBLIC k3_platform_dialogs user32
                          PRIVATE k3_platform_wide k3_options)
endif()
