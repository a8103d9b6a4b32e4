// Tests of delivery into one chat window: the key and wait sequence, the segments and the skips.
#include "broadcast/chat_window.h"
#include "tests/fakes/fake_desktop.h"

#include <gtest/gtest.h>

using namespace k3;
using namespace k3::测试;

namespace {

using 步骤 = std::vector<std::string>;

// Window 5 is the target and window 6 starts in front, so a delivery must first bring its target
// forward, and keys typed at the wrong moment show up under 6.
struct 聊天窗口夹具 : ::testing::Test {
    类_假桌面 桌面;
    类_聊天窗口 窗口{桌面.接口()};

    聊天窗口夹具() {
        桌面.窗口表 = {{5, "群甲", "TXGuiFoundation"}, {6, "群乙", "ChatWnd"}};
        桌面.前台 = 6;
        桌面.剪贴板 = "用户的文字";
        窗口.置句柄(5);
    }

    // The segments pasted, in order.
    std::vector<std::string> 粘贴的段() const {
        std::vector<std::string> 段;
        // Written as i + 1 < size() because size() - 1 would wrap around on an empty log, and the
        // body reads the step after i.
        for (std::size_t i = 0; i + 1 < 桌面.记录.size(); ++i) {
            if (桌面.记录[i] == "取剪贴板") {
                段.push_back(桌面.记录[i + 1].substr(std::string("置待取剪贴板 ").size()));
            }
        }
        return 段;
    }
};

// Done once for each text, not for each segment. The keyboard is checked after the last wait, so a
// refused target still logs all four steps.
const 步骤 前奏 = {"置顶 5", "等待 100", "置前台 5", "等待 400"};

// The user's clipboard is put back as soon as the segment has been fetched, before the chords that
// follow the paste.
步骤 一段(const std::string& 段, const std::string& 原文) {
    return {"取剪贴板", "置待取剪贴板 " + 段, "等待 10",    "按键 11 56", "等待 50",
            "等待取走", "置剪贴板 " + 原文,   "按键 11 0D", "等待 100",   "按键 0D",
            "等待 50",  "按键 11 41",         "等待 50",    "按键 08",    "等待 50"};
}

TEST_F(聊天窗口夹具, FollowsTheKeyAndWaitSequenceForEachSegment) {
    EXPECT_TRUE(窗口.发送文本("计划一|*|计划二"));
    // Four opening steps and two segments of fifteen make 34 steps in all.
    步骤 期望 = 前奏;
    for (const char* 段 : {"计划一", "计划二"}) {
        const 步骤 这段 = 一段(段, "用户的文字");
        期望.insert(期望.end(), 这段.begin(), 这段.end());
    }
    EXPECT_EQ(桌面.记录, 期望);
    EXPECT_EQ(桌面.剪贴板, "用户的文字");
    EXPECT_EQ(桌面.收到按键.size(), 1u) << "every chord went to the target";
}

TEST_F(聊天窗口夹具, SplitsAtEveryMarker) {
    struct 例 {
        std::string 文本;
        std::vector<std::string> 段;
    };
    // A marker ends a segment: one at the end adds nothing after it, while one at the start or
    // right after another gives an empty segment, which is still pasted.
    const 例 例表[] = {
        {"", {}},          {"单独一段", {"单独一段"}}, {"甲|*||*|乙", {"甲", "", "乙"}},
        {"甲|*|", {"甲"}}, {"|*|乙", {"", "乙"}},      {"半个|*标记|", {"半个|*标记|"}},
    };
    for (const auto& e : 例表) {
        桌面.记录.clear();
        EXPECT_TRUE(窗口.发送文本(e.文本));
        EXPECT_EQ(粘贴的段(), e.段) << e.文本;
        EXPECT_EQ(桌面.剪贴板, "用户的文字");
    }
    桌面.记录.clear();
    窗口.发送文本("");
    EXPECT_EQ(桌面.记录, 前奏) << "an empty text still brings the window forward";
}

TEST_F(聊天窗口夹具, EmptyClipboardComesBackEmpty) {
    桌面.剪贴板.reset();
    窗口.发送文本("甲");
    // The clipboard held no value before and holds an empty text afterwards; the two are not told
    // apart on restoring.
    EXPECT_EQ(桌面.剪贴板, "");
}

TEST_F(聊天窗口夹具, ClosedTargetIsSkippedWithoutAnyStep) {
    桌面.关闭(5);
    EXPECT_FALSE(窗口.发送文本("甲"));
    EXPECT_TRUE(桌面.记录.empty());
    窗口.置句柄(0);
    EXPECT_FALSE(窗口.发送文本("甲"));
    EXPECT_TRUE(桌面.记录.empty());
}

TEST_F(聊天窗口夹具, TargetThatDidNotTakeTheKeyboardGetsNoKeys) {
    桌面.拒绝前台 = true;
    EXPECT_FALSE(窗口.发送文本("甲|*|乙"));
    // Nothing follows the opening steps, so the clipboard is not even read when the target is not
    // in front.
    EXPECT_EQ(桌面.记录, 前奏);
    EXPECT_TRUE(桌面.收到按键.empty());
    EXPECT_EQ(桌面.剪贴板, "用户的文字");
}

TEST_F(聊天窗口夹具, StopsTheMomentTheTargetLosesTheKeyboard) {
    // The user clicks another window while the first segment is being sent.
    桌面.等待时 = [&](int 毫秒) {
        // A wait of 100 also occurs in the opening steps, while window 6 is still in front. Asking
        // for 5 picks the one after the chord 11 0D, in the middle of the first segment.
        if (毫秒 == 100 && 桌面.前台 == 5) {
            桌面.前台 = 6;
        }
    };
    EXPECT_FALSE(窗口.发送文本("甲|*|乙"));
    EXPECT_EQ(粘贴的段(), (std::vector<std::string>{"甲"}));
    EXPECT_FALSE(桌面.收到按键.contains(6));
    EXPECT_EQ(桌面.剪贴板, "用户的文字");

    // Closed between putting the segment on the clipboard and pasting it.
    桌面.等待时 = [&](int 毫秒) {
        // The wait of 10 lies between placing the segment and the paste chord, the last moment at
        // which the target can vanish before a key is typed.
        if (毫秒 == 10) {
            桌面.关闭(5);
        }
    };
    桌面.收到按键.clear();
    桌面.前台 = 5;
    窗口.发送文本("丙");
    EXPECT_TRUE(桌面.收到按键.empty());
    EXPECT_EQ(桌面.剪贴板, "用户的文字");
}

TEST_F(聊天窗口夹具, SegmentNobodyFetchedGetsNoSendKey) {
    桌面.粘贴会被取走 = false;
    EXPECT_FALSE(窗口.发送文本("甲|*|乙"));
    // The paste chord is the only one: without a fetch the rest of this segment and the whole
    // second one are dropped.
    EXPECT_EQ(桌面.收到按键[5], (std::vector<std::string>{"按键 11 56"}));
    EXPECT_EQ(桌面.剪贴板, "用户的文字");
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
