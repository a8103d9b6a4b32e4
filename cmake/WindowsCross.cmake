# The Windows cross-build: the text rules, the records, the engine, the broadcast logic and its
# Win32 desktop backend, the service client over WinHTTP, k3plan and their unit tests, with
# GoogleTest built from its Debian source. The tests run under Wine (tests/wine).
add_subdirectory(text)
add_subdirectory(records)
add_subdirectory(engine)

# nlohmann/json is header-only: expose its folder alone, not the host's whole /usr/include, whose
# C library headers would shadow the cross compiler's.
set(K3_JSON_HEADERS /usr/include/nlohmann CACHE PATH "The host's nlohmann/json headers")
set(k3_json_root ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${k3_json_root})
file(CREATE_LINK ${K3_JSON_HEADERS} ${k3_json_root}/nlohmann SYMBOLIC)
file(WRITE ${CMAKE_BINARY_DIR}/json-config/nlohmann_jsonConfig.cmake
     "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "set_target_properties(nlohmann_json::nlohmann_json PROPERTIES "
     "INTERFACE_INCLUDE_DIRECTORIES ${k3_json_root})\n")
set(nlohmann_json_DIR ${CMAKE_BINARY_DIR}/json-config CACHE PATH "" FORCE)

add_library(k3_platform_http STATIC platform/win32/winhttp_http.cpp)
target_include_directories(k3_platform_http PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_http PUBLIC winhttp PRIVATE k3_options)

add_library(k3_platform_command_line STATIC platform/win32/command_line.cpp)
target_include_directories(k3_platform_command_line PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(k3_platform_command_line PUBLIC shell32 PRIVATE k3_options)

# The desktop backend of the broadcast.
add_library(platform_desktop STATIC platform/window_title.cpp)
target_include_directories(platform_desktop PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_desktop PUBLIC text PRIVATE k3_options)
add_library(platform_desktop_win32 STATIC
    platform/win32/win32_desktop.cpp platform/win32/win32_desktop_parts.cpp)
target_link_libraries(platform_desktop_win32 PUBLIC platform_desktop user32 PRIVATE k3_options)

set(K3_BUILD_GUI OFF)
add_subdirectory(broadcast)
add_subdirectory(service)
add_subdirectory(tools/k3plan)

if(K3_BUILD_TESTS)
    enable_testing()
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    add_subdirectory(tests/wine)
endif()
