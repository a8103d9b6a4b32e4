# The release signature file, read by the updater and, for comparison, by OpenSSL.
if(TARGET k3_updater_core)
    k3_add_fuzz(fuzz_update_signature SOURCES update_signature_fuzz.cpp
        LIBS k3::updater_core k3::signature OpenSSL::Crypto)
endif()
