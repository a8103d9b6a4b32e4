// The updater's steps over the project's HTTP client and the platform's file and process calls.
#include "tools/updater/updater_steps.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "text/hex.h"

namespace k3 {
namespace {

// Executables are larger than service replies; this still bounds what a bad address can send.
constexpr std::size_t 程序大小上限 = 512u * 1024u * 1024u;

bool 是十六进制(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool 是空白(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A plain file name: the fifth argument must not lead out of the updater's directory.
bool 是普通文件名(std::string_view 名) {
    return !名.empty() && 名 != "." && 名 != ".." && 名.find('/') == std::string_view::npos &&
           名.find('\\') == std::string_view::npos && 名.find('\0') == std::string_view::npos;
}

bool 是网址(std::string_view 地址) {
    return 地址.starts_with("http://") || 地址.starts_with("https://");
}

std::optional<std::string> 下载(HTTP连接& 连接, const std::string& 地址) {
    HTTP请求 请求;
    请求.地址 = 地址;
    HTTP应答 应答 = 连接.执行(请求);
    if (!应答.成功 || 应答.状态 != 200) {
        return std::nullopt;
    }
    return std::move(应答.正文);
}

} // namespace

std::optional<更新参数> 读更新参数(const std::vector<std::string>& 实参) {
    if (实参.size() != 5) {
        return std::nullopt;
    }
    return 更新参数{实参[0], 实参[1], 实参[2], 实参[3], 实参[4]};
}

std::optional<std::string> 读摘要文件(std::string_view 文本) {
    std::size_t i = 0;
    while (i < 文本.size() && 是空白(文本[i])) {
        ++i;
    }
    if (文本.size() - i < 64) {
        return std::nullopt;
    }
    std::string 摘要;
    for (std::size_t k = 0; k < 64; ++k, ++i) {
        if (!是十六进制(文本[i])) {
            return std::nullopt;
        }
        摘要 += static_cast<char>(文本[i] >= 'A' && 文本[i] <= 'F' ? 文本[i] - 'A' + 'a' : 文本[i]);
    }
    if (i < 文本.size() && !是空白(文本[i])) {
        return std::nullopt;
    }
    return 摘要;
}

std::string 取SHA256(std::string_view 字节) {
    unsigned char 摘要[EVP_MAX_MD_SIZE];
    unsigned int 长度 = 0;
    EVP_Digest(字节.data(), 字节.size(), 摘要, &长度, EVP_sha256(), nullptr);
    return 字节到小写十六进制(std::string_view(reinterpret_cast<const char*>(摘要), 长度));
}

bool 等待程序退出(const std::string& 程序路径, int 超时毫秒) {
    char 真实[PATH_MAX];
    if (::realpath(程序路径.c_str(), 真实) == nullptr) {
        return true; // nothing there, so nothing runs it
    }
    const std::string 目标(真实);
    const auto 期限 = std::chrono::steady_clock::now() + std::chrono::milliseconds(超时毫秒);
    for (;;) {
        bool 在运行 = false;
        if (DIR* 进程表 = ::opendir("/proc")) {
            while (dirent* 项 = ::readdir(进程表)) {
                if (项->d_name[0] < '0' || 项->d_name[0] > '9') {
                    continue;
                }
                char 链接[PATH_MAX];
                const std::string 路径 = std::string("/proc/") + 项->d_name + "/exe";
                const ssize_t n = ::readlink(路径.c_str(), 链接, sizeof 链接 - 1);
                if (n > 0 && std::string_view(链接, static_cast<std::size_t>(n)) == 目标) {
                    在运行 = true;
                    break;
                }
            }
            ::closedir(进程表);
        }
        if (!在运行) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= 期限) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool 原子替换(const std::string& 目标路径, std::string_view 字节) {
    const std::string 临时 = 目标路径 + ".new-" + std::to_string(::getpid());
    const int fd = ::open(临时.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_EXCL | O_CLOEXEC, 0755);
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
    成功 = 成功 && ::fchmod(fd, 0755) == 0 && ::fsync(fd) == 0;
    成功 = ::close(fd) == 0 && 成功;
    if (!成功 || ::rename(临时.c_str(), 目标路径.c_str()) != 0) {
        ::unlink(临时.c_str());
        return false;
    }
    return true;
}

更新结果 执行更新(const 更新参数& 参数, const std::string& 目录, HTTP平台& 网络,
                  类_文件与进程& 系统) {
    if (!是普通文件名(参数.程序文件名)) {
        return {false, "更新失败：程序文件名不正确。"};
    }
    if (!是网址(参数.更新地址)) {
        return {false, "更新失败：更新地址不是 http 或 https 地址。"};
    }
    const std::string 程序路径 = 目录 + "/" + 参数.程序文件名;
    if (!等待程序退出(程序路径, 30000)) {
        return {false, "更新失败：程序仍在运行，请关闭后重试。"};
    }
    HTTP设置 设置;
    设置.总超时毫秒 = 300000;
    设置.应答上限 = 程序大小上限;
    auto 连接 = 网络.新建连接(设置);
    const auto 新程序 = 下载(*连接, 参数.更新地址);
    if (!新程序 || 新程序->empty()) {
        return {false, "更新失败：无法下载新版本。"};
    }
    const auto 摘要文本 = 下载(*连接, 参数.更新地址 + ".sha256");
    if (!摘要文本) {
        return {false, "更新失败：无法下载新版本的校验文件。"};
    }
    const auto 摘要 = 读摘要文件(*摘要文本);
    if (!摘要) {
        return {false, "更新失败：新版本的校验文件格式不正确。"};
    }
    if (*摘要 != 取SHA256(*新程序)) {
        return {false, "更新失败：下载的新版本校验不符，原程序未改动。"};
    }
    if (!原子替换(程序路径, *新程序)) {
        return {false, "更新失败：无法写入新版本，原程序未改动。"};
    }
    if (!系统.启动分离(程序路径, {})) {
        return {false, "更新已完成，但新版本无法启动，请手动运行。"};
    }
    return {true, {}};
}

} // namespace k3
