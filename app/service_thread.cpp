// Starting and stopping the service thread.
#include "app/service_thread.h"

namespace k3 {

类_服务线程::类_服务线程(std::unique_ptr<类_开奖数据源> 数据源)
    : 数据源_(std::move(数据源)), 回送_(std::make_unique<QObject>()),
      工作_(std::make_unique<QObject>()) {
    线程_.setObjectName("k3-service");
    工作_->moveToThread(&线程_);
    线程_.start();
}

类_服务线程::~类_服务线程() {
    中止();
    线程_.quit();
    线程_.wait();
    // Jobs that never ran, and results never delivered, go with the objects they were posted to.
    工作_.reset();
    回送_.reset();
}

void 类_服务线程::中止() {
    已中止_ = true;
    数据源_->中止();
}

} // namespace k3
