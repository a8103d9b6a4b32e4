# HTTP requests: the interface in http.h, implemented with WinHTTP on Windows and libcurl
# elsewhere.
if(WIN32)
    add_library(k3_platform_http STATIC win32/winhttp_http.cpp)
    target_link_libraries(k3_platform_http PUBLIC winhttp PRIVATE k3::platform)
else()
    find_package(CURL REQUIRED)
    add_library(k3_platform_http STATIC posix/curl_http.cpp)
    target_link_libraries(k3_platform_http PUBLIC CURL::libcurl)
endif()
add_library(k3::platform_http ALIAS k3_platform_http)
target_include_directories(k3_platform_http PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_http PRIVATE k3::options)
