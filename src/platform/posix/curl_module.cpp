// The entry of the shared object that holds the libcurl implementation, for the program to load
// it when its first request is made (新建延迟载入HTTP平台).
#include "platform/http.h"

extern "C" __attribute__((visibility("default"))) k3::HTTP平台* k3_curl_http_platform_new() {
    return k3::新建系统HTTP平台().release();
}
