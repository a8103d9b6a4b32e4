// The updater's steps: wait for the program, fetch and verify the release manifest and the new
// build, swap it in, start it.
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
    // The old program is in place and has ended: it is to be started again, so that a failed
    // update never leaves the user without one.
    bool 重启原程序 = false;
};

// The argument a program started by the updater gets, followed by the version it was started
// for: the new build after an update, the old one after a failed one. Either way it does not
// start the same update again.
inline constexpr std::string_view 更新后参数 = "--after-update";

// The build's download gives up on a server that sends less than this many bytes a second for
// this long: one that trickles cannot keep the updater for the whole of its five minutes.
inline constexpr long 程序最低速率 = 1024;
inline constexpr long 程序低速时长毫秒 = 15000;

// The five arguments, or nothing when there are not exactly five.
std::optional<更新参数> 读更新参数(const std::vector<std::string>& 实参);

// Downloads the release manifest ("URL.manifest") and its signature ("URL.sig"), checks that one of
// `公钥表` signed it and that it names this program and the announced version, higher than the
// running one; then downloads the build, no larger than the manifest says, checks its size and
// SHA-256 against it, installs it in `目录` and starts it. On any failure the old program is left
// as it was (put back when the new build will not start), nothing is left beside it, and the
// result says why.
更新结果 执行更新(const 更新参数& 参数, const std::string& 目录, HTTP平台& 网络,
                  类_文件与进程& 系统, std::span<const 签名公钥> 公钥表);

} // namespace k3
