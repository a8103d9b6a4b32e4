// Qt's own buttons in Chinese: a message box of the program and the group-send question, drawn on
// a display with the catalogue the program carries.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "app/qt_translation.h"
#include "broadcast/group_send_window.h"
#include "platform/qt/qt_message_box.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/memory_ini.h"
#include "tests/gui/program_harness.h"

using namespace k3;
using namespace k3::gui;

namespace {

// What a modal box showed: its buttons' texts, left to right, and its picture.
struct 所见 {
    std::vector<std::string> 按钮;
    QPixmap 图;
};

// Answers the next message box to come up with the button `回答`, after noting what it shows.
void 答复下一个框(所见& 见, QMessageBox::StandardButton 回答) {
    auto* 查看 = new QTimer;
    QObject::connect(查看, &QTimer::timeout, [查看, &见, 回答] {
        auto* 框 = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!框 || !框->isVisible()) {
            return;
        }
        查看->stop();
        查看->deleteLater();
        for (QAbstractButton* 按钮 : 框->buttons()) {
            见.按钮.push_back(按钮->text().toStdString());
        }
        std::ranges::sort(见.按钮);
        见.图 = 框->grab();
        框->button(回答)->click();
    });
    查看->start(50);
}

TEST(中文按钮, TheProgramCarriesQtsChineseCatalogue) {
    QTranslator 翻译;
    EXPECT_TRUE(翻译.load(QString::fromUtf8(Qt中文翻译资源)));
    EXPECT_EQ(翻译.language(), "zh_CN");
}

TEST(中文按钮, ANoticeBoxIsShownWithoutWaitingAsPlainTextAndGoesWhenClosed) {
    应用();
    const QString 文本 = QString::fromUtf8("开奖档案“<b>x</b>.db”已损坏或被占用");
    类_Qt消息框().告知(文本.toStdString(), 消息图标::错误);
    // Back at once, the box open and waiting for no one.
    QMessageBox* 框 = nullptr;
    for (QWidget* 窗口 : QApplication::topLevelWidgets()) {
        if (auto* 是框 = qobject_cast<QMessageBox*>(窗口); 是框 && 是框->isVisible()) {
            框 = 是框;
        }
    }
    ASSERT_NE(框, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(框->text(), 文本);
    EXPECT_EQ(框->textFormat(), Qt::PlainText);
    EXPECT_EQ(框->button(QMessageBox::Ok)->text().toStdString(), "确定");
    QPointer<QMessageBox> 守(框);
    框->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(等到([&] { return 守.isNull(); }, 5000));
}

TEST(中文按钮, AMessageBoxAndTheGroupSendQuestionShowChineseButtons) {
    应用();
    所见 提示框;
    答复下一个框(提示框, QMessageBox::Ok);
    类_Qt消息框().提示("获取网络开奖数据失败！", 消息图标::信息);
    EXPECT_EQ(提示框.按钮, std::vector<std::string>{"确定"});

    // The question comes when the group-send window closes while sending is on.
    测试::类_假桌面 桌面;
    fakes::类_内存配置 配置;
    类_聊天窗口列表 列表{桌面.接口()};
    bool 正在群发 = false;
    类_群发分享 群发{{列表,
                      桌面,
                      配置,
                      {"配置.ini", "宸衡安徽快3全能版"},
                      正在群发,
                      [] { return 开奖记录{}; },
                      [] { return std::vector<std::string>{}; }}};
    群发.打开();
    ASSERT_NE(群发.窗口(), nullptr);
    正在群发 = true;
    所见 问题框;
    答复下一个框(问题框, QMessageBox::Cancel);
    群发.窗口()->close();
    // The question does not hold the program: it is answered from the event loop.
    ASSERT_TRUE(等到([&] { return !问题框.按钮.empty(); }, 5000));
    // 取消 keeps the window and the sending.
    EXPECT_TRUE(群发.窗口()->isVisible());
    EXPECT_TRUE(正在群发);
    std::vector<std::string> 应为{"否(&N)", "取消", "是(&Y)"};
    std::ranges::sort(应为);
    EXPECT_EQ(问题框.按钮, 应为);

    // The two boxes side by side, for the documentation.
    if (const char* 文件 = std::getenv("K3_CHINESE_BUTTONS_SCREENSHOT")) {
        const int 间隔 = 24;
        QPixmap 图(提示框.图.width() + 问题框.图.width() + 3 * 间隔,
                   std::max(提示框.图.height(), 问题框.图.height()) + 2 * 间隔);
        图.fill(QColor(246, 242, 238));
        QPainter 笔(&图);
        笔.drawPixmap(间隔, 间隔, 提示框.图);
        笔.drawPixmap(2 * 间隔 + 提示框.图.width(), 间隔, 问题框.图);
        笔.end();
        EXPECT_TRUE(图.save(QString::fromLocal8Bit(文件), "PNG")) << 文件;
    }
    正在群发 = false;
}

} // namespace
