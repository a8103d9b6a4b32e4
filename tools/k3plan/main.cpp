// k3plan: prints the plan box text for a draw history, as the program shows it after a
// recomputation.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/win32/command_line.h"
#endif

#include "records/records.h"
#include "text/split.h"
#include "tools/k3plan/file_contents.h"
#include "tools/k3plan/history_file.h"
#include "tools/k3plan/plan_run.h"
#include "tools/k3plan/service_history.h"
#include "tools/k3plan/trend_run.h"

namespace {

constexpr std::string_view 用法 =
    R"(Usage: k3plan --history FILE [--last N] [--stats [--csv]] [--planner NAME] [--periods N]
              [--play NAME]...
       k3plan --history FILE [--last N] (--trend | --omission) [--csv]
       k3plan --service ... (with the same options)

Prints, in UTF-8, the text the program's plan box shows after recomputing every plan over a
draw history; or the history's trend table or omission figures.

  --history FILE  the draw history: one draw per line, newest first, lines separated by CR LF
                  (a bare LF is accepted; an empty last line is ignored), fields separated by
                  "|+|" in the order: issue prefix, issue, draw time, numbers ("2,4,6"), serial.
                  Draws whose numbers are not three, or whose serial is 0, are skipped.
  --service       instead of --history: fetch the last 50 draws from the draw-data service, as
                  the program does at start, with the program's settings (k3-service.conf
                  beside this program; K3_INIT_URL, K3_INIT_FALLBACK_URL, K3_TRANSPORT_KEY and
                  K3_REPLY_FACTOR override it): the primary address first, then the fallback.
  --planner NAME  the planner whose seeds are used, one of the edition's eight: 红马计划 (the
                  default), 超神计划, 蓝爵计划, 神龙计划, 必中计划, 发财计划, 财神计划, 九天计划.
  --periods N     draws per prediction cycle for every plan, a whole number from 1 (default 3).
  --play NAME     a play to print, repeatable, in the given order (default: all sixteen plays of
                  the edition in catalogue order): 和值大小 和值单双 独胆定1码 独胆定2码
                  个位定2码 个位定3码 个位定4码 十位定2码 十位定3码 十位定4码 百位定2码
                  百位定3码 百位定4码 三不同号通选 二不同号 二同号复选.
  --stats         prints each play's record instead of its plan text: every cycle that closed
                  over the history, the ones the plan box no longer shows included; the open
                  cycle counts nowhere.
  --last N        only the newest N draws of the history, a whole number from 0: for --trend
                  and --omission the newest N of the draws they count.
  --trend         prints the trend table instead (see below).
  --omission      prints the omission figures instead (see below).
  --csv           with --stats, --trend or --omission: the same table as CSV (UTF-8 with a
                  byte-order mark, fields separated by commas and quoted where they hold a
                  comma or a quote; a field starting with = + - or @ gets a leading "'" inside
                  quotes, so that spreadsheet programs show it as text).
  --help          shows this text.

For each play the plan text is printed followed by CR LF CR LF; lines end with CR LF.

With --stats: a header line, then one line per play in the same order, fields separated by a
tab, lines ending in CR LF:
  玩法      the play, as its plan text names it after the planner
  周期      中 + 挂
  中, 挂    cycles that closed on a hit, and on a miss (a one-period "→无" is a miss)
  命中率    中 / 周期 x 100 rounded half up to one decimal, with "%"; "-" when 周期 is 0
  当前连挂  the misses that end the sequence (0 when it ends in 中 or is empty)
  最大连挂, 最大连中  the longest runs of misses and of hits

--trend and --omission count the draws whose numbers are three values from 1 to 6 separated by
commas ("2,4,6"), oldest first. With --trend: a header line, then one line per draw, fields
separated by a tab, lines ending in CR LF:
  期号      issue prefix, "-", issue
  开奖号    the numbers as the history has them
  和值      their sum; 大小: "大" for a sum of 11 or more, else "小"; 单双: "单" for an odd sum,
            else "双"
  形态      "三同号" (all three equal), "二同号" (exactly two equal), "三连号" (all different,
            largest - smallest = 2), else "三不同号"
  跨度      largest - smallest
  号码1 … 号码6  for a number among the three: "=" and how many times (=1, =2, =3); otherwise
            the draws since it last appeared, this one included (1 right after a draw that held
            it), counted from the first draw when it has not appeared yet.
