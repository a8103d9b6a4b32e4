// The trend window driven through its real controls, against k3-draw-service on loopback.
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "app/screenshot.h"
#include "app/trend_model.h"
#include "app/trend_window.h"
#include "program/trend_table.h"
#include "tests/gui/program_harness.h"
#include "text/split.h"

using namespace k3;
using namespace k3::gui;

namespace {

class 走势夹具 : public 四秒服务夹具 {};

// The table shown, cell by cell, as tab-separated lines of its draw rows.
std::string 表中开奖行(const QTableView& 表格) {
    const auto* 模型 = static_cast<const TrendModel*>(表格.model());
    std::string 文本;
    for (int 行 = 0; 行 < 模型->开奖行数(); ++行) {
        for (int 列 = 0; 列 < 模型->columnCount(); ++列) {
            文本 += 模型->index(行, 列).data().toString().toStdString();
            文本 += 列 + 1 < 模型->columnCount() ? "\t" : "\r\n";
        }
    }
    return 文本;
}

// What k3plan --trend prints for the draws the table shows, less its header: the figures must be
// those of the table's own draws.
std::string 期望开奖行(const QTableView& 表格) {
    const auto* 模型 = static_cast<const TrendModel*>(表格.model());
    std::vector<std::string> 期号前缀, 期号, 开奖号;
    for (int 行 = 0; 行 < 模型->开奖行数(); ++行) {
        const std::string 全号 = 模型->index(行, 0).data().toString().toStdString();
        期号前缀.push_back(全号.substr(0, 全号.find('-')));
        期号.push_back(全号.substr(全号.find('-') + 1));
        开奖号.push_back(模型->index(行, 1).data().toString().toStdString());
    }
    std::vector<走势开奖> 开奖;
    for (std::size_t i = 0; i < 期号.size(); ++i) {
        开奖.push_back({期号前缀[i], 期号[i], 开奖号[i]});
    }
    const std::string 表 = 走势表(计入的开奖(开奖), 表格格式::制表);
    return 表.substr(表.find("\r\n") + 2);
}

// The issues of the table's newest `数目` rows and of the program's newest draws, oldest first.
std::pair<std::string, std::string> 最新期号(const QTableView& 表格, const 程序实例& 程序,
                                             int 数目) {
    const auto* 模型 = static_cast<const TrendModel*>(表格.model());
    std::string 表中, 所持;
    for (int 行 = std::max(0, 模型->开奖行数() - 数目); 行 < 模型->开奖行数(); ++行) {
        表中 += 模型->index(行, 0).data().toString().toStdString() + " ";
    }
    const auto& 历史 = 程序.上下文->刷新周期()->历史();
    for (int i = std::min<int>(数目, static_cast<int>(历史.size())) - 1; i >= 0; --i) {
        const auto& 记录 = 历史[static_cast<std::size_t>(i)];
        所持 += 记录.期号前缀 + "-" + 记录.期号 + " ";
    }
    return {表中, 所持};
}

std::string 读文件(const std::filesystem::path& 路径) {
    std::ifstream 文件(路径, std::ios::binary);
    std::ostringstream 内容;
    内容 << 文件.rdbuf();
    return 内容.str();
}

TEST_F(走势夹具, ShowsTheChosenRangeFollowsANewDrawAndExportsTheTable) {
    程序实例 程序(服务->主地址(), 服务->备用地址());
    ASSERT_TRUE(程序.创建());
    ASSERT_TRUE(程序.首次激活());
    QTest::mouseClick(控件<QPushButton>(*程序.窗口, "超级按钮_走势"), Qt::LeftButton);
    auto* 窗口 = 控件<QWidget>(*程序.窗口, "走势窗口");
    ASSERT_TRUE(窗口 && 窗口->isVisible());
    auto& 走势窗口 = *static_cast<TrendWindow*>(窗口);
    auto& 范围 = *控件<QComboBox>(*窗口, "组合框_范围");
    auto& 表格 = *控件<QTableView>(*窗口, "表格_走势");
    const auto* 模型 = static_cast<const TrendModel*>(表格.model());
    // The draws come from the archive's thread: each switch is waited for.
    const auto 选范围 = [&](const QString& 名) {
        const int 之前 = 走势窗口.已显示次数();
        范围.setCurrentText(名);
        return 等到([&] { return 走势窗口.已显示次数() > 之前; }, 5000);
    };
    ASSERT_TRUE(等到([&] { return 走势窗口.已显示次数() > 0; }, 5000));

    // The first range, the newest 30 draws, with the figures k3plan --trend prints for them and
    // the four summary rows under them.
    EXPECT_EQ(范围.currentText(), "最近30期");
    ASSERT_EQ(模型->开奖行数(), 30);
    EXPECT_EQ(表中开奖行(表格), 期望开奖行(表格));
    const auto [表中, 所持] = 最新期号(表格, 程序, 30);
    EXPECT_EQ(表中, 所持);
    ASSERT_EQ(模型->rowCount(), 34);
    EXPECT_EQ(模型->index(30, 0).data().toString(), "出现次数");
    EXPECT_EQ(模型->index(33, 0).data().toString(), "最大连出");

    // A longer range: at least the draws held, from the archive as far as it reaches.
    ASSERT_TRUE(选范围("最近100期"));
    EXPECT_GE(模型->开奖行数(), 50);
    EXPECT_LE(模型->开奖行数(), 100);
    EXPECT_EQ(表中开奖行(表格), 期望开奖行(表格));
    const auto [表中50, 所持50] = 最新期号(表格, 程序, 50);
    EXPECT_EQ(表中50, 所持50);

    // 今天: the draws of today's date, every one the program holds among them.
    ASSERT_TRUE(选范围("今天"));
    // Today is the service's: its draw times are written in its zone.
    const QDate 今天 = QDateTime::currentDateTimeUtc()
                           .addSecs(程序.上下文->刷新周期()->开奖时钟().服务时区偏移秒())
                           .date();
    int 今天所持 = 0;
    for (const auto& 记录 : 程序.上下文->刷新周期()->历史()) {
        const QDateTime 时刻 =
            QDateTime::fromString(QString::fromStdString(记录.开奖时间), "yyyy-MM-dd HH:mm:ss");
        今天所持 += 时刻.date() == 今天 ? 1 : 0;
    }
    EXPECT_GE(模型->开奖行数(), 今天所持);
    const auto [今天表中, 今天期号] = 最新期号(表格, 程序, 今天所持);
    EXPECT_EQ(今天表中, 今天期号);
    EXPECT_TRUE(
        控件<QLabel>(*窗口, "标签_范围")->text().contains(QString("共%1期").arg(模型->开奖行数())));

    // A new draw arrives: the table takes it as its newest row and shows it.
    ASSERT_TRUE(选范围("最近100期"));
    const int 之前 = 走势窗口.已显示次数();
    ASSERT_TRUE(等到([&] { return 程序.上下文->刷新周期()->历史().size() == 51; }, 20000));
    ASSERT_TRUE(等到([&] { return 走势窗口.已显示次数() > 之前; }, 5000));
    EXPECT_EQ(表中开奖行(表格), 期望开奖行(表格));
    const auto [新表中, 新所持] = 最新期号(表格, 程序, 1);
    EXPECT_EQ(新表中, 新所持);
    QScrollBar* 滚动条 = 表格.verticalScrollBar();
    EXPECT_EQ(滚动条->value(), 滚动条->maximum());
    EXPECT_GT(滚动条->maximum(), 0);

    if (const char* 文件 = std::getenv("K3_TREND_SCREENSHOT")) {
        EXPECT_TRUE(保存截图(*窗口, QString::fromLocal8Bit(文件)));
    }

    // 导出 writes the table shown, in a file of the user's choosing, as CSV.
    QTest::mouseClick(控件<QPushButton>(*窗口, "按钮_导出"), Qt::LeftButton);
    auto* 对话框 = 控件<QFileDialog>(*窗口, "导出对话框");
    ASSERT_NE(对话框, nullptr);
    const auto 路径 = 程序.目录 / "走势导出.csv";
    对话框->selectFile(QString::fromStdString(路径.string()));
    static_cast<QDialog*>(对话框)->accept();
    auto& 状态 = *控件<QLabel>(*窗口, "标签_导出");
    ASSERT_TRUE(等到([&] { return 状态.text().startsWith("已导出"); }, 5000))
        << 状态.text().toStdString();
    const std::string 内容 = 读文件(路径);
    EXPECT_EQ(内容, 模型->CSV文本());
    EXPECT_TRUE(内容.starts_with("\xEF\xBB\xBF期号,开奖号,和值,大小,单双,形态,跨度,号码1,"))
        << 内容;
    const auto 行 = 分割文本(内容, "\r\n");
    ASSERT_EQ(行.size(), static_cast<std::size_t>(1 + 模型->rowCount()));
    EXPECT_TRUE(行.back().starts_with("最大连出,,,,,,,")) << 行.back();

    // A folder that cannot be written is told, and nothing is left half-written.
    QTest::mouseClick(控件<QPushButton>(*窗口, "按钮_导出"), Qt::LeftButton);
    对话框 = 控件<QFileDialog>(*窗口, "导出对话框");
    ASSERT_NE(对话框, nullptr);
    const auto 坏路径 = 程序.目录 / "没有的目录" / "走势.csv";
    对话框->selectFile(QString::fromStdString(坏路径.string()));
    static_cast<QDialog*>(对话框)->accept();
    ASSERT_TRUE(等到([&] { return 状态.text().startsWith("导出失败"); }, 5000))
        << 状态.text().toStdString();
}

} // namespace
