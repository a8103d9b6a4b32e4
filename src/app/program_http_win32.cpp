// The program's HTTP on Windows: WinHTTP, part of the system.
#include "app/program_http.h"

namespace k3 {

std::unique_ptr<HTTP平台> 新建程序HTTP平台() {
    return 新建系统HTTP平台();
}

} // namespace k3
