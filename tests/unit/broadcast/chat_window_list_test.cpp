// Tests of the chat-window list: which windows are listed and how the list box follows them.
#include "broadcast/chat_window_list.h"
#include "tests/fakes/fake_desktop.h"

#include <gtest/gtest.h>

using namespace k3;
using namespace k3::测试;

namespace {

using 句柄表 = std::vector<窗口标识>;

// 列表 is built from 桌面's interface, so 桌面 has to be declared before it. The list box is bound
// inside each test, because binding already takes in the windows that 桌面 has at that moment.
struct 列表夹具 : ::testing::Test {
    类_假桌面 桌面;
    类_假列表框 列表框;
    类_聊天窗口列表 列表{桌面.接口()};

    // Leaves out the check state, so a comparison covers text, handle and row order; checks are
    // tested through 列表框.项 directly.
    std::vector<std::pair<std::string, 窗口标识>> 项() const {
        std::vector<std::pair<std::string, 窗口标识>> 结果;
        for (const auto& 一项 : 列表框.项) {
            结果.emplace_back(一项.文本, 一项.值);
        }
        return 结果;
    }
};

TEST_F(列表夹具, ListsOnlyChatWindowsWithUsableTitles) {
    struct 例 {
        std::string 类名, 标题;
        bool 列出;
    };
    const 例 例表[] = {
        {"TXGuiFoundation", "彩票交流群", true},
        {"ChatWnd", "张三", true},
        {"TXGuiFoundation", "QQ", false},
        {"TXGuiFoundation", "验证消息", false},
        {"TXGuiFoundation", "添加", false},
        {"TXGuiFoundation", "请添加好友", true}, // exact titles only
        {"TXGuiFoundation", "TXMenuWindow", false},
        {"ChatWnd", "TxDragWindow", false},
        {"TXGuiFoundation", "电脑管家", false},
        {"TXGuiFoundation", "腾讯电脑管家-安全", false}, // fragment anywhere
        {"ChatWnd", "开启加速小火箭", false},
        {"TXGuiFoundation", "", false},
        {"txguifoundation", "小写类名", false},
        {"CHATWND", "大写类名", false},
        {"ChatWnd ", "多一个空格", false},
        {"Qt6QWindowIcon", "别的程序", false},
    };
    // Handle 100 + i leads back to row i of the table; the row "请添加好友", for example, is window
    // 105.
    for (std::size_t i = 0; i < std::size(例表); ++i) {
        桌面.窗口表.push_back({static_cast<窗口标识>(100 + i), 例表[i].标题, 例表[i].类名});
    }
    列表.绑定列表框(&列表框);
    for (std::size_t i = 0; i < std::size(例表); ++i) {
        EXPECT_EQ(句柄已在列表(列表.目标句柄表(), static_cast<窗口标识>(100 + i)), 例表[i].列出)
            << 例表[i].类名 << " / " << 例表[i].标题;
    }
    // Rows 0, 1 and 5 are the listed ones, and their titles differ, so each has an entry of its
    // own.
    EXPECT_EQ(项().size(), 3u);
}

TEST_F(列表夹具, ListsTheClassesItIsGivenWithTheSameTitleRules) {
    桌面.窗口表 = {{1, "微信群", "ChatWnd"},
                   {2, "QQ群", "QQ"},
                   {3, "电报群", "TelegramDesktop"},
                   {4, "验证消息", "TelegramDesktop"},
                   {5, "小写", "telegramdesktop"}};
    列表.绑定列表框(&列表框);
#ifdef _WIN32
    EXPECT_EQ(列表.目标句柄表(), (句柄表{1}));
#else
    EXPECT_EQ(列表.目标句柄表(), (句柄表{1, 2})) << "the Linux build of QQ is a default here";
#endif
    列表.置类名表({"TelegramDesktop"});
    桌面.窗口表.push_back({6, "新微信群", "ChatWnd"});
    列表.刷新窗口列表();
    // Windows taken in before stay; of the new ones only the set class counts, excluded titles and
    // other letter case still left out.
    EXPECT_TRUE(句柄已在列表(列表.目标句柄表(), 3));
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 4));
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 5));
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 6));
    列表框.勾选(3);
    列表.发送到选中窗口("计划");
    桌面.运行();
    EXPECT_EQ(桌面.收到按键[3].size(), 5u);
    EXPECT_EQ(桌面.收到按键.size(), 1u) << "only the checked window is typed into";

    列表.置类名表({});
    EXPECT_EQ(列表.类名表(), 默认聊天窗口类名表());
}

