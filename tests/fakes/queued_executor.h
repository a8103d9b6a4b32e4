// A service executor that keeps the calls it is given until a test runs them: each job against
// the test's source, then its delivery while the guard lives, in the order they came.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "program/service_executor.h"

namespace k3::fakes {

class 类_排队执行器 final : public 类_服务执行器 {
public:
    explicit 类_排队执行器(类_开奖数据源& 数据源) : 数据源_(数据源) {}

    void 排入(std::function<void(类_开奖数据源&)> 工作, std::function<void()> 交付,
              std::weak_ptr<const void> 守) override {
        队列_.push_back({std::move(工作), std::move(交付), std::move(守)});
    }

    // Runs what waits, and what the deliveries ask for in turn, until nothing is left.
    void 全部执行() {
        while (!队列_.empty()) {
            项 当前 = std::move(队列_.front());
            队列_.pop_front();
            当前.工作(数据源_);
            if (!当前.守.expired()) {
                当前.交付();
            }
        }
    }
    bool 空闲() const { return 队列_.empty(); }

private:
    struct 项 {
        std::function<void(类_开奖数据源&)> 工作;
        std::function<void()> 交付;
        std::weak_ptr<const void> 守;
    };
    类_开奖数据源& 数据源_;
    std::deque<项> 队列_;
};

} // namespace k3::fakes
