# The desktop program: a planner click's recomputation and the statistics window's heat map (bench/program measures the whole program).
if(TARGET k3_app)
    k3_add_bench(program_bench SOURCES program_bench.cpp LIBS k3::app)
    k3_add_bench(statistics_bench SOURCES statistics_bench.cpp LIBS k3::app)
    # The start-up figure's yardstick, a bare Qt window of the same widgets, and the watch that
    # times both from outside on the X server's pixels.
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_executable(bare_window bare_window.cpp)
    target_link_libraries(bare_window PRIVATE k3::options Qt6::Widgets)
    if(K3_DESKTOP_X11)
        pkg_check_modules(K3_BENCH_X11 REQUIRED IMPORTED_TARGET x11)
        add_executable(pixel_watch pixel_watch.cpp)
        target_link_libraries(pixel_watch PRIVATE k3::options PkgConfig::K3_BENCH_X11)
        # The input probe, and the stand-in chat windows the broadcast types into meanwhile.
        add_executable(input_probe input_probe.cpp)
        target_link_libraries(input_probe PRIVATE k3::options PkgConfig::K3_BENCH_X11)
        if(NOT TARGET chat_stub_x11)
            add_executable(chat_stub_x11 ${PROJECT_SOURCE_DIR}/tests/x11/chat_stub.cpp)
            target_link_libraries(chat_stub_x11 PRIVATE k3::options PkgConfig::K3_BENCH_X11)
        endif()
    endif()
endif()
