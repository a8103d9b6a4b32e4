# The chat-window list refresh against a private Xvfb with many top-level windows.
if(K3_DESKTOP_X11)
    k3_add_bench(broadcast_bench
        SOURCES broadcast_bench.cpp
        LIBS k3::broadcast k3::platform_desktop k3::test_support)
    target_include_directories(broadcast_bench PRIVATE ${PROJECT_SOURCE_DIR})
endif()
