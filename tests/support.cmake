# The helpers that tests and benchmarks share, each compiled once into one library: the bundled
# draw service started and asked (on Windows, attached to the host's), the program on a test
# display, a private X11 session.
add_library(k3_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/service/service_control.cpp)
add_library(k3::test_support ALIAS k3_test_support)
target_include_directories(k3_test_support PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src
                                                  ${CMAKE_CURRENT_LIST_DIR}/service)
find_package(nlohmann_json REQUIRED)
target_link_libraries(k3_test_support PUBLIC k3::platform_http nlohmann_json::nlohmann_json
                                      PRIVATE k3::options)
if(WIN32)
    target_sources(k3_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wine/service_attach.cpp)
else()
    # Compiled into each program that links the support: nothing would pull it out of a library.
    target_sources(k3_test_support INTERFACE ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp)
    target_sources(k3_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/service/service_process.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/update/test_signing_key.cpp)
    target_link_libraries(k3_test_support PUBLIC k3::signature PRIVATE OpenSSL::Crypto)
    target_compile_definitions(k3_test_support
        PRIVATE K3_DRAW_SERVICE="$<TARGET_FILE:k3_draw_service>")
    add_dependencies(k3_test_support k3_draw_service)
endif()
if(K3_DESKTOP_X11)
    find_package(Qt6 REQUIRED COMPONENTS Core)
    target_sources(k3_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/x11/x11_session.cpp)
    target_link_libraries(k3_test_support PUBLIC k3::platform_desktop Qt6::Core)
endif()
if(K3_BUILD_TESTS AND TARGET k3_app)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_sources(k3_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gui/program_harness.cpp)
    target_link_libraries(k3_test_support PUBLIC k3::app Qt6::Test GTest::gtest)
endif()
