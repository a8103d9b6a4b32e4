# One enciphered call against the bundled service on loopback, and cutting and parsing a table.
if(TARGET service AND TARGET k3-draw-service)
    find_package(nlohmann_json REQUIRED)
    k3_add_bench(service_bench
        SOURCES service_bench.cpp ${PROJECT_SOURCE_DIR}/tests/service/service_process.cpp
        ${PROJECT_SOURCE_DIR}/tests/service/service_control.cpp
        LIBS service k3_platform_http nlohmann_json::nlohmann_json)
    target_include_directories(service_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/service)
    target_compile_definitions(service_bench PRIVATE
        K3_DRAW_SERVICE="$<TARGET_FILE:k3-draw-service>")
    add_dependencies(service_bench k3-draw-service)
    k3_ship_service_settings(service_bench)
endif()
