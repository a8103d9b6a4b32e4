# The publisher's public keys that the updater trusts, read from a PEM file at configure time and
# compiled into a table; optionally a key pair made for this build's tests.

# The header of every P-256 SubjectPublicKeyInfo; the 65-byte point follows it.
set(k3_p256_spki_header "3059301306072a8648ce3d020106082a8648ce3d030107034200")

# k3_update_key_table(PEM_FILE OUT_VAR): the C++ initialisers of the keys in the file.
function(k3_update_key_table pem out)
    if(NOT EXISTS "${pem}")
        message(FATAL_ERROR "K3_UPDATE_PUBLIC_KEYS: ${pem} does not exist")
    endif()
    file(READ "${pem}" text)
    string(REGEX MATCHALL "-----BEGIN PUBLIC KEY-----[^-]+-----END PUBLIC KEY-----" blocks "${text}")
    if(NOT blocks)
        message(FATAL_ERROR "${pem} holds no PUBLIC KEY block")
    endif()
    set(work ${CMAKE_CURRENT_BINARY_DIR}/update_keys)
    file(MAKE_DIRECTORY ${work})
    set(table "")
    set(n 0)
    foreach(block ${blocks})
        math(EXPR n "${n} + 1")
        file(WRITE ${work}/key${n}.pem "${block}\n")
        execute_process(COMMAND ${K3_OPENSSL} pkey -pubin -in ${work}/key${n}.pem -outform DER
                                -out ${work}/key${n}.der
                        RESULT_VARIABLE rc ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${pem}: key ${n} is not a public key openssl reads: ${err}")
        endif()
        file(READ ${work}/key${n}.der hex HEX)
        string(LENGTH "${hex}" len)
        string(FIND "${hex}" "${k3_p256_spki_header}04" at)
        if(NOT len EQUAL 182 OR NOT at EQUAL 0)
            message(FATAL_ERROR "${pem}: key ${n} is not an ECDSA P-256 key")
        endif()
        string(SUBSTRING "${hex}" 52 130 point)
        string(REGEX REPLACE "(..)" "0x\\1," point "${point}")
        string(APPEND table "    {{${point}}},\n")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pem}")
    set(${out} "${table}" PARENT_SCOPE)
endfunction()

# k3_update_test_key(DIR): a key pair for the tests in DIR (private.pem, public.pem), made once.
function(k3_update_test_key dir)
    if(EXISTS ${dir}/private.pem AND EXISTS ${dir}/public.pem)
        return()
    endif()
    file(MAKE_DIRECTORY ${dir})
    execute_process(COMMAND ${K3_OPENSSL} genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256
                            -out ${dir}/private.pem RESULT_VARIABLE rc1 ERROR_QUIET)
    execute_process(COMMAND ${K3_OPENSSL} pkey -in ${dir}/private.pem -pubout -out ${dir}/public.pem
                    RESULT_VARIABLE rc2 ERROR_QUIET)
    if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
        message(FATAL_ERROR "openssl could not make the update test key pair in ${dir}")
    endif()
endfunction()
