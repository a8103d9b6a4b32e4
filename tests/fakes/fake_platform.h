// The program's platform parts, every one a fake kept in memory.
#pragma once

#include "app/context.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_draw_source.h"
#include "tests/fakes/memory_ini.h"
#include "tests/fakes/recording_browser.h"
#include "tests/fakes/recording_message_box.h"

namespace k3::fakes {

inline 平台部件 假平台() {
    平台部件 平台;
    平台.消息框 = std::make_unique<类_记录消息框>();
    平台.配置文件 = std::make_unique<类_内存配置>();
    平台.时钟 = std::make_unique<类_假时钟>();
    平台.浏览器 = std::make_unique<类_记录浏览器>();
    平台.开奖服务 = std::make_unique<类_假开奖数据源>();
    return 平台;
}

} // namespace k3::fakes
