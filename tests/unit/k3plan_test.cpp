// Tests of the k3plan command line: output to the byte, options and the answers to bad input.
#include "archive/draw_archive.h"
#include "records/records.h"
#include "text/split.h"
#include "tools/k3plan/history_file.h"
#include "tools/k3plan/messages.h"
#include "tools/k3plan/plan_run.h"
#include "tools/k3plan/trend_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

using namespace k3;
namespace fs = std::filesystem;

namespace {

struct 运行结果 {
    int 退出码 = -1;
    std::string 输出, 错误;
};

std::string 读(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class K3plan : public ::testing::Test {
protected:
    void SetUp() override {
        目录 = fs::temp_directory_path() / ("k3plan_test_" + std::to_string(::getpid()));
        fs::create_directories(目录);
    }
    void TearDown() override { fs::remove_all(目录); }

    fs::path 写(const std::string& 名, const std::string& 内容) {
        const fs::path p = 目录 / 名;
        std::ofstream(p, std::ios::binary) << 内容;
        return p;
    }

    // Runs the tool with arguments quoted for the shell by the test itself, in the locale `区域`.
    运行结果 运行(const std::string& 参数, const std::string& 区域 = "zh_CN.UTF-8") {
        const std::string 命令 = "env -u LC_ALL -u LC_MESSAGES LANG=" + 区域 + " '" + K3PLAN_PATH +
                                 "' " + 参数 + " >'" + (目录 / "out").string() + "' 2>'" +
                                 (目录 / "err").string() + "'";
        const int 状态 = std::system(命令.c_str());
        return {WIFEXITED(状态) ? WEXITSTATUS(状态) : -1, 读(目录 / "out"), 读(目录 / "err")};
    }

    fs::path 目录;
};

const std::string 三行 = "20261214|+|003|+|2026-12-14 09:00:00|+|1,4,5|+|103\r\n"
                         "20261214|+|002|+|2026-12-14 08:50:00|+|2,4,6|+|102\r\n"
                         "20261214|+|001|+|2026-12-14 08:40:00|+|1,1,3|+|101\r\n";

} // namespace

TEST_F(K3plan, PrintsThePlanBoxTextOfAllSixteenPlaysByDefault) {
    const auto 结果 = 运行("--history '" + 写("h.txt", 三行).string() + "'");
    ASSERT_EQ(结果.退出码, 0) << 结果.错误;
    EXPECT_EQ(结果.错误, "");
    const 版本信息 v = 本版版本信息();
    计划运行参数 参数{"红马计划", 3, 分割文本(替换文本(v.玩法列表, "\r\n", " "), " ")};
    EXPECT_EQ(结果.输出, 运行计划(v, 读开奖表(三行).历史, 参数));
    EXPECT_TRUE(结果.输出.starts_with("001-003期 红马计划和值大小【")) << 结果.输出;
    EXPECT_EQ(std::count(结果.输出.begin(), 结果.输出.end(), '\n') -
                  std::count(结果.输出.begin(), 结果.输出.end(), '\r'),
              0);
}

TEST_F(K3plan, HonoursPlannerPeriodsAndPlaysAndAcceptsBareLineFeeds) {
    const std::string 文件 = 写("h.txt", 三行).string();
    const std::string 无回车 = 写("lf.txt", 替换文本(三行, "\r\n", "\n")).string();
    const auto 结果 =
        运行("--history '" + 文件 +
             "' --planner 九天计划 --periods 1 --play 二不同号 --play 独胆定1码 --play 和值大小");
    ASSERT_EQ(结果.退出码, 0) << 结果.错误;
    计划运行参数 参数{"九天计划", 1, {"二不同号", "独胆定1码", "和值大小"}};
    const std::string 期望 = 运行计划(本版版本信息(), 读开奖表(三行).历史, 参数);
    EXPECT_EQ(结果.输出, 期望);
    EXPECT_NE(期望.find("\r\n\r\n004期 九天计划和值大小【"), std::string::npos);
    EXPECT_EQ(
        运行("--history '" + 无回车 +
             "' --planner 九天计划 --periods 1 --play 二不同号 --play 独胆定1码 --play 和值大小")
            .输出,
        期望);
}

TEST_F(K3plan, StatsCountEveryClosedCycleOfEachPlayInPlanTextOrder) {
    // 九天计划 with one period over the three draws: 二不同号 misses with "→无" and then hits
    // twice; 和值大小 hits, then misses twice, so the clearing rule empties its plan text down
    // to the open cycle while its record keeps all three.
    const std::string 文件 = 写("h.txt", 三行).string();
    const auto 结果 = 运行("--history '" + 文件 +
                           "' --stats --planner 九天计划 --periods 1 --play 二不同号 --play "
                           "独胆定1码 --play 和值大小");
    ASSERT_EQ(结果.退出码, 0) << 结果.错误;
    EXPECT_EQ(结果.输出, "玩法\t周期\t中\t挂\t命中率\t当前连挂\t最大连挂\t最大连中\r\n"
                         "二不同号\t3\t2\t1\t66.7%\t0\t1\t2\r\n"
                         "独胆定1码\t3\t2\t1\t66.7%\t0\t1\t1\r\n"
                         "和值大小\t3\t1\t2\t33.3%\t2\t2\t1\r\n");
    const auto 文本 =
        运行("--history '" + 文件 + "' --planner 九天计划 --periods 1 --play 和值大小");
    EXPECT_EQ(文本.输出.find("→"), std::string::npos) << 文本.输出;

    // Without --play: every play of the edition, in catalogue order; an empty history closes
    // no cycle.
    const auto 空 = 运行("--stats --history '" + 写("empty.txt", "").string() + "'");
    ASSERT_EQ(空.退出码, 0) << 空.错误;
    const 版本信息 v = 本版版本信息();
    std::string 期望 = "玩法\t周期\t中\t挂\t命中率\t当前连挂\t最大连挂\t最大连中\r\n";
    for (const auto& 玩法 : 分割文本(替换文本(v.玩法列表, "\r\n", " "), " ")) {
        期望 += 玩法 + "\t0\t0\t0\t-\t0\t0\t0\r\n";
    }
    EXPECT_EQ(空.输出, 期望);
}

TEST_F(K3plan, AnswersBadInputOnStderrWithNothingOnStdout) {
    struct 例 {
        std::string 参数;
        int 退出码;
        std::string 错误片段;
    };
    const std::string 好 = 写("good.txt", 三行).string();
    const std::string 坏 =
        写("bad.txt", "a|+|001|+|t|+|1,2,3|+|5\r\na|+|002|+|t|+|1,2,3\r\n").string();
    const std::string 空行 =
        写("blank.txt", "a|+|001|+|t|+|1,2,3|+|5\r\n\r\na|+|002|+|t|+|1,2,3|+|6\r\n").string();
    const 例 例表[] = {
        {"--history '" + 坏 + "'", 2, "第 2 行"},
        {"--history '" + 空行 + "'", 2, "第 2 行"},
        {"--history '" + (目录 / "missing").string() + "'", 1, "读不了开奖历史文件"},
        {"--history '" + 目录.string() + "'", 1, "读不了开奖历史文件"},
        {"--history '" + 好 + "' --periods 0", 2, "用法："},
        {"--history '" + 好 + "' --periods 2x", 2, "用法："},
        {"--history '" + 好 + "' --periods -1", 2, "用法："},
        {"--history '" + 好 + "' --periods", 2, "用法："},
        {"--history '" + 好 + "' --verbose", 2, "k3plan: 未知的选项“--verbose”\n\n用法："},
        // Names outside the catalogue are named, with the valid ones.
        {"--history '" + 好 + "' --planner 自选", 2,
         "没有计划员“自选”；计划员有：红马计划 超神计划"},
        {"--history '" + 好 + "' --planner 红马", 2, "发财计划 财神计划 九天计划\n"},
        {"--history '" + 好 + "' --play 和值大小 --play 没有", 2,
         "没有玩法“没有”；玩法有：和值大小 和值单双"},
        {"--history '" + 好 + "' --play ''", 2, "三不同号通选 二不同号 二同号复选\n"},
        {"--history '" + 好 + "' --play '个位定2码 '", 2, "没有玩法“个位定2码 ”"},
        {"--stats --history '" + 好 + "' --play 没有", 2, "没有玩法“没有”"},
        {"--stats --history '" + 坏 + "'", 2, "第 2 行"},
        {"--trend --history '" + 坏 + "'", 2, "第 2 行"},
        {"--omission --last 3 --history '" + 坏 + "'", 2, "第 2 行"},
        {"--trend --history '" + 好 + "' --last -1", 2, "用法："},
        {"--trend --history '" + 好 + "' --last", 2, "用法："},
        {"--trend --omission --history '" + 好 + "'", 2, "只能用一个"},
        {"--stats --trend --history '" + 好 + "'", 2, "只能用一个"},
        {"--csv --history '" + 好 + "'", 2, "--csv 须与"},
        {"", 2, "用法："},
    };
    for (const auto& e : 例表) {
        const auto 结果 = 运行(e.参数);
        EXPECT_EQ(结果.退出码, e.退出码) << e.参数;
        EXPECT_EQ(结果.输出, "") << e.参数;
        EXPECT_NE(结果.错误.find(e.错误片段), std::string::npos) << e.参数 << "\n" << 结果.错误;
    }
    const auto 帮助 = 运行("--help");
    EXPECT_EQ(帮助.退出码, 0);
    EXPECT_NE(帮助.输出.find("--periods N"), std::string::npos);
    for (const char* 选项 :
         {"--stats", "--trend", "--omission", "--last N", "--csv", "--archive"}) {
        EXPECT_NE(帮助.输出.find(选项), std::string::npos) << 选项;
    }
    const 版本信息 v = 本版版本信息();
    for (const auto& 名 : 分割文本(v.计划员列表 + " " + 替换文本(v.玩法列表, "\r\n", " "), " ")) {
        EXPECT_NE(帮助.输出.find(名), std::string::npos) << 名;
    }
}

TEST_F(K3plan, AnArchiveGivesWhatTheSameDrawsGiveAsAHistoryFile) {
    std::vector<开奖记录> 开奖;
    for (const std::string& 行 : 分割文本(读(K3_SAMPLE_HISTORY), "\r\n")) {
        const auto 字段 = 分割文本(行, "|+|");
        ASSERT_EQ(字段.size(), 5u) << 行;
        开奖.push_back({字段[0], 字段[1], 字段[2], 字段[3], std::stoi(字段[4])});
    }
    const std::string 档案 = (目录 / "开奖档案.db").string();
    {
        类_开奖档案 写入;
        ASSERT_TRUE(写入.打开(档案, 0).可用);
        std::string 消息;
        ASSERT_EQ(写入.存入(开奖, 0, 消息), static_cast<int>(开奖.size()));
    }
    for (const std::string 选项 : {"", "--stats", "--trend --csv", "--omission --last 7",
                                   "--last 20 --planner 超神计划 --periods 2"}) {
        const auto 从文件 = 运行(选项 + " --history '" + K3_SAMPLE_HISTORY + "'");
        const auto 从档案 = 运行(选项 + " --archive '" + 档案 + "'");
        ASSERT_EQ(从文件.退出码, 0) << 选项 << 从文件.错误;
        EXPECT_EQ(从档案.退出码, 0) << 选项 << 从档案.错误;
        EXPECT_EQ(从档案.输出, 从文件.输出) << 选项;
    }

    struct 例 {
        std::string 参数;
        int 退出码;
        std::string 错误片段;
    };
    const 例 例表[] = {
        {"--archive '" + (目录 / "missing.db").string() + "'", 1, "读不了开奖档案"},
        {"--archive '" + 写("not.db", std::string(4096, 'x')).string() + "'", 1, "读不了开奖档案"},
        {"--archive '" + 档案 + "' --history '" + 档案 + "'", 2, "只能用一个"},
        {"--archive '" + 档案 + "' --service", 2, "只能用一个"},
        {"--archive", 2, "用法："},
    };
    for (const auto& e : 例表) {
        const auto 结果 = 运行(e.参数);
        EXPECT_EQ(结果.退出码, e.退出码) << e.参数;
        EXPECT_EQ(结果.输出, "") << e.参数;
        EXPECT_NE(结果.错误.find(e.错误片段), std::string::npos) << e.参数 << "\n" << 结果.错误;
    }
}

TEST_F(K3plan, SurvivesAHistoryFileCutShortAndRewrittenWhileItReads) {
    std::string 长历史;
    for (int i = 4000; i > 0; --i) {
        长历史 += "20261214|+|" + std::to_string(i) + "|+|t|+|" + std::to_string(i % 6 + 1) +
                  ",2,3|+|" + std::to_string(i) + "\r\n";
    }
    const fs::path 文件 = 写("changing.txt", 长历史);
    // Cut to nothing and written again in place, as an editor or a log rotation would.
    std::atomic<bool> 停{false};
    std::thread 改写([&] {
        while (!停) {
            fs::resize_file(文件, 0);
            std::ofstream(文件, std::ios::binary | std::ios::in | std::ios::out) << 长历史;
        }
    });
    for (int 次 = 0; 次 < 20; ++次) {
        const auto 结果 = 运行("--history '" + 文件.string() + "' --play 和值大小");
        // Whatever it read, it ends by an exit status of its own, never by a signal.
        EXPECT_TRUE(结果.退出码 == 0 || 结果.退出码 == 2) << 结果.退出码 << " " << 结果.错误;
    }
    停 = true;
    改写.join();
}

TEST_F(K3plan, TrendAndOmissionCoverTheSampleHistoryOldestFirst) {
    const std::string 样本 = std::string("'") + K3_SAMPLE_HISTORY + "'";
    const auto 走势 = 运行("--history " + 样本 + " --trend");
    ASSERT_EQ(走势.退出码, 0) << 走势.错误;
    const auto 行 = 分割文本(走势.输出, "\r\n");
    ASSERT_EQ(行.size(), 51u);
    EXPECT_EQ(
        行[0],
        "期号\t开奖号\t和值\t大小\t单双\t形态\t跨度\t号码1\t号码2\t号码3\t号码4\t号码5\t号码6");
    EXPECT_EQ(行[1], "20261213-073\t5,4,3\t12\t大\t双\t三连号\t2\t1\t1\t=1\t=1\t=1\t1");
    EXPECT_EQ(行[50], "20261214-040\t2,3,1\t6\t小\t双\t三连号\t2\t=1\t=1\t=1\t7\t2\t3");
    EXPECT_EQ(std::count(走势.输出.begin(), 走势.输出.end(), '\n'),
              std::count(走势.输出.begin(), 走势.输出.end(), '\r'));

    // --last takes the newest draws, and the same draws give the same figures from any source.
    const auto 末十 = 运行("--history " + 样本 + " --trend --last 10");
    ASSERT_EQ(末十.退出码, 0) << 末十.错误;
    const auto 末十行 = 分割文本(末十.输出, "\r\n");
    ASSERT_EQ(末十行.size(), 11u);
    EXPECT_TRUE(末十行[1].starts_with("20261214-031\t")) << 末十行[1];
    const auto 遗漏 = 运行("--history " + 样本 + " --omission --last 10");
    ASSERT_EQ(遗漏.退出码, 0) << 遗漏.错误;
    const 版本信息 v = 本版版本信息();
    const std::string 内容 = 读(K3_SAMPLE_HISTORY);
    auto 表 = 读开奖表(内容);
    表.历史.resize(10);
    EXPECT_EQ(遗漏.输出, 运行走势(旧者在前(表.历史), true, 表格格式::制表, -1));
    EXPECT_EQ(分割文本(遗漏.输出, "\r\n").size(), 37u);

    // CSV: the same table behind a byte-order mark; the hit cells stay text.
    const auto csv = 运行("--history " + 样本 + " --trend --csv --last 1");
    ASSERT_EQ(csv.退出码, 0) << csv.错误;
    EXPECT_EQ(csv.输出,
              "\xEF\xBB\xBF期号,开奖号,和值,大小,单双,形态,跨度,号码1,号码2,号码3,号码4,号码5,"
              "号码6\r\n20261214-040,\"2,3,1\",6,小,双,三连号,2,\"'=1\",\"'=1\",\"'=1\",1,1,1\r\n");
    const auto 统计 = 运行("--history " + 样本 + " --stats --csv --play 和值大小 --last 20");
    ASSERT_EQ(统计.退出码, 0) << 统计.错误;
    EXPECT_TRUE(
        统计.输出.starts_with("\xEF\xBB\xBF玩法,周期,中,挂,命中率,当前连挂,最大连挂,最大连中\r\n"
                              "和值大小,"))
        << 统计.输出;
}

TEST_F(K3plan, TrendCountsOnlyDrawsOfThreeNumbersFromOneToSix) {
    const std::string 文件 =
        写("odd.txt", "p|+|004|+|t|+|1,2,7|+|4\r\np|+|003|+|t|+|1,2|+|3\r\n"
                      "p|+|002|+|t|+|6,6,6|+|0\r\np|+|001|+|t|+|10,1,2|+|1\r\n")
            .string();
    const auto 结果 = 运行("--history '" + 文件 + "' --trend");
    ASSERT_EQ(结果.退出码, 0) << 结果.错误;
    EXPECT_EQ(分割文本(结果.输出, "\r\n").size(), 2u) << 结果.输出;
    EXPECT_NE(结果.输出.find("\r\np-002\t6,6,6\t18\t大\t双\t三同号\t0\t1\t1\t1\t1\t1\t=3\r\n"),
              std::string::npos)
        << 结果.输出;
    const auto 空 = 运行("--history '" + 写("empty.txt", "").string() + "' --omission");
    ASSERT_EQ(空.退出码, 0) << 空.错误;
    EXPECT_NE(空.输出.find("\r\n号码1\t0\t0\t0\t0\t0\r\n"), std::string::npos) << 空.输出;
}

// English only where the locale that decides messages asks for it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty.
TEST(取提示语言, FollowsTheFirstLocaleVariableSet) {
    struct 例 {
        const char *全部, *消息, *语言;
        提示语言 预期;
    };
    const 例 例表[] = {
        {nullptr, nullptr, nullptr, 提示语言::中文},
        {nullptr, nullptr, "C", 提示语言::中文},
        {nullptr, nullptr, "zh_CN.UTF-8", 提示语言::中文},
        {nullptr, nullptr, "en_GB.UTF-8", 提示语言::英文},
        {nullptr, nullptr, "en", 提示语言::英文},
        {nullptr, nullptr, "eo.UTF-8", 提示语言::中文},
        {"zh_CN.UTF-8", nullptr, "en_US.UTF-8", 提示语言::中文},
        {"", "en_US.UTF-8", "zh_CN.UTF-8", 提示语言::英文},
        {"", "", "en_US@euro", 提示语言::英文},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(取提示语言(e.全部, e.消息, e.语言), e.预期)
            << (e.全部 ? e.全部 : "-") << " " << (e.消息 ? e.消息 : "-") << " "
            << (e.语言 ? e.语言 : "-");
    }
}

TEST_F(K3plan, SpeaksEnglishWhereTheLocaleAsksForIt) {
    const std::string 好 = 写("good.txt", 三行).string();
    const auto 帮助 = 运行("--help", "en_US.UTF-8");
    EXPECT_EQ(帮助.退出码, 0);
    EXPECT_EQ(帮助.输出.rfind("Usage: k3plan --history FILE", 0), 0u) << 帮助.输出;
    const auto 错 = 运行("--history '" + 好 + "' --play 没有", "en_US.UTF-8");
    EXPECT_EQ(错.退出码, 2);
    EXPECT_NE(错.错误.find("unknown play '没有'; the plays are: 和值大小 和值单双"),
              std::string::npos)
        << 错.错误;
    // The plan texts themselves are the same in either language.
    EXPECT_EQ(运行("--history '" + 好 + "'", "en_US.UTF-8").输出,
              运行("--history '" + 好 + "'").输出);
}

TEST(读开奖表, ReadsFieldsAndSkipsNothingButAFinalEmptyLine) {
    const auto 结果 = 读开奖表("p|+|001|+|t|+|1,2|+|0\r\np|+||+||+||+| 12x\n");
    ASSERT_TRUE(结果.成功);
    ASSERT_EQ(结果.历史.size(), 2u);
    EXPECT_EQ(结果.历史[0].开奖号, "1,2");
    EXPECT_EQ(结果.历史[1].期号, "");
    EXPECT_EQ(结果.历史[1].序号, 12);
    EXPECT_TRUE(读开奖表("").成功);
    EXPECT_EQ(读开奖表("a|+|b|+|c|+|d|+|\r\n").错误行, 1); // a final separator gives no empty field
    // A separator is looked for after the one before it ends.
    const auto 重叠 = 读开奖表("a|+|+|b|+|c|+|d|+|5");
    ASSERT_TRUE(重叠.成功);
    EXPECT_EQ(重叠.历史[0].期号, "+|b");
    EXPECT_EQ(重叠.历史[0].开奖号, "d");
}

// Reading a file in place from its last line must give what reading its list of draws gives:
// the same plans and records, and the same first wrong line.
TEST(运行历史文件, MatchesTheListOfDrawsLineForLine) {
    const 版本信息 v = 本版版本信息();
    const std::string 好 = "p|+|003|+|t|+|1,2,3|+|3\r\np|+|002|+|t|+|4,5,6|+|2\r\n"
                           "p|+|001|+|t|+|1,1,6|+|1\r\n";
    const std::string 内容表[] = {
        "",
        "\n",
        "\n\n",
        好,
        替换文本(好, "\r\n", "\n"),
        好.substr(0, 好.size() - 2),            // no final line break
        "p|+|002|+|t|+|4,5,6|+|2\r\n\r\n" + 好, // an empty line
        "a|+|b|+|c|+|d|+|\r\n" + 好 + "x\r\n",  // two wrong lines: the first counts
        好 + "p|+|004|+|t|+|1,2|+|0\r\np|+||+||+||+| 12x\n",
    };
    for (const bool 统计 : {false, true}) {
        const 计划运行参数 参数{"蓝爵计划", 2, {"和值大小", "个位定3码", "二不同号"}};
        for (const std::string& 内容 : 内容表) {
            const auto 列表 = 读开奖表(内容);
            const auto 结果 = 运行历史文件(v, 内容, 参数, 统计);
            EXPECT_EQ(结果.错误行, 列表.错误行) << 内容;
            const std::string 期望 = !列表.成功 ? ""
                                     : 统计     ? 运行统计(v, 列表.历史, 参数)
                                                : 运行计划(v, 列表.历史, 参数);
            EXPECT_EQ(结果.文本, 期望) << 内容;
        }
    }
}
