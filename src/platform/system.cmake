# The plain system services, over the system's own calls: files, standard output and error, the
# settings file, the clocks, detached processes and the browser's address; on Windows also the
# wide command line and the system's message box.
if(WIN32)
    set(k3_platform_sources
        win32/command_line.cpp win32/win32_file.cpp win32/zone_offset.cpp win32/win32_process.cpp
        win32/win32_message_box.cpp win32/win32_console.cpp)
    set(k3_platform_libs shell32 user32)
else()
    set(k3_platform_sources posix/posix_file.cpp posix/zone_offset.cpp posix/posix_process.cpp
        posix/posix_console.cpp)
    set(k3_platform_libs "")
endif()
add_library(k3_platform STATIC ini_file.cpp system_clock.cpp browser_address.cpp
                               ${k3_platform_sources})
add_library(k3::platform ALIAS k3_platform)
target_include_directories(k3_platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform PUBLIC k3::text ${k3_platform_libs} PRIVATE k3::options)
