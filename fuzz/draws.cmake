# The draws and pages the service sends: the advert page, the newest draw and its check, the
# draw-time parser.
if(TARGET k3_service)
    k3_add_fuzz(fuzz_advert_page SOURCES advert_page_fuzz.cpp LIBS k3::service)
endif()
if(TARGET k3_program_rules)
    k3_add_fuzz(fuzz_newest_draw SOURCES newest_draw_fuzz.cpp LIBS k3::program k3::service)
endif()
if(TARGET k3_platform)
    k3_add_fuzz(fuzz_draw_time SOURCES draw_time_fuzz.cpp LIBS k3::platform)
endif()
