// Tests of delivery into one chat window: the key and wait sequence, the segments, the stops and
// where a stopped delivery can go on.
#include "broadcast/chat_window.h"
#include "tests/fakes/fake_desktop.h"

#include <gtest/gtest.h>

using namespace k3;
using namespace k3::测试;

namespace {

using 步骤 = std::vector<std::string>;

struct 聊天窗口夹具 : ::testing::Test {
    类_假桌面 桌面;
    类_聊天窗口 窗口{桌面.接口()};
    std::optional<投递终点> 终点;

    聊天窗口夹具() {
        桌面.窗口表 = {{5, "群甲", "TXGuiFoundation"}, {6, "群乙", "ChatWnd"}};
        桌面.前台 = 6;
        桌面.剪贴板 = "用户的文字";
        窗口.置句柄(5);
    }

    // Starts a delivery and runs the event loop until nothing is left to do.
    void 发送(const std::string& 文本, int 起始段 = 0, bool 先清空 = false) {
        终点.reset();
        窗口.发送文本(
            文本, [this](const 投递终点& 到) { 终点 = 到; }, 起始段, 先清空);
        桌面.运行();
    }

    // The segments pasted, in order.
    std::vector<std::string> 粘贴的段() const {
        std::vector<std::string> 段;
        const std::string 前缀 = "置待取剪贴板 ";
        for (const std::string& 步 : 桌面.记录) {
            if (步.starts_with(前缀)) {
                段.push_back(步.substr(前缀.size()));
            }
        }
        return 段;
    }
};

// Done once for each text, not for each segment. The keyboard is checked after the last wait, so a
// refused target still logs all four steps.
const 步骤 前奏 = {"置顶 5", "等待 100", "置前台 5", "等待 400"};

步骤 一段(const std::string& 段) {
    return {"置待取剪贴板 " + 段, "等待 10",  "按键 11 56", "等待 50",
            "按键 11 0D",         "等待 100", "按键 0D",    "等待 50",
            "按键 11 41",         "等待 50",  "按键 08",    "等待 50"};
}

TEST_F(聊天窗口夹具, FollowsTheKeyAndWaitSequenceForEachSegmentFromTimers) {
    窗口.发送文本("计划一|*|计划二", [this](const 投递终点& 到) { 终点 = 到; });
    EXPECT_EQ(桌面.记录, (步骤{"置顶 5", "等待 100"})) << "the call returns after the first step";
    EXPECT_TRUE(窗口.正在发送());
    桌面.运行();
    步骤 期望 = 前奏;
    for (const char* 段 : {"计划一", "计划二"}) {
        const 步骤 这段 = 一段(段);
        期望.insert(期望.end(), 这段.begin(), 这段.end());
    }
    EXPECT_EQ(桌面.记录, 期望);
    EXPECT_EQ(桌面.现在毫秒, 500 + 2 * 310);
    ASSERT_TRUE(终点);
    EXPECT_EQ(终点->结果, 投递结果::已发送);
    EXPECT_EQ(终点->未发段, 2);
    EXPECT_FALSE(窗口.正在发送());
    EXPECT_EQ(桌面.收到按键.size(), 1u) << "every chord went to the target";
}

TEST_F(聊天窗口夹具, SplitsAtEveryMarker) {
    struct 例 {
        std::string 文本;
        std::vector<std::string> 段;
    };
    const 例 例表[] = {
        {"", {}},          {"单独一段", {"单独一段"}}, {"甲|*||*|乙", {"甲", "", "乙"}},
        {"甲|*|", {"甲"}}, {"|*|乙", {"", "乙"}},      {"半个|*标记|", {"半个|*标记|"}},
    };
    for (const auto& e : 例表) {
        桌面.记录.clear();
        发送(e.文本);
        EXPECT_EQ(粘贴的段(), e.段) << e.文本;
        EXPECT_EQ(终点->结果, 投递结果::已发送);
    }
    桌面.记录.clear();
    发送("");
    EXPECT_EQ(桌面.记录, 前奏) << "an empty text still brings the window forward";
}

TEST_F(聊天窗口夹具, StopsWithTheReasonAndWhereToGoOn) {
    // Closed before the delivery: no step at all.
    桌面.关闭(5);
    发送("甲");
    EXPECT_TRUE(桌面.记录.empty());
    EXPECT_EQ(终点->结果, 投递结果::窗口已关闭);
    窗口.置句柄(0);
    发送("甲");
    EXPECT_EQ(终点->结果, 投递结果::窗口已关闭);
}

TEST_F(聊天窗口夹具, TargetThatDidNotTakeTheKeyboardGetsNoKeys) {
    桌面.拒绝前台 = true;
    发送("甲|*|乙");
    EXPECT_EQ(桌面.记录, 前奏);
    EXPECT_TRUE(桌面.收到按键.empty());
    EXPECT_EQ(终点->结果, 投递结果::焦点被占用);
    EXPECT_EQ(终点->未发段, 0);
    EXPECT_FALSE(终点->输入框有残留);
}

TEST_F(聊天窗口夹具, StopsTheMomentTheTargetLosesTheKeyboard) {
    // The user clicks another window while the second segment is pasted, before its send keys.
    int 第几次粘贴 = 0;
    桌面.等待时 = [&](int 毫秒) {
        if (毫秒 == 50 && !桌面.收到按键[5].empty() && 桌面.收到按键[5].back() == "按键 11 56" &&
            ++第几次粘贴 == 2) {
            桌面.前台 = 6;
        }
    };
    发送("甲|*|乙|*|丙");
    EXPECT_EQ(粘贴的段(), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_FALSE(桌面.收到按键.contains(6));
    EXPECT_EQ(终点->结果, 投递结果::焦点被占用);
    EXPECT_EQ(终点->未发段, 1) << "the second segment did not go out";
    EXPECT_TRUE(终点->输入框有残留) << "it was pasted";

    // The try after it goes on from there and wipes the box first.
    桌面.等待时 = nullptr;
    桌面.记录.clear();
    桌面.收到按键.clear();
    发送("甲|*|乙|*|丙", 终点->未发段, 终点->输入框有残留);
    步骤 期望 = 前奏;
    期望.insert(期望.end(), {"按键 11 41", "等待 50", "按键 08", "等待 50"});
    for (const char* 段 : {"乙", "丙"}) {
        const 步骤 这段 = 一段(段);
        期望.insert(期望.end(), 这段.begin(), 这段.end());
    }
    EXPECT_EQ(桌面.记录, 期望);
    EXPECT_EQ(终点->结果, 投递结果::已发送);

    // Closed between putting the segment on the clipboard and pasting it.
    桌面.等待时 = [&](int 毫秒) {
        if (毫秒 == 10) {
            桌面.关闭(5);
        }
    };
    桌面.收到按键.clear();
    发送("丙");
    EXPECT_TRUE(桌面.收到按键.empty());
    EXPECT_EQ(终点->结果, 投递结果::窗口已关闭);
}

TEST_F(聊天窗口夹具, SendKeysWaitForTheFetchForUpToASecond) {
    // Fetched late: the send keys follow the fetch at once.
    桌面.取走延迟毫秒 = 300;
    发送("甲");
    EXPECT_EQ(终点->结果, 投递结果::已发送);
    EXPECT_EQ(桌面.现在毫秒, 500 + 10 + 300 + 250);

    // Never fetched: no send key.
    桌面.粘贴会被取走 = false;
    桌面.收到按键.clear();
    const long long 起 = 桌面.现在毫秒;
    发送("甲|*|乙");
    EXPECT_EQ(桌面.收到按键[5], (std::vector<std::string>{"按键 11 56"}));
    EXPECT_EQ(终点->结果, 投递结果::未能粘贴);
    EXPECT_EQ(终点->未发段, 0);
    EXPECT_EQ(桌面.现在毫秒 - 起, 500 + 10 + 50 + 剪贴板取走最长毫秒);
}

TEST_F(聊天窗口夹具, ClipboardHeldOpenIsTriedAgainLater) {
    桌面.剪贴板忙 = 3;
    发送("甲");
    EXPECT_EQ(终点->结果, 投递结果::已发送);
    EXPECT_EQ(粘贴的段(), (std::vector<std::string>{"甲"}));
    桌面.剪贴板忙 = 1000;
    发送("乙");
    EXPECT_EQ(终点->结果, 投递结果::未能粘贴);
    EXPECT_EQ(桌面.收到按键[5].size(), 5u) << "no paste key for a segment never put";
}

TEST_F(聊天窗口夹具, AbandoningWipesAPasteLeftUnsentAndEndsSilently) {
    bool 完成了 = false;
    窗口.发送文本("甲", [&](const 投递终点&) { 完成了 = true; });
    桌面.运行(500 + 10 + 50 + 20); // pasted, Ctrl+Enter out, Enter not yet
    ASSERT_EQ(桌面.收到按键[5].back(), "按键 11 0D");
    窗口.放弃();
    EXPECT_EQ(桌面.收到按键[5],
              (std::vector<std::string>{"按键 11 56", "按键 11 0D", "按键 11 41", "按键 08"}));
    EXPECT_FALSE(窗口.正在发送());
    EXPECT_EQ(桌面.待发计时数(), 0u);
    桌面.运行();
    EXPECT_FALSE(完成了);

    // Before any paste nothing is wiped.
    桌面.收到按键.clear();
    窗口.发送文本("甲", {});
    桌面.运行(200);
    窗口.放弃();
    EXPECT_TRUE(桌面.收到按键.empty());
}

TEST_F(聊天窗口夹具, FindsQQWindowByExactTitle) {
    EXPECT_EQ(窗口.按标题查找("群甲"), 5u);
    EXPECT_EQ(窗口.窗口句柄, 5u);
    EXPECT_EQ(窗口.查找QQ窗口("群乙"), 0u) << "a WeChat window is not a QQ window";
    // "群" is the start of both titles, so a search by prefix or fragment would have found a
    // window.
    EXPECT_EQ(窗口.查找QQ窗口("群"), 0u);
}

} // namespace
