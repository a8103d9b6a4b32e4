# HTTP requests: the interface in http.h, implemented with WinHTTP on Windows and libcurl
# elsewhere.
if(WIN32)
    add_library(k3_platform_http STATIC win32/winhttp_http.cpp)
    target_link_libraries(k3_platform_http PUBLIC winhttp PRIVATE k3::platform)
else()
    find_package(CURL REQUIRED)
    add_library(k3_platform_http STATIC posix/curl_http.cpp)
    target_link_libraries(k3_platform_http PUBLIC CURL::libcurl)
    set_target_properties(k3_platform_http PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # The program's HTTP: libcurl in a shared object of its own (libk3-http-curl.so, beside the
    # program), loaded when the first request is made.
    add_library(k3_platform_http_deferred STATIC posix/deferred_http.cpp)
    add_library(k3::platform_http_deferred ALIAS k3_platform_http_deferred)
    target_include_directories(k3_platform_http_deferred PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(k3_platform_http_deferred PUBLIC ${CMAKE_DL_LIBS} PRIVATE k3::options)
    add_library(k3_http_curl MODULE posix/curl_module.cpp)
    set_target_properties(k3_http_curl PROPERTIES OUTPUT_NAME k3-http-curl)
    target_link_libraries(k3_http_curl PRIVATE k3_platform_http k3::options)
endif()
add_library(k3::platform_http ALIAS k3_platform_http)
target_include_directories(k3_platform_http PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(k3_platform_http PRIVATE k3::options)
