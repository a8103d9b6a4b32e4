// The update check inside the real start-up, against the bundled service: which announced
// versions ask, the question's exact text, and Cancel ending start-up with nothing written.
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"

#include "app/splash.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace k3;

TEST(启动时的更新检查, OnlyAHigherAnnouncedVersionAsksAndCancelEndsStartUp) {
    struct 例 {
        std::string 版本;
        bool 询问;
    };
    const 例 例表[] = {{"1.41", false}, {"1.410", false},         {"1.4.1", false},
                       {"v9", false},   {"1.4 beta", false},      {"1.5", true},
                       {"2", true},     {"1.5 $(rm -rf ~)", true}};
    for (const auto& e : 例表) {
        服务进程 服务;
        std::string 错误;
        ASSERT_TRUE(服务.启动({"--version", e.版本}, 错误)) << 错误;
        gui::程序实例 程序(服务.主地址(), 服务.备用地址());
        程序.消息框->询问答案 = false;
        EXPECT_EQ(程序.创建(), !e.询问) << e.版本;
        if (!e.询问) {
            EXPECT_TRUE(程序.消息框->记录.empty()) << e.版本;
            continue;
        }
        EXPECT_EQ(程序.消息框->文本表(), std::vector<std::string>{"宸衡安徽快3全能版已经更新至" +
                                                                  e.版本 + "\r\n点击确定立即更新"});
        EXPECT_EQ(程序.上下文->启动窗口->窗口(), nullptr) << e.版本;
        EXPECT_FALSE(std::filesystem::exists(程序.上下文->更新器路径)) << e.版本;
    }
}
