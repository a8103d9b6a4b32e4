# The service client's reply handling and the bundled service's request opening.
if(TARGET k3_service)
    k3_add_fuzz(fuzz_service_reply SOURCES service_reply_fuzz.cpp LIBS k3::service)
endif()
if(TARGET k3_draw_service_core)
    k3_add_fuzz(fuzz_service_request SOURCES service_request_fuzz.cpp LIBS k3::draw_service_core)
endif()
