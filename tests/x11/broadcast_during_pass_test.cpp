// The program's windows while it types into ten chat windows: a click on a play changes the plan
// box at once, and draws that arrive during the pass reach the history and the notices in the
// order they came, against the bundled service drawing every 4 seconds.
#include "app/composition.h"
#include "app/group_send_hookup.h"
#include "app/hookups.h"
#include "tests/gui/program_harness.h"
#include "tests/x11/x11_session.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace k3;
using namespace k3::gui;
using namespace std::chrono_literals;

namespace {

class 群发中夹具 : public 四秒服务夹具 {};

TEST_F(群发中夹具, ClicksAndDrawsDuringAPassToTenWindowsAreTakenAtOnceAndInOrder) {
    const auto 目录 =
        std::filesystem::temp_directory_path() / ("k3-pass-" + std::to_string(getpid()));
    std::filesystem::create_directories(目录);
    std::vector<测试::类_子进程> 聊天;
    for (int i = 0; i < 10; ++i) {
        auto 进程 = 测试::类_子进程::启动({K3_CHAT_STUB, "window", "TXGuiFoundation",
                                           "彩票群" + std::to_string(i),
                                           (目录 / std::to_string(i)).string(), "ctrl-enter"});
        ASSERT_TRUE(进程 && 进程->读一行(5s));
        聊天.push_back(std::move(*进程));
    }

    程序实例 程序(服务->主地址(), 服务->备用地址());
    ASSERT_TRUE(程序.创建());
    ASSERT_TRUE(程序.首次激活());
    auto 接入 =
        std::make_unique<类_群发接入>(群发接入部件(*程序.上下文), *程序.窗口, 新建桌面部件());
    std::vector<std::string> 通知;
    接上钩子(
        程序.上下文->刷新周期()->计划板(), *程序.窗口, [&] { 接入->群发分享().执行群发(); },
        [&](const 开奖记录& 记录, const std::vector<玩法判定>&) { 通知.push_back(记录.期号); });
    auto& 周期 = *程序.上下文->刷新周期();
    const auto 计划框 = [&] {
        return 控件<QPlainTextEdit>(*程序.窗口, "编辑框_计划")->toPlainText();
    };
    // Fifteen plays on; the sixteenth is clicked during the pass.
    for (const char* 玩法 : {"和值大小", "和值单双", "独胆定1码", "独胆定2码", "个位定2码",
                             "个位定3码", "个位定4码", "十位定2码", "十位定3码", "十位定4码",
                             "百位定2码", "百位定3码", "百位定4码", "三不同号通选", "二不同号"}) {
        QTest::mouseClick(程序.上下文->公式矩阵()->取按钮_文本(玩法), Qt::LeftButton);
    }

    QTest::mouseClick(控件<QPushButton>(*程序.窗口, "超级按钮_群发"), Qt::LeftButton);
    GroupSendWindow* 窗口 = 接入->群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    ASSERT_TRUE(等到([&] { return 窗口->选择列表框1->count() == 10; }, 5000));
    for (int i = 0; i < 10; ++i) {
        窗口->选择列表框1->item(i)->setCheckState(Qt::Checked);
    }
    QTest::mouseClick(窗口->超级按钮_开始发送, Qt::LeftButton);
    ASSERT_TRUE(等到([&] { return std::filesystem::exists(目录 / "0"); }, 10000))
        << "the first window got its first message";
    ASSERT_TRUE(接入->聊天窗口列表().正在发送());

    // A click during the pass changes the plan box within a second.
    const QString 之前 = 计划框();
    QElapsedTimer 已过;
    已过.start();
    QTest::mouseClick(程序.上下文->公式矩阵()->取按钮_文本("二同号复选"), Qt::LeftButton);
    ASSERT_TRUE(等到([&] { return 计划框() != 之前; }, 1000));
    EXPECT_LT(已过.elapsed(), 1000);
    EXPECT_TRUE(接入->聊天窗口列表().正在发送());

    // Two draws during the pass: history rows and notices in the order the draws came.
    ASSERT_TRUE(等到([&] { return 通知.size() >= 2; }, 15000))
        << 通知.size() << " "
        << 控件<QLabel>(*程序.窗口, "透明标签_开奖时间")->text().toStdString();
    EXPECT_TRUE(接入->聊天窗口列表().正在发送()) << "the draws came while it typed";
    auto* 历史表 = 控件<QTreeWidget>(*程序.窗口, "超级列表框_历史开奖");
    ASSERT_GE(历史表->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(历史表->topLevelItem(i)->text(0).toStdString(), 周期.历史()[i].期号);
    }
    EXPECT_GT(周期.历史()[0].期号, 周期.历史()[1].期号);
    EXPECT_GT(周期.历史()[1].期号, 周期.历史()[2].期号);
    ASSERT_GE(通知.size(), 2u);
    // A busy machine may miss a draw and take it with the table: the notices still rise.
    for (std::size_t i = 1; i < 通知.size(); ++i) {
        EXPECT_GT(通知[i], 通知[i - 1]);
    }
    EXPECT_EQ(通知.back(), 周期.历史()[0].期号);

    // The program ends in the middle of the pass: nothing is left half done.
    接入.reset();
    聊天.clear();
    std::filesystem::remove_all(目录);
}

} // namespace
