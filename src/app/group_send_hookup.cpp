// Wiring of the broadcast into the program.
#include "app/group_send_hookup.h"

#include "app/main_window.h"
#include "engine/plan_engine.h"
#include "program/refresh_cycle.h"

namespace k3 {

类_群发接入::类_群发接入(部件 所用, MainWindow& 主窗口, 桌面部件 桌面)
    : 部件_(std::move(所用)), 桌面_(std::move(桌面)) {
    列表_ = std::make_unique<类_聊天窗口列表>(
        桌面接口{*桌面_.窗口, *桌面_.键盘, *桌面_.剪贴板, *桌面_.计时器});
    群发依赖 依赖{*列表_,
                  *桌面_.计时器,
                  部件_.配置文件,
                  {部件_.配置路径, 部件_.版本.软件名称},
                  正在群发_,
                  [this] { return 部件_.刷新周期.当前开奖状态().最新开奖; },
                  [this] {
                      std::vector<std::string> 表;
                      for (const std::string& 玩法 : 部件_.刷新周期.计划板().已选玩法()) {
                          表.push_back(部件_.计划引擎.取计划文本(玩法));
                      }
                      return 表;
                  }};
    群发_ = std::make_unique<类_群发分享>(std::move(依赖));
    QObject::connect(&主窗口, &MainWindow::groupSendRequested, &连接守_, [this] { 群发_->打开(); });
}

// The window being typed into is left cleanly and the user's clipboard goes back before the
// desktop parts go.
类_群发接入::~类_群发接入() {
    部件_.刷新周期.计划板().置群发处理({});
    群发_.reset();
    列表_.reset();
}

} // namespace k3
