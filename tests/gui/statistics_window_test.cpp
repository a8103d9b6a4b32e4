// The statistics window driven through its real controls, against k3-draw-service on loopback.
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>

#include "app/heat_map.h"
#include "app/result_strip.h"
#include "app/screenshot.h"
#include "app/statistics_window.h"
#include "archive/draw_archive.h"
#include "engine/plan_loader.h"
#include "platform/qt/qt_text.h"
#include "program/plan_statistics.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"
#include "text/split.h"

using namespace k3;
using namespace k3::gui;

namespace {

// Draws every 4 seconds, so that a test sees the window follow a new draw.
class 统计夹具 : public 四秒服务夹具 {
protected:
    std::unique_ptr<程序实例> 已启动程序() {
        auto 程序 = std::make_unique<程序实例>(服务->主地址(), 服务->备用地址());
        EXPECT_TRUE(程序->创建());
        EXPECT_TRUE(程序->首次激活());
        return 程序;
    }

    // The statistics window, opened by its button.
    static QWidget& 打开统计(程序实例& 程序) {
        QTest::mouseClick(控件<QPushButton>(*程序.窗口, "超级按钮_统计"), Qt::LeftButton);
        auto* 窗口 = 控件<QWidget>(*程序.窗口, "统计窗口");
        EXPECT_TRUE(窗口 && 窗口->isVisible());
        return *窗口;
    }

    // Every play's record from a fresh engine over the program's history, by play name.
    static std::map<std::string, 类_计划战绩> 重新统计(const 程序实例& 程序,
                                                       const std::string& 计划员, int 期数) {
        const auto 重算 = 重算历史(程序, 计划员, 期数);
        const auto& 引擎 = 重算->引擎;
        std::map<std::string, 类_计划战绩> 表;
        for (const auto& 计划 : 引擎.计划表()) {
            表[计划.计划名] = 计划.战绩;
        }
        return 表;
    }

