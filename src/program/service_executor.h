// Where the program's service calls run: off the caller's thread, one at a time, with each answer
// handed back to the caller's thread. The service thread implements it; tests run it by hand.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "service/draw_source.h"

namespace k3 {

class 类_服务执行器 {
public:
    类_服务执行器() = default;
    virtual ~类_服务执行器() = default;
    类_服务执行器(const 类_服务执行器&) = delete;
    类_服务执行器& operator=(const 类_服务执行器&) = delete;

    // `工作`(source) runs where the source lives; `交付` then runs on the caller's thread, unless
    // `守` has expired by then or the executor has been stopped. `交付` is only ever touched on
    // the caller's thread.
    virtual void 排入(std::function<void(类_开奖数据源&)> 工作, std::function<void()> 交付,
                      std::weak_ptr<const void> 守) = 0;
};

// Runs `任务`(source) through `执行器` and hands its result to `完成` while `守` lives.
template <class 任务类型, class 完成类型>
void 执行服务任务(类_服务执行器& 执行器, std::weak_ptr<const void> 守, 任务类型 任务,
                  完成类型 完成) {
    using 结果类型 = decltype(任务(std::declval<类_开奖数据源&>()));
    auto 结果 = std::make_shared<std::optional<结果类型>>();
    执行器.排入([任务 = std::move(任务),
                 结果](类_开奖数据源& 数据源) mutable { 结果->emplace(任务(数据源)); },
                [完成 = std::move(完成), 结果]() mutable { 完成(std::move(**结果)); },
                std::move(守));
}

} // namespace k3