TEST_F(列表夹具, ClosedWindowsLoseExactlyTheirOwnEntries) {
    for (窗口标识 h = 1; h <= 5; ++h) {
        桌面.窗口表.push_back({h, "群" + std::to_string(h), "TXGuiFoundation"});
    }
    列表.绑定列表框(&列表框);
    列表框.勾选(2);
    列表框.勾选(5);
    // The first, middle and last entries go in one refresh, so a removal that lost count of
    // shifted rows would take a wrong one.
    桌面.关闭(1);
    桌面.关闭(3);
    桌面.关闭(5);
    列表.刷新窗口列表();
    EXPECT_EQ(列表.目标句柄表(), (句柄表{2, 4}));
    ASSERT_EQ(项(), (decltype(项()){{"群2", 2}, {"群4", 4}}));
    EXPECT_TRUE(列表框.项[0].勾选);
    // Row 1 held the checked window 2 before the refresh and holds window 4 now. A check kept by
    // row number instead of by window would show up here.
    EXPECT_FALSE(列表框.项[1].勾选);
}

TEST_F(列表夹具, RenamedWindowGainsASecondEntryAndLosesBothWhenClosed) {
    桌面.窗口表 = {{1, "旧名", "ChatWnd"}, {2, "别的", "ChatWnd"}};
    列表.绑定列表框(&列表框);
    桌面.窗口表[0].标题 = "新名";
    列表.刷新窗口列表();
    // An entry is looked up by its title, so the new title is added at the end while the old entry
    // stays, both with handle 1.
    EXPECT_EQ(项(), (decltype(项()){{"旧名", 1}, {"别的", 2}, {"新名", 1}}));
    // A rename to an excluded title does not drop a window that is already listed.
    桌面.窗口表[0].标题 = "QQ";
    列表.刷新窗口列表();
    EXPECT_TRUE(句柄已在列表(列表.目标句柄表(), 1));
    桌面.关闭(1);
    // Removal goes by handle, which is why both titles of window 1 disappear together.
    列表.刷新窗口列表();
    EXPECT_EQ(项(), (decltype(项()){{"别的", 2}}));
}

TEST_F(列表夹具, SameTitleShowsOneEntryForTheWindowMetFirst) {
    桌面.窗口表 = {{7, "同名群", "TXGuiFoundation"}, {3, "同名群", "ChatWnd"}};
    列表.绑定列表框(&列表框);
    EXPECT_EQ(列表.目标句柄表(), (句柄表{7, 3}));
    EXPECT_EQ(项(), (decltype(项()){{"同名群", 7}}));
    列表框.勾选(7);
    列表.发送到选中窗口("计划");
    桌面.运行();
    EXPECT_EQ(桌面.收到按键[7].size(), 5u);
    EXPECT_FALSE(桌面.收到按键.contains(3));
    // Once the first closes, the second takes the title's entry.
    桌面.关闭(7);
    列表.刷新窗口列表();
    EXPECT_EQ(项(), (decltype(项()){{"同名群", 3}}));
}

TEST_F(列表夹具, WindowWhoseTitleBecameEmptyGetsNoEntry) {
    桌面.窗口表 = {{1, "群", "ChatWnd"}};
    列表.绑定列表框(&列表框);
    // The window is still open and its handle known, so the old entry stays, but an empty title
    // adds none.
    桌面.窗口表[0].标题 = "";
    列表.刷新窗口列表();
    EXPECT_EQ(项(), (decltype(项()){{"群", 1}}));
    列表框.项.push_back({"", 1, false}); // however it got there, an empty entry goes
    列表.刷新窗口列表();
    EXPECT_EQ(项(), (decltype(项()){{"群", 1}}));
}

TEST_F(列表夹具, RebindingFillsANewListBoxUncheckedAndKeepsHandlesWhileUnbound) {
    桌面.窗口表 = {{1, "甲", "ChatWnd"}, {2, "乙", "ChatWnd"}};
    列表.绑定列表框(&列表框);
    列表框.勾选(1);
    列表.绑定列表框(nullptr);
    桌面.窗口表.push_back({3, "丙", "TXGuiFoundation"});
    // With no list box bound, a refresh still collects handles; window 3 is found here and shown
    // only at the next binding.
    列表.刷新窗口列表();
    EXPECT_EQ(列表.目标句柄表(), (句柄表{1, 2, 3}));
    类_假列表框 新列表框;
    列表.绑定列表框(&新列表框);
    ASSERT_EQ(新列表框.项.size(), 3u);
    for (const auto& 一项 : 新列表框.项) {
        EXPECT_FALSE(一项.勾选);
    }
}

