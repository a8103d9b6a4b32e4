// The updater's steps over the project's HTTP client and the platform's file and process calls.
#include "tools/updater/updater_steps.h"

#include "hash/hash.h"
#include "tools/updater/release_signature.h"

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

// A plain file name: the fifth argument must not lead out of the updater's directory. A colon
// would name a drive or a stream on Windows.
bool 是普通文件名(std::string_view 名) {
    return !名.empty() && 名 != "." && 名 != ".." &&
           名.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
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

更新结果 执行更新(const 更新参数& 参数, const std::string& 目录, HTTP平台& 网络,
                  类_文件与进程& 系统, std::span<const 签名公钥> 公钥表) {
    if (!是普通文件名(参数.程序文件名)) {
        return {false, "更新失败：程序文件名不正确。"};
    }
    if (!是网址(参数.更新地址)) {
        return {false, "更新失败：更新地址不是 http 或 https 地址。"};
    }
    const std::string 程序路径 = 目录 + "/" + 参数.程序文件名;
    if (!系统.等待程序退出(程序路径, 30000)) {
        return {false, "更新失败：程序仍在运行，请关闭后重试。"};
    }
    HTTP设置 设置;
    设置.总超时毫秒 = 300000;
    设置.应答上限 = 程序大小上限;
    auto 连接 = 网络.新建连接(设置);
    const auto 新程序 = 下载(*连接, 参数.更新地址);
    if (!新程序 || 新程序->empty()) {
        return {false, "更新失败：无法下载新版本（连接失败或下载中断），原程序未改动。"};
    }
    const auto 摘要文本 = 下载(*连接, 参数.更新地址 + ".sha256");
    if (!摘要文本) {
        return {false, "更新失败：无法下载新版本的校验文件，原程序未改动。"};
    }
    const auto 摘要 = 读摘要文件(*摘要文本);
    if (!摘要) {
        return {false, "更新失败：新版本的校验文件格式不正确，原程序未改动。"};
    }
    if (*摘要 != 取SHA256(*新程序)) {
        return {false, "更新失败：下载的新版本校验不符，原程序未改动。"};
    }
    // The digest only catches a damaged download; the signature is what only the publisher can
    // make. Everything stays in memory until it has verified.
    if (auto 问题 = 签名问题(网络, 参数.更新地址, *新程序, 公钥表)) {
        return {false, std::move(*问题)};
    }
    if (!系统.写可执行文件(程序路径, *新程序)) {
        return {false, "更新失败：无法写入新版本，原程序未改动。"};
    }
    if (!系统.启动分离(程序路径, {})) {
        return {false, "更新已完成，但新版本无法启动，请手动运行。"};
    }
    return {true, {}};
}

} // namespace k3
