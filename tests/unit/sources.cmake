# The unit tests' sources, listed once for the host build (tests/unit) and the Windows build
# (tests/wine), which runs those that make sense there.
set(k3_unit_dir ${CMAKE_CURRENT_LIST_DIR})
set(k3_text_test_sources ${k3_unit_dir}/text_test.cpp ${k3_unit_dir}/draw_check_test.cpp)
set(k3_engine_test_sources
    ${k3_unit_dir}/play_name_test.cpp ${k3_unit_dir}/predictor_test.cpp
    ${k3_unit_dir}/plan_engine_test.cpp ${k3_unit_dir}/plan_parser_test.cpp
    ${k3_unit_dir}/regex_test.cpp)
set(k3_broadcast_test_sources
    ${k3_unit_dir}/broadcast/chat_window_list_test.cpp ${k3_unit_dir}/broadcast/chat_window_test.cpp
    ${k3_unit_dir}/broadcast/broadcast_text_test.cpp ${k3_unit_dir}/broadcast/window_title_test.cpp
    ${k3_unit_dir}/broadcast/group_send_settings_test.cpp
    ${k3_unit_dir}/broadcast/broadcast_schedule_test.cpp)
set(k3_platform_ini_test_sources
    ${k3_unit_dir}/platform_ini/ini_file_test.cpp ${k3_unit_dir}/platform_ini/file_test.cpp)
set(k3_platform_clock_test_sources ${k3_unit_dir}/platform_ini/clock_test.cpp)
set(k3_platform_process_test_sources ${k3_unit_dir}/platform_ini/process_test.cpp)
set(k3_update_test_sources ${k3_unit_dir}/update/update_check_test.cpp)
set(k3_signature_test_sources ${k3_unit_dir}/update/signature_test.cpp)
# The service client's logic; the cipher and settings cases set the C library's environment and
# stay on the host.
set(k3_service_unit_test_sources
    ${k3_unit_dir}/service/json_test.cpp ${k3_unit_dir}/service/api_call_test.cpp
    ${k3_unit_dir}/service/draw_table_test.cpp ${k3_unit_dir}/service/web_page_test.cpp
    ${k3_unit_dir}/service/advert_page_test.cpp
    ${k3_unit_dir}/service/prefetched_source_test.cpp)
set(k3_service_host_test_sources
    ${k3_unit_dir}/service/cipher_test.cpp ${k3_unit_dir}/service/settings_test.cpp)
