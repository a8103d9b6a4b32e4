// The updater's steps over the project's HTTP client and the platform's file and process calls.
#include "tools/updater/updater_steps.h"

#include "hash/hash.h"
#include "platform/file.h"
#include "tools/updater/release_signature.h"
#include "update/release_manifest.h"
#include "update/version.h"

namespace k3 {
namespace {

// A plain file name: the fifth argument must not lead out of the updater's directory. A colon
// would name a drive or a stream on Windows.
bool 是普通文件名(std::string_view 名) {
    return !名.empty() && 名 != "." && 名 != ".." &&
           名.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

bool 是网址(std::string_view 地址) {
    return 地址.starts_with("http://") || 地址.starts_with("https://");
}

// The program's name as a manifest writes it: the file name without the ".exe" Windows adds.
std::string_view 程序基名(std::string_view 文件名) {
    if (文件名.size() > 4) {
        std::string 尾(文件名.substr(文件名.size() - 4));
        for (char& c : 尾) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        if (尾 == ".exe") {
            文件名.remove_suffix(4);
        }
    }
    return 文件名;
}

更新结果 失败(std::string 消息) {
    return {false, std::move(消息), true};
}

// The manifest's bytes, or the message saying why there are none.
std::optional<std::string> 下载清单(HTTP平台& 网络, const std::string& 地址, std::string& 问题) {
    HTTP设置 设置;
    设置.应答上限 = 发布清单上限;
    HTTP请求 请求;
    请求.地址 = 地址 + ".manifest";
    HTTP应答 应答 = 网络.新建连接(设置)->执行(请求);
    if (应答.成功 && 应答.状态 == 404) {
        问题 = "更新失败：新版本没有发布清单，原程序未改动。";
        return std::nullopt;
    }
    if (!应答.成功 || 应答.状态 != 200) {
        问题 = 应答.超限
                   ? "更新失败：新版本的发布清单过大，不是一个发布清单，原程序未改动。"
                   : "更新失败：无法下载新版本的发布清单（连接失败或下载中断），原程序未改动。";
        return std::nullopt;
    }
    return std::move(应答.正文);
}

// Why the manifest does not describe the update the program announced, if it does not.
std::optional<std::string> 清单问题(const 发布清单& 清单, const 更新参数& 参数) {
    if (清单.程序 != 程序基名(参数.程序文件名)) {
        return "更新失败：发布清单写的是另一个程序，不是本程序的新版本，原程序未改动。";
    }
    const float 当前 = 版本数值(参数.当前版本);
    if (清单.版本 != 参数.新版本) {
        if (版本数值(清单.版本) < 当前) {
            return "更新失败：下载到的是旧版本 " + 清单.版本 + "，比当前的 " + 参数.当前版本 +
                   " 还旧，已拒绝降级，原程序未改动。";
        }
        return "更新失败：下载到的是版本 " + 清单.版本 + "，不是服务器公布的新版本，原程序未改动。";
    }
    if (!(版本数值(清单.版本) > 当前)) {
        return "更新失败：新版本 " + 清单.版本 + " 并不比当前的 " + 参数.当前版本 +
               " 新，已拒绝，原程序未改动。";
    }
    return std::nullopt;
}

} // namespace

std::optional<更新参数> 读更新参数(const std::vector<std::string>& 实参) {
    if (实参.size() != 5) {
        return std::nullopt;
    }
    return 更新参数{实参[0], 实参[1], 实参[2], 实参[3], 实参[4]};
}

更新结果 执行更新(const 更新参数& 参数, const std::string& 目录, HTTP平台& 网络,
                  类_文件与进程& 系统, std::span<const 签名公钥> 公钥表) {
    if (!是普通文件名(参数.程序文件名)) {
        return {false, "更新失败：程序文件名不正确。"};
    }
    const std::string 程序路径 = 目录 + "/" + 参数.程序文件名;
    if (!系统.等待程序退出(程序路径, 30000)) {
        return {false, "更新失败：程序仍在运行，请关闭后重试。"};
    }
    // The program has ended: from here on every failure starts it again.
    if (!是网址(参数.更新地址)) {
        return 失败("更新失败：更新地址不是 http 或 https 地址。");
    }
    if (!是版本文本(参数.新版本)) {
        return 失败("更新失败：公布的新版本不是一个版本号，原程序未改动。");
    }
    std::string 问题;
    const auto 清单字节 = 下载清单(网络, 参数.更新地址, 问题);
    if (!清单字节) {
        return 失败(std::move(问题));
    }
    // The signature first: until it holds, the manifest is bytes from anyone.
    if (auto 签名 = 签名问题(网络, 参数.更新地址, *清单字节, 公钥表)) {
        return 失败(std::move(*签名));
    }
    const auto 清单 = 读发布清单(*清单字节);
    if (!清单) {
        return 失败("更新失败：新版本的发布清单格式不正确，原程序未改动。");
    }
    if (auto 不符 = 清单问题(*清单, 参数)) {
        return 失败(std::move(*不符));
    }
    HTTP设置 设置;
    设置.总超时毫秒 = 300000;
    // The manifest says how large the build is: the download stops the moment it grows past.
    设置.应答上限 = static_cast<std::size_t>(清单->大小);
    设置.最低速率 = 程序最低速率;
    设置.低速时长毫秒 = 程序低速时长毫秒;
    HTTP请求 请求;
    请求.地址 = 参数.更新地址;
    const HTTP应答 应答 = 网络.新建连接(设置)->执行(请求);
    if (应答.超限) {
        return 失败("更新失败：下载的新版本比发布清单写的大，已停止下载，原程序未改动。");
    }
    if (!应答.成功 || 应答.状态 != 200) {
        return 失败("更新失败：无法下载新版本（连接失败或下载中断），原程序未改动。");
    }
    if (应答.正文.size() != 清单->大小) {
        return 失败("更新失败：下载的新版本大小与发布清单不符，原程序未改动。");
    }
    if (取SHA256(应答.正文) != 清单->SHA256) {
        return 失败("更新失败：下载的新版本校验不符，原程序未改动。");
    }
    // Kept to be put back should the new build not start.
    const auto 原程序 = 读整个文件(程序路径);
    if (!系统.写可执行文件(程序路径, 应答.正文)) {
        return 失败("更新失败：无法写入新版本（程序所在的文件夹可能是只读的），原程序未改动。");
    }
    if (!系统.启动分离(程序路径, {std::string(更新后参数), 参数.新版本})) {
        if (原程序 && 系统.写可执行文件(程序路径, *原程序)) {
            return 失败("更新失败：新版本无法启动，已换回原程序。");
        }
        return {false, "更新失败：新版本无法启动，也无法换回原程序，请重新安装。"};
    }
    return {true, {}};
}

} // namespace k3
