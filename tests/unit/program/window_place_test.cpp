// Tests of a window's position pulled into the work area.
#include "program/window_place.h"

#include <gtest/gtest.h>

using namespace k3;

TEST(放入工作区, KeepsAPositionThatFitsAndMovesTheOthersTheLeastWay) {
    // 1366 × 768 with a 40-pixel taskbar at the bottom; the main window is 1000 × 696.
    const 屏幕区域 底栏{0, 0, 1366, 728};
    const 屏幕区域 顶栏{0, 40, 1366, 728};
    const struct {
        窗口位置 想要;
        屏幕区域 区;
        窗口位置 得;
    } 例表[] = {
        {{50, 50}, {0, 0, 1920, 1040}, {50, 50}},
        {{50, 50}, 底栏, {50, 32}},             // the bottom edge would hide behind the taskbar
        {{50, 10}, 顶栏, {50, 40}},             // the title bar would hide under a top panel
        {{900, 300}, 底栏, {366, 32}},          // left on a wider screen
        {{-400, -50}, 底栏, {0, 0}},            // dragged off the top left
        {{50, 50}, {0, 0, 1024, 600}, {24, 0}}, // taller than the area: its top in view
        {{3000, 100}, {1920, 0, 1366, 728}, {2286, 32}}, // a second screen to the right
    };
    for (const auto& e : 例表) {
        const 窗口位置 得 = 放入工作区(e.想要, 1000, 696, e.区);
        EXPECT_EQ(得, e.得) << e.想要.左 << "," << e.想要.上 << " → " << 得.左 << "," << 得.上;
    }
}
