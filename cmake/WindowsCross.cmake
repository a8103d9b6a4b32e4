# The Windows cross-build with Debian's mingw-w64: the same folders as every build, with the
# header-only nlohmann/json and GoogleTest's sources taken from the host. Debian ships no Qt for
# Windows, so the Qt programs stay out; the tests run under Wine (tests/wine).
set(K3_BUILD_GUI OFF CACHE BOOL "" FORCE)
set(K3_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Expose nlohmann/json's folder alone, not the host's whole /usr/include, whose C library headers
# would shadow the cross compiler's.
set(K3_JSON_HEADERS /usr/include/nlohmann CACHE PATH "The host's nlohmann/json headers")
set(k3_json_root ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${k3_json_root})
file(CREATE_LINK ${K3_JSON_HEADERS} ${k3_json_root}/nlohmann SYMBOLIC)
file(WRITE ${CMAKE_BINARY_DIR}/json-config/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "set_target_properties(nlohmann_json::nlohmann_json PROPERTIES "
     "INTERFACE_INCLUDE_DIRECTORIES ${k3_json_root})\n"
     "endif()\n")
set(nlohmann_json_DIR ${CMAKE_BINARY_DIR}/json-config CACHE PATH "" FORCE)

if(K3_BUILD_TESTS)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
