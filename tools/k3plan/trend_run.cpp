// The trend and omission outputs of the command-line tool.
#include "tools/k3plan/trend_run.h"

namespace k3 {

std::vector<走势开奖> 旧者在前(const std::vector<开奖行>& 历史) {
    std::vector<走势开奖> 开奖;
    开奖.reserve(历史.size());
    for (auto 行 = 历史.rbegin(); 行 != 历史.rend(); ++行) {
        开奖.push_back({行->期号前缀, 行->期号, 行->开奖号});
    }
    return 开奖;
}

std::vector<走势开奖> 旧者在前(const 开奖历史& 历史) {
    std::vector<走势开奖> 开奖;
    开奖.reserve(历史.size());
    for (auto 记录 = 历史.rbegin(); 记录 != 历史.rend(); ++记录) {
        开奖.push_back({记录->期号前缀, 记录->期号, 记录->开奖号});
    }
    return 开奖;
}

std::string 运行走势(const std::vector<走势开奖>& 开奖, bool 遗漏, 表格格式 格式, long long 最近) {
    const std::vector<走势开奖> 计入 = 计入的开奖(开奖, 最近);
    return 遗漏 ? 遗漏表(计入, 格式) : 走势表(计入, 格式);
}

} // namespace k3
