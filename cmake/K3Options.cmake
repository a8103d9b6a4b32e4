# Build policy shared by every target: warnings, UTF-8 sources, sanitizers.
add_library(k3_options INTERFACE)
if(MSVC)
    target_compile_options(k3_options INTERFACE /W4 /utf-8)
else()
    target_compile_options(k3_options INTERFACE -Wall -Wextra)
endif()
if(K3_SANITIZE)
    target_compile_options(k3_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
    target_link_options(k3_options INTERFACE -fsanitize=address,undefined)
endif()
if(K3_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link the fuzzer's main.
    target_compile_options(k3_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(k3_options INTERFACE -fsanitize=address,undefined)
endif()

# k3_add_test(NAME SOURCES src... LIBS lib... [LABELS label...])
function(k3_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE k3_options GTest::gtest GTest::gtest_main ${T_LIBS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${T_LABELS}")
endfunction()
