# Files and detached processes.
add_library(k3_platform_process STATIC posix/posix_process.cpp)
target_include_directories(k3_platform_process PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_process PRIVATE k3_options)
