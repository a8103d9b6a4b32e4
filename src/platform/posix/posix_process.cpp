// Files and detached processes on POSIX systems.
#include "platform/process.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/poll.h"

namespace k3 {
namespace {

bool 有进程在运行(const std::string& 可执行文件) {
    DIR* 进程表 = ::opendir("/proc");
    if (进程表 == nullptr) {
        return false;
    }
    bool 在运行 = false;
    while (dirent* 项 = ::readdir(进程表)) {
        if (项->d_name[0] < '0' || 项->d_name[0] > '9') {
            continue;
        }
        char 链接[PATH_MAX];
        const std::string 路径 = std::string("/proc/") + 项->d_name + "/exe";
        const ssize_t n = ::readlink(路径.c_str(), 链接, sizeof 链接 - 1);
        if (n > 0 && std::string_view(链接, static_cast<std::size_t>(n)) == 可执行文件) {
            在运行 = true;
            break;
        }
    }
    ::closedir(进程表);
    return 在运行;
}

class 类_POSIX文件与进程 final : public 类_文件与进程 {
public:
    bool 文件存在(const std::string& 路径) override { return 路径存在(路径); }

    bool 删除文件(const std::string& 路径) override { return ::unlink(路径.c_str()) == 0; }

    bool 写可执行文件(const std::string& 路径, std::string_view 字节) override {
        return 原子写文件(路径, 字节, true);
    }

    // Looks through /proc for a process whose executable is the file at the path.
    bool 等待程序退出(const std::string& 程序路径, int 超时毫秒) override {
        char 真实[PATH_MAX];
        if (::realpath(程序路径.c_str(), 真实) == nullptr) {
            return true; // nothing there, so nothing runs it
        }
        const std::string 目标(真实);
        return 轮询直到([&] { return !有进程在运行(目标); }, 超时毫秒);
    }

    // Forks twice so that the program is adopted by init and never becomes our zombie; a pipe that
    // closes on exec tells whether exec worked.
    bool 启动分离(const std::string& 程序, const std::vector<std::string>& 参数) override {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(程序.c_str()));
        for (const auto& a : 参数) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);

        int 管道[2];
        if (::pipe2(管道, O_CLOEXEC) != 0) {
            return false;
        }
        const pid_t 子 = ::fork();
        if (子 < 0) {
            ::close(管道[0]);
            ::close(管道[1]);
            return false;
        }
        if (子 == 0) {
            ::setsid();
            const pid_t 孙 = ::fork();
            if (孙 == 0) {
                ::execv(程序.c_str(), argv.data());
                const int 错误 = errno;
                [[maybe_unused]] const ssize_t n = ::write(管道[1], &错误, sizeof 错误);
                ::_exit(127);
            }
            ::_exit(孙 < 0 ? 1 : 0);
        }
        ::close(管道[1]);
        int 状态 = 0;
        while (::waitpid(子, &状态, 0) < 0 && errno == EINTR) {
        }
        int 错误 = 0;
        ssize_t n;
        while ((n = ::read(管道[0], &错误, sizeof 错误)) < 0 && errno == EINTR) {
        }
        ::close(管道[0]);
        return WIFEXITED(状态) && WEXITSTATUS(状态) == 0 && n == 0;
    }

    std::string 运行目录() override {
        char 路径[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", 路径, sizeof 路径 - 1);
        if (n <= 0) {
            return ".";
        }
        std::string 全路径(路径, static_cast<std::size_t>(n));
        const auto 斜杠 = 全路径.rfind('/');
        return 斜杠 == std::string::npos ? "." : 全路径.substr(0, 斜杠 == 0 ? 1 : 斜杠);
    }
};

} // namespace

std::unique_ptr<类_文件与进程> 新建系统文件与进程() {
    return std::make_unique<类_POSIX文件与进程>();
}

std::string_view 可执行后缀() {
    return "";
}

} // namespace k3
