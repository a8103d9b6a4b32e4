// The broadcast typed into real X11 windows on a private Xvfb, with and without a window manager.
#include "broadcast/chat_window_list.h"
#include "broadcast/group_send_window.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_timer.h"
#include "platform/x11/x11_clipboard.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_windows.h"
#include "tests/fakes/chat_stub_records.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/memory_ini.h"
#include "tests/x11/x11_session.h"
#include "text/gbk.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace k3;
using namespace k3::测试;
using namespace std::chrono_literals;

namespace {

// The program's timers, with a hook that runs as each wait is set: the test's hand on the
// desktop in the middle of a delivery.
struct 类_带钩子计时器 final : 类_计时器 {
    类_Qt计时器 真计时器;
    std::function<void(int)> 钩子;
    编号 安排(int 毫秒, std::function<void()> 动作) override {
        if (钩子 && 毫秒 > 0) {
            钩子(毫秒);
        }
        return 真计时器.安排(毫秒, std::move(动作));
    }
    void 取消(编号 计时) override { 真计时器.取消(计时); }
};

// A desktop with chat windows on it; the parameter says whether a window manager runs.
struct 桌面夹具 : ::testing::TestWithParam<bool> {
    std::filesystem::path 目录;
    std::optional<类_子进程> 管理器;
    std::map<std::string, 类_子进程> 窗口进程;
    std::vector<类_子进程> 其他进程;

    类_X11桌面窗口 桌面窗口;
    类_X11键盘 键盘;
    类_X11剪贴板 剪贴板;
    类_带钩子计时器 计时器;
    类_聊天窗口列表 列表{{桌面窗口, 键盘, 剪贴板, 计时器}};
    类_假列表框 列表框;

    void SetUp() override {
        ASSERT_TRUE(桌面窗口.已连接());
        ASSERT_TRUE(键盘.可用());
        目录 = std::filesystem::temp_directory_path() /
               ("k3-x11-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(目录);
        std::filesystem::create_directories(目录);
        if (GetParam()) {
            管理器 = 类_子进程::启动({"openbox", "--sm-disable"});
            ASSERT_TRUE(管理器);
            ASSERT_TRUE(等窗口管理器就绪());
        }
    }

    void TearDown() override {
        窗口进程.clear();
        其他进程.clear();
        管理器.reset();
        std::filesystem::remove_all(目录);
    }

    窗口标识 开窗口(const std::string& 名, const std::string& 类名, const std::string& 标题,
                    const char* 发送键 = "ctrl-enter", bool 旧式标题 = false) {
        std::vector<std::string> 参数 = {K3_CHAT_STUB,         "window", 类名, 标题,
                                         (目录 / 名).string(), 发送键};
        if (旧式标题) {
            参数.push_back("wm-name");
        }
        auto 进程 = 类_子进程::启动(参数);
        if (!进程) {
            return 0;
        }
        const auto 行 = 进程->读一行(5s);
        窗口进程.emplace(名, std::move(*进程));
        return 行 ? static_cast<窗口标识>(std::stoul(*行)) : 0;
    }

    窗口标识 开Qt窗口(const std::string& 名, const std::string& 类名, const std::string& 标题,
                      const char* 发送键) {
        auto 进程 = 类_子进程::启动({K3_QT_CHAT_STUB, 类名, 标题, (目录 / 名).string(), 发送键});
        if (!进程) {
            return 0;
        }
        const auto 行 = 进程->读一行(10s);
        窗口进程.emplace(名, std::move(*进程));
        return 行 ? static_cast<窗口标识>(std::stoul(*行)) : 0;
    }

    void 关窗口(const std::string& 名, 窗口标识 句柄) {
        窗口进程.erase(名);
        ASSERT_TRUE(直到([&] { return !桌面窗口.是窗口(句柄); }));
    }

    void 占有剪贴板(const std::string& 文本) {
        auto 进程 = 类_子进程::启动({K3_CHAT_STUB, "own-clipboard", 文本});
        ASSERT_TRUE(进程);
        ASSERT_TRUE(进程->读一行(5s));
        其他进程.push_back(std::move(*进程));
    }

    // The clipboard's text as another program reads it.
    std::optional<std::string> 别人读剪贴板() {
        auto 进程 = 类_子进程::启动({K3_CHAT_STUB, "print-clipboard"});
        if (!进程) {
            return std::nullopt;
        }
        const auto 结果 = 进程->等结束(5s);
        if (!结果 || 结果->second != 0) {
            return std::nullopt;
        }
        return 结果->first;
    }

    // Delivers and runs the event loop until the pass is over.
    void 发送并等完(const std::string& 文本) {
        列表.发送到选中窗口(文本);
        ASSERT_TRUE(直到([&] { return !列表.正在发送(); }, 30s));
    }

    std::vector<std::string> 消息(const std::string& 名) { return 读消息(目录 / 名); }
    std::string 按键记录(const std::string& 名) { return 读记录文件(目录 / (名 + ".keys")); }
    bool 有项(const std::string& 文本, 窗口标识 句柄) const { return 列表框.有项(文本, 句柄); }
};

TEST_P(桌面夹具, TypesIntoTheCheckedChatWindowsOnly) {
    占有剪贴板("用户原来的剪贴板");
    const 窗口标识 群 = 开窗口("qq", "TXGuiFoundation", "彩票交流群①");
    const 窗口标识 好友 = 开窗口("wechat", "ChatWnd", "微信好友张三", "enter");
    const 窗口标识 验证 = 开窗口("excluded", "TXGuiFoundation", "验证消息");
    const 窗口标识 将关 = 开窗口("closing", "ChatWnd", "马上关闭的群", "enter");
    ASSERT_TRUE(群 && 好友 && 验证 && 将关);

    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return 列表框.项.size() >= 3;
    }));
    EXPECT_TRUE(有项("彩票交流群①", 群));
    EXPECT_TRUE(有项("微信好友张三", 好友));
    EXPECT_TRUE(有项("马上关闭的群", 将关));
    EXPECT_EQ(列表框.项.size(), 3u);
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 验证));

    列表框.勾选(群);
    列表框.勾选(好友);
    列表框.勾选(将关);
    关窗口("closing", 将关);

    发送并等完("计划一\r\n第二行|*|计划二");

    const std::vector<std::string> 期望 = {"计划一\r\n第二行", "计划二"};
    EXPECT_TRUE(直到([&] { return 消息("qq").size() >= 2 && 消息("wechat").size() >= 2; }, 3s));
    EXPECT_EQ(消息("qq"), 期望);
    EXPECT_EQ(消息("wechat"), 期望);
    // Two send keys per segment reached each target, and not a key anywhere else.
    EXPECT_EQ(出现次数(按键记录("qq"), "Return"), 4u);
    EXPECT_EQ(出现次数(按键记录("wechat"), "Return"), 4u);
    EXPECT_EQ(按键记录("excluded"), "");
    EXPECT_EQ(别人读剪贴板(), "用户原来的剪贴板");

    列表.刷新窗口列表();
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 将关));
    EXPECT_EQ(列表框.项.size(), 2u);
}

