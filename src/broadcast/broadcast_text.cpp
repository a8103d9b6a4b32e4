// Composition of the broadcast text.
#include "broadcast/broadcast_text.h"

#include "broadcast/chat_window.h"
#include "text/gbk.h"

namespace k3 {

std::string 开奖行(const 开奖记录& 最新开奖) {
    return "第【" + 最新开奖.期号前缀 + "-" + 最新开奖.期号 + "】期 开奖号码【" + 最新开奖.开奖号 +
           "】\r\n";
}

std::string 组成群发文本(const std::vector<std::string>& 计划文本表, const std::string& 结束语) {
    // Signed arithmetic: a closing text longer than the limit makes this negative, not huge.
    const long long 上限 = 群发字节上限 - static_cast<long long>(GBK字节数(结束语));
    std::string 文本;
    long long 已有字节 = 0; // GBK bytes of 文本, kept as it grows
    for (std::size_t i = 0; i < 计划文本表.size(); ++i) {
        const std::string 块 = 计划文本表[i] + "\r\n\r\n";
        文本 += 块;
        已有字节 += static_cast<long long>(GBK字节数(块));
        if (i + 1 == 计划文本表.size()) {
            文本 += 结束语;
        } else if (已有字节 > 上限) {
            // The count is not reset here: with a 100-byte closing text and 2000-byte blocks, 4000
            // > 3900 puts a marker after the second block and each later one but the last.
            文本 += 消息分隔标记;
            已有字节 += static_cast<long long>(消息分隔标记.size());
        }
    }
    return 文本;
}

} // namespace k3
