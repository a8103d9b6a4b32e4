// Whole files on POSIX: stdio to read, a temporary file, fsync and rename to replace.
#include "platform/file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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