TEST_P(桌面夹具, WindowClosedInTheMiddleOfItsDeliveryGetsNoFurtherKeyNorDoesAnyOther) {
    占有剪贴板("用户原来的剪贴板");
    const 窗口标识 先关 = 开窗口("first", "ChatWnd", "第一个群");
    const 窗口标识 后者 = 开窗口("second", "TXGuiFoundation", "第二个群");
    ASSERT_TRUE(先关 && 后者 && 开窗口("bystander", "Qt6QWindowIcon", "旁观的窗口"));
    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return 列表框.项.size() == 2;
    }));
    列表框.勾选(先关);
    列表框.勾选(后者);
    // The first window goes right after its first paste.
    int 次 = 0;
    计时器.钩子 = [&](int 毫秒) {
        if (毫秒 == 50 && 次++ == 0) {
            窗口进程.erase("first");
            直到([&] { return !桌面窗口.是窗口(先关); });
        }
    };
    发送并等完("甲|*|乙");
    计时器.钩子 = nullptr;

    EXPECT_TRUE(直到([&] { return 消息("second").size() >= 2; }, 3s));
    EXPECT_EQ(消息("second"), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(出现次数(按键记录("second"), "Return"), 4u);
    EXPECT_EQ(按键记录("bystander"), "");
    EXPECT_EQ(别人读剪贴板(), "用户原来的剪贴板");
}

