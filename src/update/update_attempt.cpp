// Reading and writing the record of the last update handed over to.
#include "update/update_attempt.h"

namespace k3 {

namespace {

std::string 记录文本(std::string_view 版本, std::int64_t 今天) {
    return std::string(版本) + " " + std::to_string(今天);
}

} // namespace

尝试状况 读更新尝试(类_配置文件& 配置, const 更新尝试位置& 位置, std::string_view 版本,
                    std::int64_t 今天) {
    const std::string 记录 = 配置.读文本(位置.路径, 位置.节, 更新尝试键, "");
    const std::string 当天 = 记录文本(版本, 今天);
    if (记录 == 当天) {
        return 尝试状况::今天试过;
    }
    if (记录 == 当天 + " 已告知") {
        return 尝试状况::今天试过且已告知;
    }
    return 尝试状况::未试过;
}

void 记下更新尝试(类_配置文件& 配置, const 更新尝试位置& 位置, std::string_view 版本,
                  std::int64_t 今天, bool 已告知) {
    配置.写文本(位置.路径, 位置.节, 更新尝试键, 记录文本(版本, 今天) + (已告知 ? " 已告知" : ""));
}

} // namespace k3
