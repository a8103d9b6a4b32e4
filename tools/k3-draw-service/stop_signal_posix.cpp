// The stop request on POSIX systems: SIGINT or SIGTERM.
#include "stop_signal.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace k3 {
namespace {

// The write end of the pipe that a stop signal writes to; a signal handler can reach nothing else.
volatile std::sig_atomic_t 停止管道 = -1;
int 读端 = -1;

void 收到停止信号(int) {
    const char 字节 = 1;
    [[maybe_unused]] const auto 写了 = write(停止管道, &字节, 1);
}

} // namespace

bool 准备停止信号(std::string& 错误) {
    // A stop signal may arrive on any thread (sanitizer runtimes start their own), so its
    // handler only writes to a pipe that the main thread waits on.
    int 管道[2];
    if (pipe(管道) != 0) {
        错误 = "cannot create a pipe";
        return false;
    }
    读端 = 管道[0];
    停止管道 = 管道[1];
    struct sigaction 动作 {};
    动作.sa_handler = 收到停止信号;
    sigemptyset(&动作.sa_mask);
    sigaction(SIGINT, &动作, nullptr);
    sigaction(SIGTERM, &动作, nullptr);
    return true;
}

void 等待停止信号() {
    char 字节 = 0;
    while (read(读端, &字节, 1) < 0 && errno == EINTR) {
    }
}

} // namespace k3
