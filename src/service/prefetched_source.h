// A draw source that fetches what start-up asks for next while the window is still being made.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "service/draw_source.h"

namespace k3 {

// Wraps the real source. Once it has connected, 预取启动数据 asks for the newest issue and draw
// and the last `数目` draws, in the order start-up asks for them; each answer that
// came is kept for the first call that asks for it, which then returns at once. Every other call,
// and every later one, goes to the wrapped source. Used from the service thread only, as the
// wrapped source is (中止 excepted).
class 类_预取数据源 final : public 类_开奖数据源 {
public:
    explicit 类_预取数据源(std::unique_ptr<类_开奖数据源> 内) : 内_(std::move(内)) {}

    void 预取启动数据(int 数目) override;

    bool 连接(const std::string& 地址, std::int32_t 应用编号) override;
    std::string 取错误() const override { return 内_->取错误(); }
    初始化数据 取初始化数据() const override { return 内_->取初始化数据(); }
    bool 取最新开奖(开奖状态& 目标) override;
    bool 查询开奖(int 数目, 开奖表& 表) override;
    std::string 取最新期号() override;
    std::string 初始化地址() const override { return 内_->初始化地址(); }
    std::string 备用初始化地址() const override { return 内_->备用初始化地址(); }
    std::int64_t 服务时区偏移秒() const override { return 内_->服务时区偏移秒(); }
    网页 取网页(const std::string& 地址) override { return 内_->取网页(地址); }
    void 限时(bool 开) override { 内_->限时(开); }
    void 中止() override { 内_->中止(); }

private:
    std::unique_ptr<类_开奖数据源> 内_;
    bool 已连接_ = false;
    std::optional<std::string> 期号_;
    std::optional<开奖状态> 最新_;
    int 表数目_ = 0;
    std::optional<开奖表> 表_;
};

} // namespace k3
