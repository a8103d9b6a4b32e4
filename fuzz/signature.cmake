# The release signature file, read by the updater and, for comparison, by OpenSSL.
if(TARGET updater_core)
    k3_add_fuzz(fuzz_update_signature SOURCES update_signature_fuzz.cpp
        LIBS updater_core k3_signature OpenSSL::Crypto)
endif()
