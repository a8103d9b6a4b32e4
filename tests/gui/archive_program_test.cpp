// The program's draw archive, a real SQLite file, filled by the real program from k3-draw-service
// on loopback: across a start, draws arriving alone, a gap and a restart it holds every draw the
// service made, once; a damaged file is set aside with one message and start-up goes on.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/archive_hookup.h"
#include "platform/ini_file.h"
#include "platform/path_text.h"
#include "service/draw_history.h"
#include "service/draw_service.h"
#include "service/settings.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"
#include "text/numbers.h"

using namespace k3;
using namespace k3::gui;

namespace {

// The archive's rows, issue to numbers, read as a user's SQLite tool reads them; none before the
// archive's thread has made the file and its table.
std::map<std::string, std::string> 档案内容(const std::filesystem::path& 文件) {
    std::map<std::string, std::string> 表;
    sqlite3* 库 = nullptr;
    sqlite3_stmt* 句 = nullptr;
    if (sqlite3_open_v2(文件.string().c_str(), &库, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(库, "SELECT 期号前缀 || 期号, 开奖号 FROM 开奖", -1, &句, nullptr) ==
            SQLITE_OK) {
        while (sqlite3_step(句) == SQLITE_ROW) {
            表[reinterpret_cast<const char*>(sqlite3_column_text(句, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(句, 1));
        }
    }
    sqlite3_finalize(句);
    sqlite3_close(库);
    return 表;
}

std::size_t 行数(const std::filesystem::path& 文件) {
    sqlite3* 库 = nullptr;
    sqlite3_stmt* 句 = nullptr;
    std::size_t 数 = 0;
    if (sqlite3_open_v2(文件.string().c_str(), &库, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(库, "SELECT count(*) FROM 开奖", -1, &句, nullptr) == SQLITE_OK &&
        sqlite3_step(句) == SQLITE_ROW) {
        数 = static_cast<std::size_t>(sqlite3_column_int64(句, 0));
    }
    sqlite3_finalize(句);
    sqlite3_close(库);
    return 数;
}

class 档案夹具 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() { 启动服务({"--interval", "4"}); }

    static std::unique_ptr<程序实例> 新程序() {
        return std::make_unique<程序实例>(服务->主地址(), 服务->备用地址());
    }

    // Runs the event loop until every draw handed to the archive so far is in the file.
    static bool 等存完(程序实例& 程序) {
        bool 完 = false;
        QObject 守;
        程序.上下文->档案()->等存完(&守, [&] { 完 = true; });
        return 等到([&] { return 完; }, 30000);
    }

    // Every draw the service has made, issue to numbers, through a client of its own.
    static std::map<std::string, std::string> 服务的开奖() {
        std::string 错误;
        服务设置 设置;
        EXPECT_TRUE(读服务设置(设置, 错误)) << 错误;
        const auto 平台 = 新建系统HTTP平台();
        类_开奖服务 客户(std::make_shared<JSON设施>(), *平台, 设置);
        std::map<std::string, std::string> 表;
        开奖历史 历史;
        if (!按设置连接(客户, 设置, 到整数(本版版本信息().软件编号)) ||
            !取服务开奖历史(客户, 100000, 历史)) {
            ADD_FAILURE() << 客户.取错误();
            return 表;
        }
        for (const auto& 记录 : 历史) {
            if (!记录.期号.empty()) {
                表[记录.期号前缀 + 记录.期号] = 记录.开奖号;
            }
        }
        return 表;
    }

    // Until the program holds the service's newest draw.
    static bool 等到最新(程序实例& 程序) {
        return 等到(
            [&] {
                const auto 真实 = 服务的开奖();
                const auto& 历史 = 程序.上下文->刷新周期()->历史();
                return !真实.empty() && !历史.empty() &&
                       真实.rbegin()->first == 历史.front().期号前缀 + 历史.front().期号;
            },
            20000);
    }
};

} // namespace

TEST_F(档案夹具, HoldsEveryDrawTheServiceMadeOnceAcrossAStartAGapAndARestart) {
    const auto 留底 = std::filesystem::temp_directory_path() /
                      ("k3_archive_between_runs_" + std::to_string(::getpid()) + ".db");
    {
        auto 程序 = 新程序();
        ASSERT_TRUE(程序->创建());
        ASSERT_TRUE(程序->首次激活());
        const auto 文件 = 程序->目录 / "开奖档案.db";
        // The start-up table, then the service's longer past asked for once behind it.
        ASSERT_TRUE(等到([&] { return 档案内容(文件).size() > 50; }, 20000));

        // A draw taken alone.
        const std::size_t 之前 = 程序->上下文->刷新周期()->历史().size();
        ASSERT_TRUE(等到([&] { return 程序->上下文->刷新周期()->历史().size() > 之前; }, 20000));

        // A gap: the newest-draw calls fail across two draws, so the draw after them comes with
        // the table fetched again.
        const long 取表次数 = 服务->次数("select_draw");
        ASSERT_TRUE(服务->控制("/fault", "status-500:newestdraw"));
        等到([] { return false; }, 9000);
        ASSERT_TRUE(服务->控制("/reset"));
        ASSERT_TRUE(等到([&] { return 服务->次数("select_draw") > 取表次数; }, 20000));
        ASSERT_TRUE(等到最新(*程序));
        ASSERT_TRUE(等存完(*程序));
        // The service goes on drawing while the test reads it: the file and the service agree once
        // the program has taken in the newest draw and stored it.
        EXPECT_TRUE(等到(
            [&] {
                const auto 真实 = 服务的开奖();
                return 档案内容(文件) == 真实 && 行数(文件) == 真实.size();
            },
            20000))
            << 行数(文件) << " rows in the file, " << 服务的开奖().size() << " draws made";
        EXPECT_TRUE(程序->消息框->记录.empty()) << 程序->消息框->记录.front().文本;
        // The archive closes first, as at the program's end; the file outlives the test's folder.
        程序->上下文->关闭档案();
        std::filesystem::copy_file(文件, 留底, std::filesystem::copy_options::overwrite_existing);
    }
    // The next run, some draws later, starts from that file.
    等到([] { return false; }, 5000);
    auto 程序 = 新程序();
    const auto 文件 = 程序->目录 / "开奖档案.db";
    std::filesystem::copy_file(留底, 文件);
    std::filesystem::remove(留底);
    ASSERT_TRUE(程序->创建());
    ASSERT_TRUE(程序->首次激活());
    ASSERT_TRUE(等到最新(*程序));
    ASSERT_TRUE(等到([&] { return 档案内容(文件).size() == 服务的开奖().size(); }, 20000));
    ASSERT_TRUE(等存完(*程序));
    const auto 真实 = 服务的开奖();
    EXPECT_EQ(档案内容(文件), 真实);
    EXPECT_EQ(行数(文件), 真实.size());
    EXPECT_TRUE(程序->消息框->记录.empty()) << 程序->消息框->记录.front().文本;

    // What the windows read, through the archive's thread: every draw oldest first, and a range
    // whose end is left out.
    QObject 守;
    std::optional<开奖序列> 全部, 区间;
    程序->上下文->档案()->读取最新(&守, -1, [&](开奖序列 序列) { 全部 = std::move(序列); });
    ASSERT_TRUE(等到([&] { return 全部.has_value(); }, 10000));
    ASSERT_EQ(全部->size(), 真实.size());
    for (std::size_t i = 1; i < 全部->size(); ++i) {
        EXPECT_LT((*全部)[i - 1].开奖时间, (*全部)[i].开奖时间) << i;
    }
    程序->上下文->档案()->按时间读取(&守, 全部->front().开奖时间, 全部->back().开奖时间,
                                     [&](开奖序列 序列) { 区间 = std::move(序列); });
    ASSERT_TRUE(等到([&] { return 区间.has_value(); }, 10000));
    EXPECT_EQ(*区间, 开奖序列(全部->begin(), 全部->end() - 1));
}

TEST_F(档案夹具, ADamagedArchiveIsSetAsideWithOneMessageAndStartUpGoesOn) {
    auto 程序 = 新程序();
    const auto 文件 = 程序->目录 / "开奖档案.db";
    std::ofstream(文件, std::ios::binary) << std::string(8192, '\x5a');
    ASSERT_TRUE(程序->创建());
    ASSERT_TRUE(程序->首次激活());
    EXPECT_EQ(程序->上下文->刷新周期()->历史().size(), 50u);
    ASSERT_TRUE(等到([&] { return 档案内容(文件).size() > 50; }, 20000));
    ASSERT_EQ(程序->消息框->记录.size(), 1u);
    EXPECT_NE(程序->消息框->记录[0].文本.find("已损坏或被占用"), std::string::npos)
        << 程序->消息框->记录[0].文本;
    int 留存 = 0;
    for (const auto& 项 : std::filesystem::directory_iterator(程序->目录)) {
        const std::string 名 = 项.path().filename().string();
        if (名.rfind("开奖档案.损坏-", 0) == 0 && 项.path().extension() == ".db") {
            ++留存;
            EXPECT_EQ(std::filesystem::file_size(项.path()), 8192u);
        }
    }
    EXPECT_EQ(留存, 1);
}

TEST_F(档案夹具, TheLongerPastIsNotAskedForWhenTheSettingIsZero) {
    auto 程序 = 新程序();
    ASSERT_TRUE(类_INI文件().写文本(路径文本(程序->目录 / 文本路径("配置.ini")),
                                    本版版本信息().软件名称, "档案补取期数", "0"));
    const long 取表次数 = 服务->次数("select_draw");
    ASSERT_TRUE(程序->创建());
    ASSERT_TRUE(程序->首次激活());
    const auto 文件 = 程序->目录 / "开奖档案.db";
    ASSERT_TRUE(等到([&] { return 档案内容(文件).size() == 50; }, 20000));
    // Time enough for a request that should not come.
    等到([] { return false; }, 1000);
    ASSERT_TRUE(等存完(*程序));
    EXPECT_EQ(服务->次数("select_draw"), 取表次数 + 1);
    EXPECT_EQ(行数(文件), 50u);
}
