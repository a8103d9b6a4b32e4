// Start-up's next answers fetched ahead, and handed out once each.
#include "service/prefetched_source.h"

#include <utility>

namespace k3 {

namespace {

template <class 值类型> std::optional<值类型> 取走(std::optional<值类型>& 留存) {
    return std::exchange(留存, std::nullopt);
}

} // namespace

bool 类_预取数据源::连接(const std::string& 地址, std::int32_t 应用编号) {
    已连接_ = 内_->连接(地址, 应用编号);
    return 已连接_;
}

void 类_预取数据源::预取启动数据(int 数目) {
    if (!已连接_) {
        return;
    }
    // Bounded as the program's own calls are: a silent service holds the thread no longer.
    内_->限时(true);
    std::string 期号 = 内_->取最新期号();
    if (!期号.empty()) {
        期号_ = std::move(期号);
        开奖状态 状态;
        if (内_->取最新开奖(状态)) {
            最新_ = std::move(状态);
        }
    }
    内_->限时(false);
    内_->限时(true);
    开奖表 表;
    if (内_->查询开奖(数目, 表)) {
        表数目_ = 数目;
        表_ = std::move(表);
    }
    内_->限时(false);
}

std::string 类_预取数据源::取最新期号() {
    if (auto 期号 = 取走(期号_)) {
        return *期号;
    }
    最新_.reset(); // a draw read after a fresh issue read must be fresh too
    return 内_->取最新期号();
}

bool 类_预取数据源::取最新开奖(开奖状态& 目标) {
    if (auto 状态 = 取走(最新_)) {
        目标 = std::move(*状态);
        return true;
    }
    return 内_->取最新开奖(目标);
}

bool 类_预取数据源::查询开奖(int 数目, 开奖表& 表) {
    if (数目 == 表数目_ && 表_) {
        表 = std::move(*取走(表_));
        return true;
    }
    表_.reset();
    return 内_->查询开奖(数目, 表);
}

} // namespace k3
