# The desktop's sounds: libcanberra (Debian's libcanberra-dev) with the freedesktop sound theme on
# Linux, the system's notification sound on Windows.
if(NOT K3_BUILD_GUI)
    return()
endif()
if(WIN32)
    add_library(k3_platform_sound STATIC ${CMAKE_CURRENT_LIST_DIR}/win32/win32_sound.cpp)
    target_link_libraries(k3_platform_sound PRIVATE user32 k3::options)
else()
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    pkg_check_modules(K3_CANBERRA REQUIRED IMPORTED_TARGET libcanberra)
    add_library(k3_platform_sound STATIC ${CMAKE_CURRENT_LIST_DIR}/posix/canberra_sound.cpp)
    # Its header only: the library is loaded at the first sound (canberra_sound.cpp).
    target_include_directories(k3_platform_sound PRIVATE ${K3_CANBERRA_INCLUDE_DIRS})
    target_link_libraries(k3_platform_sound PRIVATE ${CMAKE_DL_LIBS} Threads::Threads k3::options)
endif()
add_library(k3::platform_sound ALIAS k3_platform_sound)
target_include_directories(k3_platform_sound PUBLIC ${PROJECT_SOURCE_DIR}/src)
