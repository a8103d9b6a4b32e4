# Desktop windows, keys and clipboard for the broadcast: interfaces, the X11 backend, and the
# Win32 backend where a Windows toolchain builds.
add_library(platform_desktop STATIC ${CMAKE_CURRENT_LIST_DIR}/window_title.cpp)
target_include_directories(platform_desktop PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_desktop PUBLIC text PRIVATE k3_options)
