# One enciphered call against the bundled service on loopback, and cutting and parsing a table.
if(TARGET k3_service AND TARGET k3_draw_service)
    find_package(nlohmann_json REQUIRED)
    k3_add_bench(service_bench
        SOURCES service_bench.cpp
        LIBS k3::service k3::test_support)
    k3_ship_service_settings(service_bench)
endif()