With --omission: a header line, then one line per item, fields separated by a tab:
  项目      号码1 … 号码6 (the number is among the three), 和值3 … 和值18, 大, 小, 单, 双,
            三同号, 二同号, 三不同号, 三连号 (a 三连号 draw counts under 三连号 only), 跨度0 … 跨度5
  出现次数  k, the draws where the item holds, out of the N draws counted
  当前遗漏  the draws after the newest one where it holds (N when it never does)
  平均遗漏  (N - k) / (k + 1) rounded down
  最大遗漏  the longest run of draws where it does not hold, the first and last runs included
  最大连出  the longest run of draws where it holds
No draws give zeros.

Exit status: 0 on success; 1 when the history file cannot be read, or when the service cannot
be reached or refuses (its error text goes to stderr); 2 for a line without exactly five fields
(its line number is named), a planner or play outside the lists above (named, with the valid
names), a bad --periods or --last value, options that exclude each other or an unknown option. Nothing goes to stdout unless the status
is 0.
)";

int 用法错误(const std::string& 消息) {
    std::cerr << "k3plan: " << 消息 << "\n\n" << 用法;
    return 2;
}

bool 在名单中(const std::vector<std::string>& 名单, const std::string& 名) {
    return std::find(名单.begin(), 名单.end(), 名) != 名单.end();
}

// A name outside the edition's catalogue would print plausible plans under a planner that does
// not exist, or nothing at all for a play no plan has.
int 名单外(const std::vector<std::string>& 名单, std::string_view 种类, const std::string& 名) {
    std::string 消息 = "k3plan: unknown " + std::string(种类) + " '" + 名 + "'; the " +
                       std::string(种类) + "s are:";
    for (const std::string& 有效 : 名单) {
        消息 += ' ' + 有效;
    }
    std::cerr << 消息 << "\n";
    return 2;
}

// A whole number from `最小` up that fits in 32 bits.
std::optional<int> 读整数(std::string_view 文本, int 最小) {
    if (文本.empty() || 文本.size() > 10) {
        return std::nullopt;
    }
    long long 值 = 0;
    for (char c : 文本) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        值 = 值 * 10 + (c - '0');
    }
    if (值 < 最小 || 值 > 2147483647) {
        return std::nullopt;
    }
    return static_cast<int>(值);
}

enum class 输出 { 计划, 统计, 走势, 遗漏 };

