// The update check inside the real start-up, against the bundled service: which announced
// versions ask, the question's exact text, and Cancel ending start-up with nothing written.
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"

#include "app/splash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace k3;

TEST(启动时的更新检查, OnlyAHigherAnnouncedVersionAsksAndCancelEndsStartUp) {
    struct 例 {
        std::string 版本;
        bool 询问;
        std::string 故障 = {};
    };
    // A text that is no version offers nothing, however high it starts: one with shell
    // characters, and one of 200,000 digits, too long for the updater's command line.
    const 例 例表[] = {
        {"1.41", false}, {"1.410", false},           {"1.4.1", false},
        {"v9", false},   {"1.4 beta", false},        {"1.5", true},
        {"2", true},     {"1.5 $(rm -rf ~)", false}, {"1.41", false, "long-version=200000"}};
    for (const auto& e : 例表) {
        服务进程 服务;
        std::string 错误;
        std::vector<std::string> 参数 = {"--version", e.版本};
        if (!e.故障.empty()) {
            参数.insert(参数.end(), {"--fault", e.故障});
        }
        ASSERT_TRUE(服务.启动(参数, 错误)) << 错误;
        gui::程序实例 程序(服务.主地址(), 服务.备用地址());
        程序.消息框->询问答案 = false;
        EXPECT_EQ(程序.创建(), !e.询问) << e.版本;
        if (!e.询问) {
            EXPECT_TRUE(程序.消息框->记录.empty()) << e.版本;
            continue;
        }
        EXPECT_EQ(程序.消息框->文本表(), std::vector<std::string>{"宸衡安徽快3全能版已经更新至" +
                                                                  e.版本 + "\r\n点击确定立即更新"});
        EXPECT_EQ(程序.上下文->启动窗口()->窗口(), nullptr) << e.版本;
        EXPECT_FALSE(std::filesystem::exists(程序.上下文->更新器路径())) << e.版本;
    }
}
