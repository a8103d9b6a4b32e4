# HTTP requests: the interface in http.h, implemented with libcurl.
find_package(CURL REQUIRED)
add_library(k3_platform_http STATIC posix/curl_http.cpp)
target_include_directories(k3_platform_http PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_http PUBLIC CURL::libcurl PRIVATE k3_options)