// The output of one history; `--last` has cut it already.
template <typename 历史表>
std::string 输出文本(输出 种类, const k3::版本信息& 版本, const 历史表& 历史,
                     const k3::计划运行参数& 参数, int 最近) {
    switch (种类) {
    case 输出::计划:
        return k3::运行计划(版本, 历史, 参数);
    case 输出::统计:
        return k3::运行统计(版本, 历史, 参数);
    case 输出::走势:
    case 输出::遗漏:
        break;
    }
    return k3::运行走势(k3::旧者在前(历史), 种类 == 输出::遗漏, 参数.格式, 最近);
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The texts carry their own CR LF; the C runtime's text mode would add a CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    // Options such as play names are read as UTF-8, as on every other system.
    std::vector<std::string> 宽来参数 = k3::UTF8命令行();
    std::vector<char*> 参数指针;
    for (auto& 参数 : 宽来参数) {
        参数指针.push_back(参数.data());
    }
    参数指针.push_back(nullptr);
    if (!宽来参数.empty()) {
        argc = static_cast<int>(宽来参数.size());
        argv = 参数指针.data();
    }
#endif
    const k3::版本信息 版本 = k3::本版版本信息();
    std::optional<std::string> 历史文件;
    bool 用服务 = false;
    输出 种类 = 输出::计划;
    int 输出选项数 = 0;
    int 最近 = -1; // --last, -1 when not given
    bool 要CSV = false;
    k3::计划运行参数 参数;
    参数.计划员 = k3::分割文本(版本.计划员列表, " ").front();

    const std::vector<std::string_view> 实参(argv + 1, argv + argc);
    for (std::size_t i = 0; i < 实参.size(); ++i) {
        const std::string_view 选项 = 实参[i];
        if (选项 == "--help" || 选项 == "-h") {
            std::cout << 用法;
            return 0;
        }
        if (选项 == "--service") {
            用服务 = true;
            continue;
        }
        if (选项 == "--stats" || 选项 == "--trend" || 选项 == "--omission") {
            种类 = 选项 == "--stats" ? 输出::统计 : 选项 == "--trend" ? 输出::走势 : 输出::遗漏;
            ++输出选项数;
            continue;
        }
        if (选项 == "--csv") {
            要CSV = true;
            continue;
        }
        const bool 带值 = 选项 == "--history" || 选项 == "--planner" || 选项 == "--periods" ||
                          选项 == "--play" || 选项 == "--last";
        if (!带值) {
            return 用法错误("unknown option '" + std::string(选项) + "'");
        }
        if (i + 1 >= 实参.size()) {
            return 用法错误("option '" + std::string(选项) + "' needs a value");
        }
        const std::string 值(实参[++i]);
        if (选项 == "--history") {
            历史文件 = 值;
        } else if (选项 == "--planner") {
            参数.计划员 = 值;
        } else if (选项 == "--periods") {
            const auto 期数 = 读整数(值, 1);
            if (!期数) {
                return 用法错误("--periods must be a whole number from 1, not '" + 值 + "'");
            }
            参数.期数 = *期数;
        } else if (选项 == "--last") {
            const auto 数 = 读整数(值, 0);
            if (!数) {
                return 用法错误("--last must be a whole number from 0, not '" + 值 + "'");
            }
            最近 = *数;
        } else {
            参数.玩法.push_back(值);
        }
    }
    if (历史文件 && 用服务) {
        return 用法错误("--history and --service exclude each other");
    }
    if (!历史文件 && !用服务) {
        return 用法错误("--history FILE or --service is required");
    }
    if (输出选项数 > 1) {
        return 用法错误("--stats, --trend and --omission exclude each other");
    }
    if (要CSV && 种类 == 输出::计划) {
        return 用法错误("--csv needs --stats, --trend or --omission");
    }
    参数.格式 = 要CSV ? k3::表格格式::CSV : k3::表格格式::制表;
    const std::vector<std::string> 计划员名单 = k3::分割文本(版本.计划员列表, " ");
    const std::vector<std::string> 玩法名单 =
        k3::分割文本(k3::替换文本(版本.玩法列表, "\r\n", " "), " ");
    if (!在名单中(计划员名单, 参数.计划员)) {
        return 名单外(计划员名单, "planner", 参数.计划员);
    }
    for (const std::string& 玩法 : 参数.玩法) {
        if (!在名单中(玩法名单, 玩法)) {
            return 名单外(玩法名单, "play", 玩法);
        }
    }
    if (参数.玩法.empty()) {
        参数.玩法 = 玩法名单;
    }

    if (用服务) {
#ifndef K3PLAN_SERVICE_IN_PROCESS
        return k3::转交服务版(argv);
#else
        auto 历史 = k3::取服务历史(版本);
        if (!历史) {
            return 1;
        }
        if (最近 >= 0 && 种类 != 输出::走势 && 种类 != 输出::遗漏 &&
            历史->size() > static_cast<std::size_t>(最近)) {
            历史->resize(static_cast<std::size_t>(最近));
        }
        const std::string 文本 = 输出文本(种类, 版本, *历史, 参数, 最近);
        std::fwrite(文本.data(), 1, 文本.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
#endif
    }

    const auto 内容 = k3::类_文件内容::打开(*历史文件);
    if (!内容) {
        std::cerr << "k3plan: cannot read the history file '" << *历史文件 << "'\n";
        return 1;
    }
    const auto 行错误 = [&](int 错误行) {
        std::cerr << "k3plan: " << *历史文件 << ": line " << 错误行
                  << " does not have exactly five fields separated by \"|+|\"\n";
        return 2;
    };
    std::string 文本;
    if (最近 < 0 && (种类 == 输出::计划 || 种类 == 输出::统计)) {
        // The common case, read in place without a list of the draws.
        auto 结果 = k3::运行历史文件(版本, 内容->视图(), 参数, 种类 == 输出::统计);
        if (结果.错误行 != 0) {
            return 行错误(结果.错误行);
        }
        文本 = std::move(结果.文本);
    } else {
        auto 表 = k3::读开奖表(内容->视图());
        if (!表.成功) {
            return 行错误(表.错误行);
        }
        if (最近 >= 0 && 种类 != 输出::走势 && 种类 != 输出::遗漏 &&
            表.历史.size() > static_cast<std::size_t>(最近)) {
            表.历史.resize(static_cast<std::size_t>(最近));
        }
        文本 = 输出文本(种类, 版本, 表.历史, 参数, 最近);
    }
    std::fwrite(文本.data(), 1, 文本.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
