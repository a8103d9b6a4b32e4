# The settings file and the clocks: plain C++ over the C and C++ libraries.
add_library(k3_platform_ini STATIC posix/ini_file.cpp)
target_include_directories(k3_platform_ini PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_ini PUBLIC text PRIVATE k3_options)

add_library(k3_platform_clock STATIC posix/system_clock.cpp)
target_include_directories(k3_platform_clock PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_clock PRIVATE k3_options)

# Interfaces that logic reports through without a toolkit: message boxes and the browser.
add_library(k3_platform_dialogs STATIC browser_address.cpp)
target_include_directories(k3_platform_dialogs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_dialogs PRIVATE k3_options)