// A Qt program fetches a paste in two requests (the formats, then the text); the clipboard must
// not change owner in between. Several broadcasts in a row, and the window lives through them.
TEST_P(桌面夹具, QtChatWindowsReceiveEverySegment) {
    占有剪贴板("用户原来的剪贴板");
    const 窗口标识 群 = 开Qt窗口("qq", "TXGuiFoundation", "Qt做的群", "ctrl-enter");
    const 窗口标识 好友 = 开Qt窗口("wechat", "ChatWnd", "Qt做的好友", "enter");
    ASSERT_TRUE(群 && 好友);
    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return 列表框.项.size() == 2;
    }));
    列表框.勾选(群);
    列表框.勾选(好友);
    for (int 次 = 0; 次 < 3; ++次) {
        发送并等完("计划一\r\n第二行|*|计划二");
    }
    // A text box keeps line feeds only.
    std::vector<std::string> 期望;
    for (int 次 = 0; 次 < 3; ++次) {
        期望.insert(期望.end(), {"计划一\n第二行", "计划二"});
    }
    EXPECT_TRUE(直到([&] { return 消息("qq").size() >= 6 && 消息("wechat").size() >= 6; }, 3s));
    EXPECT_EQ(消息("qq"), 期望);
    EXPECT_EQ(消息("wechat"), 期望);
    EXPECT_TRUE(桌面窗口.是窗口(群) && 桌面窗口.是窗口(好友));
    EXPECT_EQ(别人读剪贴板(), "用户原来的剪贴板");
}

// A picture the user copied is theirs again once the pass is over, served to other programs.
TEST_P(桌面夹具, ClipboardPictureComesBackWhole) {
    auto 所有者 = 类_子进程::启动({K3_QT_CHAT_STUB, "own-image"});
    ASSERT_TRUE(所有者 && 所有者->读一行(10s));
    const 窗口标识 群 = 开窗口("qq", "TXGuiFoundation", "群");
    ASSERT_TRUE(群);
    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return !列表框.项.empty();
    }));
    列表框.勾选(群);
    发送并等完("甲|*|乙");
    EXPECT_EQ(消息("qq"), (std::vector<std::string>{"甲", "乙"}));
    所有者.reset(); // the picture is no longer the stand-in's to give
    auto 读者 = 类_子进程::启动({K3_QT_CHAT_STUB, "print-image"});
    ASSERT_TRUE(读者);
    const auto 结果 = 读者->等结束(10s);
    ASSERT_TRUE(结果);
    EXPECT_EQ(结果->first, "3x2 #123456\n");
}

TEST_P(桌面夹具, TitlesAsTheListShowsThem) {
    std::string 长标题;
    for (int i = 0; i < 200; ++i) {
        长标题 += "群";
    }
    const 窗口标识 长 = 开窗口("long", "ChatWnd", 长标题);
    const 窗口标识 旧式 = 开窗口("old", "TXGuiFoundation", "Groupe café", "enter", true);
    ASSERT_TRUE(长 && 旧式);
    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return 列表框.项.size() == 2;
    }));
    EXPECT_TRUE(有项(长标题.substr(0, 127 * 3), 长)) << "cut as a 255-byte buffer cuts it";
    EXPECT_TRUE(有项("Groupe café", 旧式)) << "WM_NAME when there is no _NET_WM_NAME";
}

TEST_P(桌面夹具, EmptyClipboardStaysWithoutText) {
    QGuiApplication::clipboard()->clear();
    const 窗口标识 群 = 开窗口("qq", "TXGuiFoundation", "群");
    ASSERT_TRUE(群);
    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return !列表框.项.empty();
    }));
    列表框.勾选(群);
    发送并等完("甲");
    EXPECT_TRUE(直到([&] { return !消息("qq").empty(); }, 3s));
    EXPECT_EQ(消息("qq"), std::vector<std::string>{"甲"});
    const auto 剪贴板文本 = 别人读剪贴板();
    EXPECT_EQ(剪贴板文本.value_or(""), "");
}

TEST_P(桌面夹具, GroupSendWindowBroadcastsThePlansWhenSendingIsSwitchedOn) {
    占有剪贴板("剪贴板里的字");
    const 窗口标识 群 = 开窗口("qq", "TXGuiFoundation", "彩票交流群①");
    const 窗口标识 好友 = 开窗口("wechat", "ChatWnd", "微信好友张三", "enter");
    ASSERT_TRUE(群 && 好友 && 开窗口("excluded", "TXGuiFoundation", "QQ"));

    fakes::类_内存配置 配置;
    const 群发设置位置 位置{"配置.ini", "快3计划"};
    写结束语(配置, 位置, "祝大家中奖\r\n——结束语");
    bool 正在群发 = false;
    开奖记录 最新;
    最新.期号前缀 = "20261214";
    最新.期号 = "041";
    最新.开奖号 = "1,3,6";
    类_群发分享 群发(
        {列表, 计时器, 配置, 位置, 正在群发, [&] { return 最新; },
         [] {
             return std::vector<std::string>{"计划甲\r\n001期 中", "计划乙"};
         },
         [](const std::string&, std::function<void(关闭回答)> 答) { 答(关闭回答::否); }});
    群发.打开();
    GroupSendWindow& 窗口 = *群发.窗口();
    // The window's own timer fills the list.
    ASSERT_TRUE(直到([&] { return 窗口.选择列表框1->count() == 2; }));
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(窗口.选择列表框1->item(i)->text(), "QQ");
        窗口.选择列表框1->item(i)->setCheckState(Qt::Checked);
    }
    窗口.超级按钮_开始发送->click();

    const std::string 期望 = "计划甲\r\n001期 中\r\n\r\n计划乙\r\n\r\n"
                             "第【20261214-041】期 开奖号码【1,3,6】\r\n祝大家中奖\r\n——结束语";
    EXPECT_TRUE(直到([&] { return !消息("qq").empty() && !消息("wechat").empty(); }, 3s));
    EXPECT_EQ(消息("qq"), std::vector<std::string>{期望});
    EXPECT_EQ(消息("wechat"), std::vector<std::string>{期望});
    EXPECT_EQ(按键记录("excluded"), "");
    // The user's clipboard is back once the pass is over.
    ASSERT_TRUE(直到([&] { return !列表.正在发送(); }));
    EXPECT_EQ(别人读剪贴板(), "剪贴板里的字");
    窗口.close();
}

