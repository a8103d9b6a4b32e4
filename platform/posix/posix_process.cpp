// Files and detached processes on POSIX systems.
#include "platform/process.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace k3 {
namespace {

class 类_POSIX文件与进程 final : public 类_文件与进程 {
public:
    bool 文件存在(const std::string& 路径) override {
        struct stat 信息;
        return ::lstat(路径.c_str(), &信息) == 0;
    }

    bool 删除文件(const std::string& 路径) override { return ::unlink(路径.c_str()) == 0; }

    bool 写可执行文件(const std::string& 路径, std::string_view 字节) override {
        const int fd = ::open(路径.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
        if (fd < 0) {
            return false;
        }
        bool 成功 = true;
        for (std::size_t 已写 = 0; 已写 < 字节.size();) {
            const ssize_t n = ::write(fd, 字节.data() + 已写, 字节.size() - 已写);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                成功 = false;
                break;
            }
            已写 += static_cast<std::size_t>(n);
        }
        成功 = ::fchmod(fd, 0755) == 0 && 成功;
        成功 = ::close(fd) == 0 && 成功;
        return 成功;
    }

    // Forks twice so that the program is adopted by init and never becomes our zombie; a pipe that
    // closes on exec tells whether exec worked.
    bool 启动分离(const std::string& 程序, const std::vector<std::string>& 参数) override {
        // Built before the fork: in a threaded program the child may not allocate memory safely.
        // The pointers borrow from the parameters, which outlive the exec attempt.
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
        // The parent's write end is closed by now; left open, it would keep the read below from
        // ever seeing the end of the pipe. This wait is short, since the first child exits right
        // after its own fork.
        int 状态 = 0;
        while (::waitpid(子, &状态, 0) < 0 && errno == EINTR) {
        }
        int 错误 = 0;
        ssize_t n;
        while ((n = ::read(管道[0], &错误, sizeof 错误)) < 0 && errno == EINTR) {
        }
        ::close(管道[0]);
        // A successful exec closes the pipe unwritten, so n is 0; a failed one sends its errno, so
        // n is sizeof(int) and the result is false.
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
        // "/opt/app/run" gives "/opt/app", while "/run" keeps its slash and gives "/".
        return 斜杠 == std::string::npos ? "." : 全路径.substr(0, 斜杠 == 0 ? 1 : 斜杠);
    }
};

} // namespace

std::unique_ptr<类_文件与进程> 新建系统文件与进程() {
    return std::make_unique<类_POSIX文件与进程>();
}

std::string_view 可执行后缀() {
#ifdef _WIN32
    return ".exe";
#else
    return "";
#endif
}

} // namespace k3