TEST_F(列表夹具, DeliversToCheckedEntriesInListOrderOnly) {
    桌面.窗口表 = {{1, "甲", "ChatWnd"}, {2, "乙", "ChatWnd"}, {3, "丙", "ChatWnd"}};
    列表.绑定列表框(&列表框);
    列表.发送到选中窗口("计划");
    桌面.运行();
    EXPECT_TRUE(桌面.记录.empty()) << "nothing checked, nothing done";
    列表框.勾选(3);
    列表框.勾选(1);
    列表.发送到选中窗口("计划");
    桌面.运行();
    std::vector<std::string> 置顶;
    for (const auto& 步 : 桌面.记录) {
        if (步.starts_with("置顶")) {
            置顶.push_back(步);
        }
    }
    EXPECT_EQ(置顶, (std::vector<std::string>{"置顶 1", "置顶 3"}));
    EXPECT_EQ(桌面.收到按键[1].size(), 5u);
    EXPECT_EQ(桌面.收到按键[3].size(), 5u);
    EXPECT_FALSE(桌面.收到按键.contains(2));
}

TEST_F(列表夹具, ListChangesAndNewBroadcastsDuringTheWaitsAreSafe) {
    桌面.窗口表 = {{1, "甲", "ChatWnd"}, {2, "乙", "ChatWnd"}};
    列表.绑定列表框(&列表框);
    列表框.勾选(1);
    列表框.勾选(2);
    int 次数 = 0;
    // The first wait closes window 2, refreshes the list and starts another broadcast.
    桌面.等待时 = [&](int) {
        if (次数++ == 0) {
            桌面.关闭(2);
            列表.刷新窗口列表();
            列表.发送到选中窗口("第二次");
        }
    };
    列表.发送到选中窗口("第一次");
    桌面.运行();
    std::vector<std::string> 粘贴;
    for (const auto& 步 : 桌面.记录) {
        if (步 == "置待取剪贴板 第一次" || 步 == "置待取剪贴板 第二次") {
            粘贴.push_back(步);
        }
    }
    // The second broadcast follows the first, and the closed window gets neither.
    EXPECT_EQ(粘贴, (std::vector<std::string>{"置待取剪贴板 第一次", "置待取剪贴板 第二次"}));
    EXPECT_FALSE(桌面.收到按键.contains(2));
    EXPECT_FALSE(桌面.收到按键.contains(0));
}

} // namespace

// A pass over several windows, with what it reports.
struct 投递夹具 : 列表夹具 {
    std::vector<std::string> 报告;

    投递夹具() {
        桌面.窗口表 = {{1, "甲", "ChatWnd"}, {2, "乙", "ChatWnd"}, {3, "丙", "ChatWnd"}};
        桌面.剪贴板 = "用户的";
        列表.绑定列表框(&列表框);
        for (窗口标识 h : {1, 2, 3}) {
            列表框.勾选(h);
        }
        列表.置观察(
            {.进度 = [this](int k,
                            int n) { 报告.push_back(std::to_string(k) + "/" + std::to_string(n)); },
             .结果 =
                 [this](窗口标识 h, 投递结果 r) {
                     报告.push_back(std::to_string(h) + (r == 投递结果::已发送       ? " 已发送"
                                                         : r == 投递结果::焦点被占用 ? " 焦点被占用"
                                                                                     : " 其他"));
                 },
             .结束 = [this] { 报告.push_back("完"); }});
    }

    // Which text each window got, in the order pasted.
    std::vector<std::string> 粘贴() const {
        std::vector<std::string> 结果;
        窗口标识 对象 = 0;
        for (const std::string& 步 : 桌面.记录) {
            if (步.starts_with("置顶 ")) {
                对象 = static_cast<窗口标识>(std::stoul(步.substr(std::string("置顶 ").size())));
            } else if (步.starts_with("置待取剪贴板 ")) {
                结果.push_back(std::to_string(对象) + ":" +
                               步.substr(std::string("置待取剪贴板 ").size()));
            }
        }
        return 结果;
    }
};

