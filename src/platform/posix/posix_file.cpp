// Whole files on POSIX: stdio to read, a temporary file, fsync and rename to replace.
#include "platform/file.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace k3 {

std::optional<std::string> 读整个文件(const std::string& 路径) {
    // C streams report a directory or a read error as a result; iostreams would throw.
    std::FILE* 文件 = std::fopen(路径.c_str(), "rb");
    if (文件 == nullptr) {
        return std::nullopt;
    }
    std::string 内容;
    // Room for the whole file at once: growing by doubling would copy it again and again.
    struct stat 信息;
    if (::fstat(::fileno(文件), &信息) == 0 && S_ISREG(信息.st_mode) && 信息.st_size > 0) {
        内容.reserve(static_cast<std::size_t>(信息.st_size));
    }
    char 块[65536];
    std::size_t 读到 = 0;
    while ((读到 = std::fread(块, 1, sizeof 块, 文件)) > 0) {
        内容.append(块, 读到);
    }
    const bool 出错 = std::ferror(文件) != 0;
    std::fclose(文件);
    if (出错) {
        return std::nullopt;
    }
    return 内容;
}

std::optional<std::string> 读普通文件(const std::string& 路径, std::size_t 上限) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(路径.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> 结果;
    struct stat 信息;
    if (::fstat(fd, &信息) == 0 && S_ISREG(信息.st_mode) &&
        static_cast<std::uintmax_t>(信息.st_size) <= 上限) {
        std::string 内容;
        内容.reserve(static_cast<std::size_t>(信息.st_size));
        char 块[65536];
        for (;;) {
            const ssize_t n = ::read(fd, 块, sizeof 块);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 || 内容.size() + static_cast<std::size_t>(n) > 上限) {
                break;
            }
            if (n == 0) {
                结果 = std::move(内容);
                break;
            }
            内容.append(块, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return 结果;
}

std::string 链接终点(const std::string& 路径) {
    std::string 当前 = 路径;
    // As many hops as the system itself follows before it calls a chain a loop.
    for (int 跳 = 0; 跳 < 40; ++跳) {
        struct stat 信息;
        if (::lstat(当前.c_str(), &信息) != 0 || !S_ISLNK(信息.st_mode)) {
            return 当前;
        }
        char 目标[4096];
        const ssize_t n = ::readlink(当前.c_str(), 目标, sizeof 目标 - 1);
        if (n <= 0) {
            return 当前;
        }
        const std::string 指向(目标, static_cast<std::size_t>(n));
        if (指向.front() == '/') {
            当前 = 指向;
        } else {
            const auto 斜杠 = 当前.rfind('/');
            当前 = (斜杠 == std::string::npos ? std::string() : 当前.substr(0, 斜杠 + 1)) + 指向;
        }
    }
    return 当前;
}

bool 是只读文件(const std::string& 路径) {
    struct stat 信息;
    if (::stat(路径.c_str(), &信息) != 0) {
        return false;
    }
    // The mode bits, not access(): the superuser may write anything, yet a file marked read-only
    // was meant to stay as it is.
    return (信息.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(路径.c_str(), W_OK) != 0;
}

void 清除残留临时文件(const std::string& 路径) {
    const auto 斜杠 = 路径.rfind('/');
    const std::string 目录 = 斜杠 == std::string::npos ? "." : 路径.substr(0, 斜杠 + 1);
    const std::string 前缀 = (斜杠 == std::string::npos ? 路径 : 路径.substr(斜杠 + 1)) + ".new-";
    DIR* 目录流 = ::opendir(目录.c_str());
    if (目录流 == nullptr) {
        return;
    }
    while (const dirent* 项 = ::readdir(目录流)) {
        const std::string_view 名(项->d_name);
        if (!名.starts_with(前缀) || 名.size() == 前缀.size() || 名.size() > 前缀.size() + 9 ||
            名.substr(前缀.size()).find_first_not_of("0123456789") != std::string_view::npos) {
            continue;
        }
        const pid_t 进程 = static_cast<pid_t>(std::stol(std::string(名.substr(前缀.size()))));
        if (进程 != ::getpid() && ::kill(进程, 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(目录流), 项->d_name, 0);
        }
    }
    ::closedir(目录流);
}

bool 路径存在(const std::string& 路径) {
    struct stat 信息;
    return ::lstat(路径.c_str(), &信息) == 0;
}

bool 原子写文件(const std::string& 路径, std::string_view 字节, bool 可执行) {
    mode_t 权限 = 可执行 ? 0755 : 0644;
    struct stat 旧;
    if (::stat(路径.c_str(), &旧) == 0) {
        权限 = (旧.st_mode & 07777) | (可执行 ? 0111 : 0);
    }
    const std::string 临时 = 路径 + ".new-" + std::to_string(::getpid());
    // O_EXCL: never write through something another user placed at the temporary name.
    int fd = ::open(临时.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(临时.c_str()) == 0) {
        fd = ::open(临时.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        return false;
    }
    bool 成功 = true;
    for (std::size_t 已写 = 0; 成功 && 已写 < 字节.size();) {
        const ssize_t n = ::write(fd, 字节.data() + 已写, 字节.size() - 已写);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        成功 = n > 0;
        已写 += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    成功 = 成功 && ::fchmod(fd, 权限) == 0 && ::fsync(fd) == 0;
    成功 = ::close(fd) == 0 && 成功;
    if (!成功 || ::rename(临时.c_str(), 路径.c_str()) != 0) {
        ::unlink(临时.c_str());
        return false;
    }
    return true;
}

bool 隐藏文件(const std::string&) {
    return true;
}

} // namespace k3
