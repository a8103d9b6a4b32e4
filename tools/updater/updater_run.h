// The updater's whole run from its command line, telling the user through a message box.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "signature/public_key.h"

namespace k3 {

// Reads the five arguments, updates the program in `目录` with a build signed by one of `公钥表`
// and shows a message on any failure, after which the old program is started again.
// The exit code: 0 updated and started, 1 refused or failed, 2 the arguments were wrong.
int 运行更新器(const std::vector<std::string>& 实参, const std::string& 目录, HTTP平台& 网络,
               类_文件与进程& 系统, 类_消息框& 消息框, std::span<const 签名公钥> 公钥表);

} // namespace k3