TEST_F(投递夹具, ReturnsAtOnceAndServesTheWindowsOneAfterTheOther) {
    列表.发送到选中窗口("计划");
    EXPECT_TRUE(桌面.记录.empty()) << "nothing happens inside the call";
    EXPECT_TRUE(列表.正在发送());
    桌面.运行();
    EXPECT_EQ(粘贴(), (std::vector<std::string>{"1:计划", "2:计划", "3:计划"}));
    EXPECT_EQ(报告, (std::vector<std::string>{"1/3", "1 已发送", "2/3", "2 已发送", "3/3",
                                              "3 已发送", "完"}));
    EXPECT_FALSE(列表.正在发送());
}

TEST_F(投递夹具, NewestTextReplacesTheWaitingOnesAndNeverInterleaves) {
    // Two newer texts come while window 1 is typed into: 2 and 3 get only the newest, 1 finishes
    // its message and gets the newest after them.
    列表.发送到选中窗口("旧");
    桌面.运行(500 + 20);
    列表.发送到选中窗口("中");
    列表.发送到选中窗口("新");
    桌面.运行();
    EXPECT_EQ(粘贴(), (std::vector<std::string>{"1:旧", "2:新", "3:新", "1:新"}));
    EXPECT_EQ(报告.back(), "完");
    EXPECT_EQ(std::ranges::count(报告, std::string("完")), 1);
    EXPECT_EQ(报告[报告.size() - 3], "4/4") << "the progress counts the window served again";
}

TEST_F(投递夹具, WindowThatLostTheKeyboardIsTriedOnceMoreAtTheEnd) {
    // The user takes the keyboard while window 1 is typed into, twice.
    int 次数 = 0;
    桌面.等待时 = [&](int 毫秒) {
        if (毫秒 == 100 && 桌面.前台 == 1 && 次数 < 2) {
            ++次数;
            桌面.前台 = 0;
        }
    };
    列表.发送到选中窗口("甲|*|乙");
    桌面.运行();
    EXPECT_EQ(粘贴(), (std::vector<std::string>{"1:甲", "2:甲", "2:乙", "3:甲", "3:乙", "1:甲"}));
    EXPECT_EQ(报告, (std::vector<std::string>{"1/3", "2/4", "2 已发送", "3/4", "3 已发送", "4/4",
                                              "1 焦点被占用", "完"}));

    // Once the keyboard stays, the second try delivers.
    报告.clear();
    桌面.记录.clear();
    次数 = 1;
    列表.发送到选中窗口("甲|*|乙");
    桌面.运行();
    EXPECT_EQ(std::ranges::count(报告, std::string("1 已发送")), 1);
    EXPECT_EQ(std::ranges::count(报告, std::string("1 焦点被占用")), 0);
}

TEST_F(投递夹具, TheUsersWholeClipboardComesBackOnceAfterThePass) {
    列表.发送到选中窗口("甲|*|乙");
    桌面.运行();
    EXPECT_EQ(std::ranges::count(桌面.记录, std::string("取剪贴板")), 1) << "kept once";
    EXPECT_EQ(桌面.记录.back(), "置剪贴板 用户的");
    EXPECT_EQ(std::ranges::count(桌面.记录, std::string("置剪贴板 用户的")), 1);

    // Copied by the user during the pass: the copy is the user's, and it stays.
    桌面.记录.clear();
    桌面.等待时 = [&](int 毫秒) {
        if (毫秒 == 400 && 桌面.前台 != 2) {
            桌面.别人复制("新复制的");
        }
    };
    列表.发送到选中窗口("甲");
    桌面.运行();
    EXPECT_EQ(桌面.剪贴板, "新复制的");

    // An empty clipboard comes back empty.
    桌面.等待时 = nullptr;
    桌面.别人复制("");
    桌面.剪贴板.reset();
    列表.发送到选中窗口("甲");
    桌面.运行();
    EXPECT_EQ(桌面.剪贴板, std::nullopt);
}

TEST_F(投递夹具, StoppingLeavesNoHalfMessageAndGivesTheClipboardBack) {
    列表.发送到选中窗口("甲");
    桌面.运行(500 + 10 + 50 + 20);
    列表.停止发送();
    EXPECT_EQ(桌面.收到按键[1],
              (std::vector<std::string>{"按键 11 56", "按键 11 0D", "按键 11 41", "按键 08"}));
    EXPECT_EQ(桌面.剪贴板, "用户的");
    EXPECT_EQ(桌面.待发计时数(), 0u);
    EXPECT_FALSE(桌面.收到按键.contains(2));
}