// QQ's Linux build reports the class "QQ"; its main window, titled "QQ", stays out like any other
// excluded title.
TEST_P(桌面夹具, LinuxQQWindowsAreListedAndTypedIntoByDefault) {
    const 窗口标识 群 = 开窗口("qq", "QQ", "QQ群聊①", "enter");
    ASSERT_TRUE(群 && 开窗口("main", "QQ", "QQ") && 开窗口("other", "TelegramDesktop", "电报群"));
    列表.绑定列表框(&列表框);
    ASSERT_TRUE(直到([&] {
        列表.刷新窗口列表();
        return !列表框.项.empty();
    }));
    EXPECT_EQ(列表框.项.size(), 1u);
    EXPECT_TRUE(有项("QQ群聊①", 群));
    列表框.勾选(群);
    发送并等完("计划一|*|计划二");
    EXPECT_TRUE(直到([&] { return 消息("qq").size() >= 2; }, 3s));
    EXPECT_EQ(消息("qq"), (std::vector<std::string>{"计划一", "计划二"}));
    EXPECT_EQ(按键记录("main"), "");
    EXPECT_EQ(按键记录("other"), "");
}

// A class the user adds to the settings file by hand is listed; of the listed windows only the
// checked one is typed into.
TEST_P(桌面夹具, ClassAddedInTheSettingsFileIsListedAndOnlyTheCheckedWindowGetsText) {
    const 窗口标识 群 = 开窗口("qq", "QQ", "QQ群聊①", "enter");
    const 窗口标识 电报 = 开窗口("telegram", "TelegramDesktop", "电报群", "enter");
    ASSERT_TRUE(群 && 电报);
    const std::filesystem::path 文件 = 目录 / "配置.ini";
    std::ofstream(文件, std::ios::binary)
        << 转GBK("[快3计划]\r\n聊天窗口类名=QQ，TelegramDesktop, QQ\r\n");
    类_INI文件 配置;
    bool 正在群发 = false;
    类_群发分享 群发(
        {列表,
         计时器,
         配置,
         {文件.string(), "快3计划"},
         正在群发,
         [] { return 开奖记录{}; },
         [] { return std::vector<std::string>{"计划甲"}; },
         [](const std::string&, std::function<void(关闭回答)> 答) { 答(关闭回答::否); }});
    群发.打开();
    GroupSendWindow& 窗口 = *群发.窗口();
    ASSERT_TRUE(直到([&] { return 窗口.选择列表框1->count() == 2; }));
    QListWidgetItem* 电报项 = nullptr;
    for (int i = 0; i < 2; ++i) {
        if (窗口.选择列表框1->item(i)->text() == "电报群") {
            电报项 = 窗口.选择列表框1->item(i);
        }
    }
    ASSERT_NE(电报项, nullptr);
    电报项->setCheckState(Qt::Checked);
    窗口.超级按钮_带上期号->setChecked(false);
    窗口.编辑框2->setPlainText("结束语");
    窗口.超级按钮_开始发送->click();
    EXPECT_TRUE(直到([&] { return !消息("telegram").empty(); }, 3s));
    EXPECT_EQ(消息("telegram"), std::vector<std::string>{"计划甲\r\n\r\n结束语"});
    EXPECT_EQ(按键记录("qq"), "");
    窗口.close();
}

INSTANTIATE_TEST_SUITE_P(窗口管理器, 桌面夹具, ::testing::Values(false, true),
                         [](const auto& 信息) { return 信息.param ? "Openbox" : "NoWM"; });

} // namespace
