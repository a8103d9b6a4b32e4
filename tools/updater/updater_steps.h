// The updater's steps: wait for the program, fetch and verify the new build, swap it in, start it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "platform/process.h"
#include "signature/public_key.h"

namespace k3 {

// The five arguments the program hands over.
struct 更新参数 {
    std::string 软件名称;
    std::string 当前版本;
    std::string 新版本;
    std::string 更新地址;
    std::string 程序文件名; // a plain file name in the updater's own directory
};

struct 更新结果 {
    bool 成功 = false;
    std::string 消息; // for the user when 成功 is false
};

// The five arguments, or nothing when there are not exactly five.
std::optional<更新参数> 读更新参数(const std::vector<std::string>& 实参);

// The digest of a ".sha256" file: 64 hex digits, optionally followed by white space and a file
// name, as sha256sum writes it; in lower case. Nothing when the text is not of that form.
std::optional<std::string> 读摘要文件(std::string_view 文本);

// Downloads the new program with its digest and signature, verifies both (the signature with one of
// `公钥表`), installs it in `目录` and starts it. On any failure the old program is left as it was,
// nothing is written beside it, and the result says why.
更新结果 执行更新(const 更新参数& 参数, const std::string& 目录, HTTP平台& 网络,
                  类_文件与进程& 系统, std::span<const 签名公钥> 公钥表);

} // namespace k3
