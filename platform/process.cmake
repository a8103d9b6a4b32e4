# Files and detached processes.
if(WIN32)
    add_library(k3_platform_process STATIC win32/win32_process.cpp)
    target_link_libraries(k3_platform_process PRIVATE k3_platform_wide)
else()
    add_library(k3_platform_process STATIC posix/posix_process.cpp)
endif()
target_include_directories(k3_platform_process PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_process PUBLIC k3_platform_file PRIVATE k3_options)
