# Build policy shared by every target: warnings, UTF-8 sources, sanitizers.
add_library(k3_options INTERFACE)
add_library(k3::options ALIAS k3_options)
option(K3_WERROR "Treat warnings as errors (the test build; a user's newer compiler never stops ./run)" OFF)
if(MSVC)
    target_compile_options(k3_options INTERFACE /W4 /utf-8)
    if(K3_WERROR)
        target_compile_options(k3_options INTERFACE /WX)
    endif()
else()
    target_compile_options(k3_options INTERFACE -Wall -Wextra -Wshadow -Wpedantic)
    if(K3_WERROR)
        target_compile_options(k3_options INTERFACE -Werror)
    endif()
endif()
if(K3_SANITIZE)
    target_compile_options(k3_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
    target_link_options(k3_options INTERFACE -fsanitize=address,undefined)
endif()
if(K3_TSAN)
    target_compile_options(k3_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(k3_options INTERFACE -fsanitize=thread)
endif()
if(K3_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link the fuzzer's main.
    target_compile_options(k3_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(k3_options INTERFACE -fsanitize=address,undefined)
endif()

# k3_qt_plugins(TARGET): a static Qt (the one built for Windows) links its plugins into each
# executable that shows windows: the Windows platform plugin and the native style. Qt's own targets
# bring the system libraries they need, in an order a static link accepts.
function(k3_qt_plugins target)
    if(TARGET Qt6::QWindowsIntegrationPlugin)
        qt_import_plugins(${target} INCLUDE Qt6::QWindowsIntegrationPlugin
                          Qt6::QWindowsVistaStylePlugin)
    endif()
endfunction()
