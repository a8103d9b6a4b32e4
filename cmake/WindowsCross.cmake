# The Windows cross-build with Debian's mingw-w64: the same folders as every build, with the
# header-only nlohmann/json and cpp-httplib and GoogleTest's sources taken from the host; the tests
# run under Wine (tests/wine). Debian ships no Qt for Windows: the Qt programs build when
# CMAKE_PREFIX_PATH names a static Qt built for it (scripts/qt-windows), with the host's moc, rcc
# and uic, whose version it shares.
set(K3_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# A prefix outside the toolchain's root is searched only when it is a root of its own.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools the Windows Qt uses")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake files")
find_package(Qt6 COMPONENTS Core Gui Widgets Test QUIET)
if(Qt6Widgets_FOUND)
    set(K3_BUILD_GUI ON CACHE BOOL "" FORCE)
    message(STATUS "Qt for Windows: ${Qt6_DIR}; the Qt programs are built")
else()
    set(K3_BUILD_GUI OFF CACHE BOOL "" FORCE)
endif()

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

# cpp-httplib for the bundled service: Debian's binary package splits it into a header and a
# shared library for the host, so a Windows build takes the whole header from its source package
# (k3_debian_source in scripts/deps.sh), exposed alone. Without it the service is left out.
set(K3_HTTPLIB_HEADER "" CACHE FILEPATH "The complete httplib.h of Debian's cpp-httplib source")
if(K3_HTTPLIB_HEADER)
    set(k3_httplib_root ${CMAKE_BINARY_DIR}/httplib-include)
    file(MAKE_DIRECTORY ${k3_httplib_root})
    file(CREATE_LINK ${K3_HTTPLIB_HEADER} ${k3_httplib_root}/httplib.h SYMBOLIC)
    add_library(k3_httplib INTERFACE)
    add_library(k3::httplib ALIAS k3_httplib)
    target_include_directories(k3_httplib INTERFACE ${k3_httplib_root})
    target_link_libraries(k3_httplib INTERFACE ws2_32)
endif()

# SQLite for the draw archive: Debian ships it for the host only, so a Windows build compiles the
# single-file source that scripts/sqlite-windows makes from Debian's sqlite3 source package.
set(K3_SQLITE_SOURCE "" CACHE PATH "The folder of sqlite3.c and sqlite3.h made by scripts/sqlite-windows")
if(K3_SQLITE_SOURCE)
    enable_language(C)
    add_library(k3_sqlite3 STATIC ${K3_SQLITE_SOURCE}/sqlite3.c)
    add_library(SQLite::SQLite3 ALIAS k3_sqlite3)
    target_include_directories(k3_sqlite3 SYSTEM PUBLIC ${K3_SQLITE_SOURCE})
    # The program loads no extensions; the rest as SQLite's own defaults have it.
    target_compile_definitions(k3_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
endif()
