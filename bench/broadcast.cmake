# The chat-window list refresh against a private Xvfb with many top-level windows.
if(TARGET platform_desktop_x11)
    k3_add_bench(broadcast_bench
        SOURCES broadcast_bench.cpp ${PROJECT_SOURCE_DIR}/tests/x11/x11_session.cpp
        LIBS broadcast platform_desktop_x11)
    target_include_directories(broadcast_bench PRIVATE ${PROJECT_SOURCE_DIR})
endif()
