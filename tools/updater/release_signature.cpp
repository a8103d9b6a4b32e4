// Fetching, reading and checking the release signature, each failure with its own message.
#include "tools/updater/release_signature.h"

#include "signature/signature.h"

namespace k3 {

// 签名问题 downloads the file beside the new build, has 读签名文件 parse it and checks the signature over
// the build's bytes; the first failing step supplies the user's message. Length is tested before
// parsing, so empty and oversized files get their own messages.
签名文件 读签名文件(std::string_view 字节) {
    if (字节.empty()) {
        return {std::nullopt, "更新失败：新版本的签名文件是空的，原程序未改动。"};
    }
    if (字节.size() > DER签名最大长度) {
        return {std::nullopt, "更新失败：新版本的签名文件过大，不是一个签名，原程序未改动。"};
    }
    if (auto 签名 = 读DER签名(字节)) {
        return {签名, {}};
    }
    return {std::nullopt, "更新失败：新版本的签名文件格式不正确或不完整，原程序未改动。"};
}

std::optional<std::string> 签名问题(HTTP平台& 网络, const std::string& 地址, std::string_view 清单,
                                    std::span<const 签名公钥> 公钥表) {
    HTTP设置 设置;
    设置.应答上限 = 签名文件上限;
    HTTP请求 请求;
    请求.地址 = 地址 + ".sig";
    const HTTP应答 应答 = 网络.新建连接(设置)->执行(请求);
    if (应答.成功 && 应答.状态 == 404) {
        return "更新失败：新版本没有发布者的签名，原程序未改动。";
    }
    if (!应答.成功 || 应答.状态 != 200) {
        return "更新失败：无法下载新版本的签名文件（连接失败、下载中断或文件过大），原程序未改动。";
    }
    const 签名文件 文件 = 读签名文件(应答.正文);
    if (!文件.签名) {
        return 文件.问题;
    }
    if (!签名有效(清单, *文件.签名, 公钥表)) {
        return "更新失败：新版本的签名验证不通过：它不是发布者的密钥所签，或所签的不是下载到的"
               "发布清单，原程序未改动。";
    }
    return std::nullopt;
}

} // namespace k3
