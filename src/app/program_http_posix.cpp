// The program's HTTP on POSIX systems: libcurl from libk3-http-curl.so beside the program,
// loaded when the first request is made.
#include "app/program_http.h"

#include "service/settings.h"

namespace k3 {

std::unique_ptr<HTTP平台> 新建程序HTTP平台() {
    return 新建延迟载入HTTP平台((程序目录() / "libk3-http-curl.so").string());
}

} // namespace k3