    // The table's rows checked cell by cell against a fresh recomputation.
    static void 核对表格(QTableWidget& 表格, const std::map<std::string, 类_计划战绩>& 期望) {
        ASSERT_EQ(表格.rowCount(), 16);
        for (int 行 = 0; 行 < 表格.rowCount(); ++行) {
            const std::string 玩法 = 表格.item(行, 0)->text().toStdString();
            ASSERT_TRUE(期望.contains(玩法)) << 玩法;
            const auto& 战绩 = 期望.at(玩法);
            // Column 5, the chance, is checked on its own.
            const std::pair<int, std::string> 应为[] = {
                {1, std::to_string(战绩.周期())},     {2, std::to_string(战绩.中())},
                {3, std::to_string(战绩.挂())},       {4, 命中率文本(战绩)},
                {6, std::to_string(战绩.当前连挂())}, {7, std::to_string(战绩.最大连挂())},
                {8, std::to_string(战绩.最大连中())}};
            for (const auto& [列, 文本] : 应为) {
                EXPECT_EQ(表格.item(行, 列)->text().toStdString(), 文本) << 玩法 << " " << 列;
            }
        }
    }
};

TEST_F(统计夹具, TableHeatMapAndStripShowTheRecordsAndFollowANewDraw) {
    auto 程序 = 已启动程序();
    const std::string 计划框之前 =
        控件<QPlainTextEdit>(*程序->窗口, "编辑框_计划")->toPlainText().toStdString();
    auto& 窗口 = 打开统计(*程序);
    auto& 表格 = *控件<QTableWidget>(窗口, "表格_战绩");
    auto& 热图 = *控件<HeatMap>(窗口, "热图_命中率");
    auto& 结果条 = *控件<ResultStrip>(窗口, "结果条");

    核对表格(表格, 重新统计(*程序, "红马计划", 3));
    QStringList 表头;
    for (int 列 = 0; 列 < 表格.columnCount(); ++列) {
        表头 << 表格.horizontalHeaderItem(列)->text();
    }
    EXPECT_EQ(表头.join(' '), "玩法 周期 中 挂 命中率 期望命中率 当前连挂 最大连挂 最大连中");
    // The chance of a three-draw cycle, 1 − (1 − p)³ with p the play's share of the 216 draws.
    const std::map<std::string, std::string> 机会 = {
        {"和值大小", "87.5%"},     {"独胆定1码", "80.6%"}, {"二同号复选", "14.5%"},
        {"三不同号通选", "29.8%"}, {"二不同号", "94.1%"},  {"百位定2码", "70.4%"},
        {"十位定4码", "96.3%"}};
    for (int 行 = 0; 行 < 表格.rowCount(); ++行) {
        const std::string 玩法 = 表格.item(行, 0)->text().toStdString();
        if (机会.contains(玩法)) {
            EXPECT_EQ(表格.item(行, 5)->text().toStdString(), 机会.at(玩法)) << 玩法;
        }
    }
    // The window fits a 1366 x 768 screen's work area.
    EXPECT_LE(窗口.frameGeometry().width(), 1366);
    EXPECT_LE(窗口.frameGeometry().height(), 728);

    // Every planner's column equals its own recomputation; the main window's plans are untouched.
    ASSERT_EQ(热图.行数(), 16);
    ASSERT_EQ(热图.列数(), 8);
    const auto 计划员表 = 拆计划员列表(程序->上下文->版本().计划员列表);
    for (int 列 = 0; 列 < 8; ++列) {
        const auto 期望 = 重新统计(*程序, 计划员表[static_cast<std::size_t>(列)], 3);
        const auto& 首 = 程序->上下文->计划引擎()->计划表();
        for (int 行 = 0; 行 < 16; ++行) {
            const std::string& 玩法 = 首[static_cast<std::size_t>(行)].计划名;
            EXPECT_EQ(热图.格文本(行, 列).toStdString(), 命中率文本(期望.at(玩法)) + "\n" +
                                                             std::to_string(期望.at(玩法).周期()) +
                                                             "周期")
                << 玩法;
        }
    }
    EXPECT_EQ(程序->上下文->计划引擎()->计划员(), "红马计划");
    EXPECT_EQ(控件<QPlainTextEdit>(*程序->窗口, "编辑框_计划")->toPlainText().toStdString(),
              计划框之前);

    // The strip shows the selected row's play; selecting another row shows that one's.
    表格.selectRow(3);
    const std::string 玩法3 = 表格.item(3, 0)->text().toStdString();
    EXPECT_EQ(结果条.结果(), 程序->上下文->计划引擎()->取计划战绩(玩法3).结果序列());
    EXPECT_FALSE(结果条.结果().empty());

    // Sorting by hit rate orders by the figure, "-" first.
    表格.sortByColumn(4, Qt::AscendingOrder);
    for (int 行 = 1; 行 < 表格.rowCount(); ++行) {
        EXPECT_LE(表格.item(行 - 1, 4)->data(Qt::UserRole).toDouble(),
                  表格.item(行, 4)->data(Qt::UserRole).toDouble());
    }

    // A new draw arrives: the table, the heat map and the strip follow the grown history, and
    // nothing moves.
    const QRect 表格位置 = 表格.geometry();
    const QRect 热图位置 = 热图.geometry();
    ASSERT_TRUE(等到([&] { return 程序->上下文->刷新周期()->历史().size() == 51; }, 20000));
    EXPECT_EQ(表格.geometry(), 表格位置);
    EXPECT_EQ(热图.geometry(), 热图位置);
    EXPECT_TRUE(控件<QLabel>(窗口, "标签_说明")->text().contains("开奖：51期"));
    核对表格(表格, 重新统计(*程序, "红马计划", 3));
    const auto 期望 = 重新统计(*程序, 计划员表[1], 3);
    const auto& 计划表 = 程序->上下文->计划引擎()->计划表();
    for (int 行 = 0; 行 < 16; ++行) {
        const std::string& 玩法 = 计划表[static_cast<std::size_t>(行)].计划名;
        EXPECT_TRUE(热图.格文本(行, 1).startsWith(到Q文本(命中率文本(期望.at(玩法)) + "\n")))
            << 玩法;
    }
    EXPECT_EQ(结果条.结果(), 程序->上下文->计划引擎()->取计划战绩(玩法3).结果序列());

    // The picture in docs/ is taken here, where the window shows a real history.
    if (const char* 文件 = std::getenv("K3_STATISTICS_SCREENSHOT")) {
        EXPECT_TRUE(保存截图(窗口, QString::fromLocal8Bit(文件)));
    }
}

TEST_F(统计夹具, AHeatMapCellSwitchesTheMainWindowToItsPlannerAndPlay) {
    auto 程序 = 已启动程序();
    auto& 窗口 = 打开统计(*程序);
    auto& 热图 = *控件<HeatMap>(窗口, "热图_命中率");
    const int 行 = 程序->上下文->计划引擎()->查找计划("和值单双") - 1;
    ASSERT_GE(行, 0);
    const auto 计划员表 = 拆计划员列表(程序->上下文->版本().计划员列表);
    QTest::mouseClick(&热图, Qt::LeftButton, {}, 热图.格矩形(行, 2).center());

    EXPECT_EQ(程序->上下文->计划引擎()->计划员(), 计划员表[2]);
    auto* 计划员按钮 = 程序->上下文->计划员矩阵()->取按钮_文本(计划员表[2]);
    ASSERT_NE(计划员按钮, nullptr);
    EXPECT_TRUE(计划员按钮->isChecked());
    EXPECT_TRUE(程序->上下文->公式矩阵()->取按钮_文本("和值单双")->isChecked());
    EXPECT_EQ(程序->上下文->刷新周期()->计划板().已选玩法(), std::vector<std::string>{"和值单双"});
    EXPECT_NE(控件<QPlainTextEdit>(*程序->窗口, "编辑框_计划")->toPlainText().indexOf("和值单双"),
              -1);

    // The window now shows that planner and play.
    auto& 表格 = *控件<QTableWidget>(窗口, "表格_战绩");
    核对表格(表格, 重新统计(*程序, 计划员表[2], 3));
    EXPECT_EQ(程序->上下文->计划引擎()->取计划战绩("和值单双").结果序列(),
              控件<ResultStrip>(窗口, "结果条")->结果());
    ASSERT_FALSE(表格.selectedItems().isEmpty());
    EXPECT_EQ(表格.item(表格.selectedItems().front()->row(), 0)->text(), "和值单双");

    // A second click on the same cell changes nothing and switches nothing off.
    QTest::mouseClick(&热图, Qt::LeftButton, {}, 热图.格矩形(行, 2).center());
    EXPECT_TRUE(程序->上下文->公式矩阵()->取按钮_文本("和值单双")->isChecked());
    EXPECT_EQ(程序->上下文->计划引擎()->计划员(), 计划员表[2]);
}

// An archive range: every planner recomputed over the range's draws on the window's thread,
// with the dates shown; it follows a new draw, and 导出 writes the table.
TEST_F(统计夹具, AnArchiveRangeIsRecomputedOverItsDrawsAndExported) {
    auto 程序 = 已启动程序();
    const auto 档案文件 = 程序->目录 / "开奖档案.db";
    // The start-up table and the service's longer past, asked for once behind it, are stored.
    const auto 档案 = [&] {
        std::string 错误;
        return 读档案文件(档案文件.string(), -1, 错误).value_or(开奖序列{});
    };
    ASSERT_TRUE(等到([&] { return 档案().size() > 50; }, 20000));
    auto& 窗口 = static_cast<StatisticsWindow&>(打开统计(*程序));
    auto& 表格 = *控件<QTableWidget>(窗口, "表格_战绩");
    auto& 热图 = *控件<HeatMap>(窗口, "热图_命中率");
    auto& 范围 = *控件<QComboBox>(窗口, "组合框_范围");
    EXPECT_EQ(范围.currentText(), "最近50期");

    // The figures must be those of the range's first N draws in the archive, N as the window
    // says: draws that came since are newer.
    const auto 核对区间 = [&] {
        const QString 说明 = 控件<QLabel>(窗口, "标签_范围")->text();
        const qsizetype 共 = 说明.indexOf("共");
        ASSERT_GE(共, 0) << 说明.toStdString();
        const auto 期数 = static_cast<std::size_t>(说明.mid(共 + 1).chopped(1).toInt());
        auto 开奖 = 档案();
        ASSERT_GE(开奖.size(), 期数);
        开奖.resize(期数);
        EXPECT_TRUE(说明.startsWith(到Q文本(开奖.front().开奖时间.substr(0, 16))))
            << 说明.toStdString();
        const 类_玩法模式表 模式表;
        类_计划引擎 引擎(模式表);
        载入计划(程序->上下文->版本().默认计划, 程序->上下文->版本().玩法列表, 引擎);
        引擎.选择计划员(程序->上下文->计划引擎()->计划员());
        for (const auto& 记录 : 开奖) {
            引擎.录入开奖(记录.期号, 记录.开奖号, 记录.序号);
        }
        std::map<std::string, 类_计划战绩> 期望;
        for (const auto& 计划 : 引擎.计划表()) {
            期望[计划.计划名] = 计划.战绩;
        }
        核对表格(表格, 期望);
        EXPECT_TRUE(热图.格文本(0, 0).endsWith(
            QString::number(期望.at(程序->上下文->计划引擎()->计划表().front().计划名).周期()) +
            "周期"));
    };
    const auto 选范围 = [&](const QString& 名) {
        const int 之前 = 窗口.已显示次数();
        范围.setCurrentText(名);
        return 等到([&] { return 窗口.已显示次数() > 之前; }, 20000);
    };
    ASSERT_TRUE(选范围("全部档案"));
    核对区间();
    EXPECT_GT(表格.item(0, 1)->text().toInt(), 20); // more cycles than 50 draws give

    // A new draw: recomputed again, one draw more.
    const int 之前 = 窗口.已显示次数();
    const std::size_t 所持 = 程序->上下文->刷新周期()->历史().size();
    ASSERT_TRUE(等到([&] { return 程序->上下文->刷新周期()->历史().size() > 所持; }, 20000));
    ASSERT_TRUE(等到([&] { return 窗口.已显示次数() > 之前; }, 20000));
    核对区间();

    // Back to the program's own draws.
    范围.setCurrentText("最近50期");
    EXPECT_TRUE(控件<QLabel>(窗口, "标签_说明")
                    ->text()
                    .contains(QString("开奖：%1期").arg(程序->上下文->刷新周期()->历史().size())));

    // 导出: the table as shown, header first, behind a byte-order mark.
    QTest::mouseClick(控件<QPushButton>(窗口, "按钮_导出"), Qt::LeftButton);
    auto* 对话框 = 控件<QFileDialog>(窗口, "导出对话框");
    ASSERT_NE(对话框, nullptr);
    const auto 路径 = 程序->目录 / "统计导出.csv";
    对话框->selectFile(QString::fromStdString(路径.string()));
    static_cast<QDialog*>(对话框)->accept();
    ASSERT_TRUE(
        等到([&] { return 控件<QLabel>(窗口, "标签_导出")->text().startsWith("已导出"); }, 5000));
    std::ifstream 文件(路径, std::ios::binary);
    const std::string 内容((std::istreambuf_iterator<char>(文件)),
                           std::istreambuf_iterator<char>());
    const auto 行 = 分割文本(内容, "\r\n");
    ASSERT_EQ(行.size(), 17u) << 内容;
    EXPECT_EQ(行[0], "\xEF\xBB\xBF玩法,周期,中,挂,命中率,期望命中率,当前连挂,最大连挂,最大连中");
    std::string 首行;
    for (int 列 = 0; 列 < 表格.columnCount(); ++列) {
        首行 += (列 ? "," : "") + 表格.item(0, 列)->text().toStdString();
    }
    EXPECT_EQ(行[1], 首行);
}

// The heat map's colour reads a hit rate against chance: white at chance, green above, red below,
// grey where nothing closed.
TEST(热图颜色, ShowsChanceAsWhiteAndTheSignOfTheDifferenceAsItsHue) {
    EXPECT_EQ(HeatMap::格颜色(0.0).hsvSaturation(), 0);
    EXPECT_GT(HeatMap::格颜色(0.1).green(), HeatMap::格颜色(0.1).red());
    EXPECT_GT(HeatMap::格颜色(-0.1).red(), HeatMap::格颜色(-0.1).green());
    EXPECT_GT(HeatMap::格颜色(0.2).hsvSaturation(), HeatMap::格颜色(0.1).hsvSaturation());
    EXPECT_EQ(HeatMap::格颜色(0.4), HeatMap::格颜色(0.25));
    const QColor 无 = HeatMap::格颜色(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(无.hsvSaturation(), 0);
    EXPECT_LT(无.value(), HeatMap::格颜色(0.0).value());
}

} // namespace
