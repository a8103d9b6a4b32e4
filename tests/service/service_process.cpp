// Starting, asking and stopping the bundled service from tests.
#include "service_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs child programs with posix_spawn and reads their output through pipes. 启动 leaves the draw
// service running and returns once its ready line has given the three ports; 停止 ends it. 运行程序
// instead waits for a program to finish and collects its exit code and both streams. The process
// id and the read end of the pipe are kept from 启动 to 停止, which sets both to -1, so that stopping
// twice does no harm.
extern char** environ;

namespace k3 {

// Also covers a start that failed halfway: a child that never got ready is still stopped and
// waited for here.
服务进程::~服务进程() {
    停止();
}

namespace {

// The process's environment with `附加` in front: earlier entries win with getenv.
std::vector<std::string> 合并环境(const std::vector<std::string>& 附加) {
    std::vector<std::string> 环境(附加);
    for (char** e = environ; *e != nullptr; ++e) {
        环境.emplace_back(*e);
    }
    return 环境;
}

// The pointers lead into the strings of `文本`, which must stay alive and unchanged until the spawn.
// The closing null marks the end of the list.
std::vector<char*> 指针表(std::vector<std::string>& 文本) {
    std::vector<char*> 表;
    for (auto& t : 文本) {
        表.push_back(t.data());
    }
    表.push_back(nullptr);
    return 表;
}

} // namespace

bool 服务进程::启动(const std::vector<std::string>& 参数, std::string& 错误,
                    const std::vector<std::string>& 附加环境) {
    int 管道[2];
    if (pipe(管道) != 0) {
        错误 = "pipe failed";
        return false;
    }
    // The first entry becomes argv[0], and the caller's options follow the ports.
    std::vector<std::string> 全部 = {K3_DRAW_SERVICE,  "--port", "0", "--fallback-port", "0",
                                     "--control-port", "0"};
    全部.insert(全部.end(), 参数.begin(), 参数.end());
    std::vector<char*> argv = 指针表(全部);
    std::vector<std::string> 环境文本 = 合并环境(附加环境);
    std::vector<char*> 环境 = 指针表(环境文本);
    posix_spawn_file_actions_t 动作;
    posix_spawn_file_actions_init(&动作);
    posix_spawn_file_actions_adddup2(&动作, 管道[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&动作, 管道[0]);
    posix_spawn_file_actions_addclose(&动作, 管道[1]);
    const int 结果 = posix_spawn(&进程_, K3_DRAW_SERVICE, &动作, nullptr, argv.data(), 环境.data());
    posix_spawn_file_actions_destroy(&动作);
    // While the parent held this write end, read would never report the end of the stream if the
    // child died.
    close(管道[1]);
    输出_ = 管道[0];
    // posix_spawn returns its error number, and the id is unspecified after a failure. With -1 in
    // its place, 停止 signals nobody.
    if (结果 != 0) {
        进程_ = -1;
        错误 = "cannot start " + std::string(K3_DRAW_SERVICE);
        return false;
    }
    std::string 行;
    // One deadline for the whole ready line, which may arrive in several pieces; each round waits
    // only for the time left.
    const auto 期限 = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (行.find('\n') == std::string::npos) {
        const auto 剩余 = std::chrono::duration_cast<std::chrono::milliseconds>(
                              期限 - std::chrono::steady_clock::now())
                              .count();
        pollfd p{输出_, POLLIN, 0};
        // The time left is tested first because poll takes a negative timeout as "wait for ever".
        if (剩余 <= 0 || poll(&p, 1, static_cast<int>(剩余)) <= 0) {
            错误 = "the service did not get ready: " + 行;
            return false;
        }
        char 缓冲[256];
        const ssize_t n = read(输出_, 缓冲, sizeof 缓冲);
        if (n <= 0) {
            错误 = "the service ended before it was ready: " + 行;
            return false;
        }
        行.append(缓冲, static_cast<std::size_t>(n));
    }
    if (std::sscanf(行.c_str(), "ready primary=%d fallback=%d control=%d", &主端口, &备用端口,
                    &控制端口) != 3) {
        错误 = "unexpected ready line: " + 行;
        return false;
    }
    HTTP设置 设置;
    设置.总超时毫秒 = 5000;
    // Made last, so 控制, 次数 and 调用顺序 may be used only after a successful start.
    连接_ = 平台_->新建连接(设置);
    return true;
}

bool 服务进程::停止() {
    // An idle keep-alive connection would hold the service's stop up until it times out.
    连接_.reset();
    // Stays false when there is no process to stop.
    bool 干净 = false;
    if (进程_ > 0) {
        kill(进程_, SIGTERM);
        int 状态 = 0;
        const auto 期限 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        pid_t 结果 = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs, so this looks every 10 ms for
        // up to ten seconds.
        while ((结果 = waitpid(进程_, &状态, WNOHANG)) == 0) {
            if (std::chrono::steady_clock::now() > 期限) {
                kill(进程_, SIGKILL);
                // Collects the killed child. 结果 is still 0, so the stop is not reported as a good
                // one.
                waitpid(进程_, &状态, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        干净 = 结果 == 进程_ && WIFEXITED(状态) && WEXITSTATUS(状态) == 0;
        进程_ = -1;
    }
    if (输出_ >= 0) {
        close(输出_);
        输出_ = -1;
    }
    return 干净;
}

// The first entry of `参数` is the program's path, which posix_spawn does not look up in PATH. If
// the pipes or the start fail, the exit code stays -1.
程序结果 运行程序(const std::vector<std::string>& 参数, const std::vector<std::string>& 附加环境) {
    程序结果 结果;
    std::vector<std::string> 环境文本 = 合并环境(附加环境);
    std::vector<char*> 环境 = 指针表(环境文本);
    std::vector<std::string> 实参(参数);
    std::vector<char*> argv = 指针表(实参);

    int 出[2];
    int 错[2];
    if (pipe(出) != 0 || pipe(错) != 0) {
        return 结果;
    }
    posix_spawn_file_actions_t 动作;
    posix_spawn_file_actions_init(&动作);
    posix_spawn_file_actions_adddup2(&动作, 出[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&动作, 错[1], STDERR_FILENO);
    for (int fd : {出[0], 出[1], 错[0], 错[1]}) {
        posix_spawn_file_actions_addclose(&动作, fd);
    }
    pid_t 进程 = -1;
    const int 启动 = posix_spawn(&进程, argv[0], &动作, nullptr, argv.data(), 环境.data());
    posix_spawn_file_actions_destroy(&动作);
    close(出[1]);
    close(错[1]);
    // Both pipes are drained together so that neither can fill up and stall the child.
    pollfd 管道[2] = {{出[0], POLLIN, 0}, {错[0], POLLIN, 0}};
    std::string* 去处[2] = {&结果.标准输出, &结果.标准错误};
    int 打开 = 2;
    // The 60 seconds limit a silence on both pipes, not the whole run.
    while (启动 == 0 && 打开 > 0 && poll(管道, 2, 60000) > 0) {
        for (int i = 0; i < 2; ++i) {
            // Any event counts, also a hang-up without data: read then returns 0 and the pipe is
            // dropped.
            if (管道[i].fd < 0 || 管道[i].revents == 0) {
                continue;
            }
            char 缓冲[65536];
            const ssize_t n = read(管道[i].fd, 缓冲, sizeof 缓冲);
            if (n <= 0) {
                // poll skips negative descriptors, so the other pipe is read on alone.
                管道[i].fd = -1;
                --打开;
            } else {
                去处[i]->append(缓冲, static_cast<std::size_t>(n));
            }
        }
    }
    close(出[0]);
    close(错[0]);
    if (启动 == 0) {
        int 状态 = 0;
        waitpid(进程, &状态, 0);
        // A program ended by a signal has no exit status and gives -1.
        结果.退出码 = WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
    }
    return 结果;
}

} // namespace k3
