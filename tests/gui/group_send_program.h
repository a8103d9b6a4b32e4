// The program with its group-send window joined, over a fake draw source whose newest draw is
// 20261214-041: the set-up of the tests of the broadcast inside the program, on X11 and Windows.
#pragma once

#include <memory>

#include "app/composition.h"
#include "app/context.h"
#include "app/group_send_hookup.h"
#include "app/hookups.h"
#include "app/main_window.h"
#include "tests/fakes/fake_platform.h"

namespace k3::测试 {

struct 群发程序 {
    群发程序() {
        auto 平台 = fakes::假平台();
        auto& 源 = static_cast<fakes::类_假开奖数据源&>(*平台.开奖服务);
        源.最新期号 = "20261214041";
        源.最新开奖 = {"20261214", "041", "2026-12-14 21:00:00", "1,3,6", "41",
                       "20261214", "042", "2026-12-14 21:10:00"};
        上下文 = 组装程序(std::move(平台));
        版本信息 版本 = 上下文->版本();
        版本.软件名称 = "快3计划";
        上下文->置版本(std::move(版本));
        主窗口 = std::make_unique<MainWindow>(*上下文);
        接入 = std::make_unique<类_群发接入>(群发接入部件(*上下文), *主窗口, 新建桌面部件());
        接上钩子(上下文->刷新周期()->计划板(), *主窗口, [this] { 接入->群发分享().执行群发(); });
        // The draw the broadcast names, taken as the initial fetch takes it; `已取` once it is in.
        上下文->刷新周期()->首次取数([this](bool) { 已取 = true; });
    }

    std::unique_ptr<类_应用上下文> 上下文;
    std::unique_ptr<MainWindow> 主窗口;
    std::unique_ptr<类_群发接入> 接入;
    bool 已取 = false;
};

} // namespace k3::测试
