// k3plan: prints the plan box text for a draw history, as the program shows it after a
// recomputation.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/win32/command_line.h"
#endif

#include "archive/draw_archive.h"
#include "platform/console.h"
#include "records/records.h"
#include "text/split.h"
#include "tools/k3plan/file_contents.h"
#include "tools/k3plan/history_file.h"
#include "tools/k3plan/messages.h"
#include "tools/k3plan/plan_run.h"
#include "tools/k3plan/service_history.h"
#include "tools/k3plan/trend_run.h"

namespace {

using k3::写标准流;
using k3::标准流;
using k3::类_k3plan提示;

// Prints the message, a blank line and the whole help on standard error, and gives back 2 so that
// callers can return it as the exit status.
int 用法错误(const 类_k3plan提示& 提示, const std::string& 消息) {
    写标准流(标准流::错误, "k3plan: " + 消息 + "\n\n" + std::string(提示.用法()));
    return 2;
}

// Names match byte for byte, so a name given in another encoding or with a stray space is not
// found.
bool 在名单中(const std::vector<std::string>& 名单, const std::string& 名) {
    return std::find(名单.begin(), 名单.end(), 名) != 名单.end();
}

// A name outside the edition's catalogue would print plausible plans under a planner that does
// not exist, or nothing at all for a play no plan has.
int 名单外(const std::string& 消息) {
    // The message already ends in the valid names, so the help is left out here.
    写标准流(标准流::错误, "k3plan: " + 消息 + "\n");
    return 2;
}

// A whole number from `最小` up that fits in 32 bits.
std::optional<int> 读整数(std::string_view 文本, int 最小) {
    // 2147483647 has ten digits, so longer text is refused before the loop and 值 stays at or below
    // 9999999999, well inside a long long. Leading zeros count too: "0000000003" is 3, one more
    // zero is refused.
    if (文本.empty() || 文本.size() > 10) {
        return std::nullopt;
    }
    long long 值 = 0;
    for (char c : 文本) {
        // Signs and spaces are refused as well, so "+5" and "-1" never reach the range check.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        值 = 值 * 10 + (c - '0');
    }
    // Ten digits can still be too large: 2147483648 passes the length test and stops here.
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
    // `最近` goes along because N means the newest N of the draws these tables count, not of the
    // lines read.
    return k3::运行走势(k3::旧者在前(历史), 种类 == 输出::遗漏, 参数.格式, 最近);
}

} // namespace

// Options are parsed first, then their combinations and names checked, and only then is a source
// opened. The output is built as one string and written last, so a failure before that leaves
// standard output empty.
int main(int argc, char** argv) {
    const 类_k3plan提示 提示(
        k3::取提示语言(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
#ifdef _WIN32
    // The texts carry their own CR LF; the C runtime's text mode would add a CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    // Options such as play names are read as UTF-8, as on every other system.
    std::vector<std::string> 宽来参数 = k3::UTF8命令行();
    // These pointers lead into the strings of `宽来参数`, which must stay alive and unchanged as long
    // as argv is used.
    std::vector<char*> 参数指针;
    for (auto& 参数 : 宽来参数) {
        参数指针.push_back(参数.data());
    }
    // Keeps the rule that argv[argc] is null.
    参数指针.push_back(nullptr);
    if (!宽来参数.empty()) {
        argc = static_cast<int>(宽来参数.size());
        argv = 参数指针.data();
    }
#endif
    const k3::版本信息 版本 = k3::本版版本信息();
    std::optional<std::string> 历史文件;
    std::optional<std::string> 档案文件;
    bool 用服务 = false;
    输出 种类 = 输出::计划;
    int 输出选项数 = 0;
    int 最近 = -1; // --last, -1 when not given
    bool 要CSV = false;
    k3::计划运行参数 参数;
    // The default planner is the first of the edition's list, which must therefore hold at least
    // one name.
    参数.计划员 = k3::分割文本(版本.计划员列表, " ").front();

    const std::vector<std::string_view> 实参(argv + 1, argv + argc);
    for (std::size_t i = 0; i < 实参.size(); ++i) {
        const std::string_view 选项 = 实参[i];
        // Takes effect as soon as it is reached: a wrong option before it is reported instead, one
        // after it is never looked at.
        if (选项 == "--help" || 选项 == "-h") {
            return 写标准流(标准流::输出, 提示.用法()) ? 0 : 1;
        }
        if (选项 == "--service") {
            用服务 = true;
            continue;
        }
        if (选项 == "--stats" || 选项 == "--trend" || 选项 == "--omission") {
            种类 = 选项 == "--stats" ? 输出::统计 : 选项 == "--trend" ? 输出::走势 : 输出::遗漏;
            // Counted rather than flagged, so `--stats --stats` is refused too.
            ++输出选项数;
            continue;
        }
        if (选项 == "--csv") {
            要CSV = true;
            continue;
        }
        const bool 带值 = 选项 == "--history" || 选项 == "--archive" || 选项 == "--planner" ||
                          选项 == "--periods" || 选项 == "--play" || 选项 == "--last";
        // Tested before the value is looked for, so an unknown option at the end is called
        // unknown, not short of a value.
        if (!带值) {
            return 用法错误(提示, 提示.未知选项(选项));
        }
        if (i + 1 >= 实参.size()) {
            return 用法错误(提示, 提示.缺值(选项));
        }
        // Whatever follows is the value, even if it starts with "--". A repeated option keeps its
        // last value, except `--play`, which collects them.
        const std::string 值(实参[++i]);
        if (选项 == "--history") {
            历史文件 = 值;
        } else if (选项 == "--archive") {
            档案文件 = 值;
        } else if (选项 == "--planner") {
            参数.计划员 = 值;
        } else if (选项 == "--periods") {
            const auto 期数 = 读整数(值, 1);
            if (!期数) {
                return 用法错误(提示, 提示.期数不对(值));
            }
            参数.期数 = *期数;
        } else if (选项 == "--last") {
            const auto 数 = 读整数(值, 0);
            if (!数) {
                return 用法错误(提示, 提示.最近不对(值));
            }
            最近 = *数;
        } else {
            参数.玩法.push_back(值);
        }
    }
    // Counts kinds of source, so the same one given twice is still one.
    const int 来源数 = int(历史文件.has_value()) + int(用服务) + int(档案文件.has_value());
    if (来源数 > 1) {
        return 用法错误(提示, 提示.来源互斥());
    }
    if (来源数 == 0) {
        return 用法错误(提示, 提示.缺来源());
    }
    if (输出选项数 > 1) {
        return 用法错误(提示, 提示.输出互斥());
    }
    if (要CSV && 种类 == 输出::计划) {
        return 用法错误(提示, 提示.CSV缺表());
    }
    参数.格式 = 要CSV ? k3::表格格式::CSV : k3::表格格式::制表;
    const std::vector<std::string> 计划员名单 = k3::分割文本(版本.计划员列表, " ");
    // The play list is broken by CR LF as well as by spaces; turning the breaks into spaces lets
    // one split cut both.
    const std::vector<std::string> 玩法名单 =
        k3::分割文本(k3::替换文本(版本.玩法列表, "\r\n", " "), " ");
    if (!在名单中(计划员名单, 参数.计划员)) {
        return 名单外(提示.未知计划员(参数.计划员, 计划员名单));
    }
    for (const std::string& 玩法 : 参数.玩法) {
        if (!在名单中(玩法名单, 玩法)) {
            return 名单外(提示.未知玩法(玩法, 玩法名单));
        }
    }
    // Filled in after the check above, in catalogue order.
    if (参数.玩法.empty()) {
        参数.玩法 = 玩法名单;
    }

    if (用服务) {
#ifndef K3PLAN_SERVICE_IN_PROCESS
        // Receives argv as it stands, and its result becomes the exit status.
        return k3::转交服务版(argv, 提示);
#else
        auto 历史 = k3::取服务历史(版本);
        if (!历史) {
            return 1;
        }
        // The newest draws come first, so cutting the tail keeps them: `--last 20` of 50 keeps
        // indexes 0 to 19. The test for 0 comes first because -1 cast to size_t would be huge.
        if (最近 >= 0 && 种类 != 输出::走势 && 种类 != 输出::遗漏 &&
            历史->size() > static_cast<std::size_t>(最近)) {
            历史->resize(static_cast<std::size_t>(最近));
        }
        const std::string 文本 = 输出文本(种类, 版本, *历史, 参数, 最近);
        return 写标准流(标准流::输出, 文本) ? 0 : 1;
#endif
    }

    if (档案文件) {
        std::string 错误;
        const auto 序列 = k3::读档案文件(*档案文件, 最近, 错误);
        if (!序列) {
            写标准流(标准流::错误, "k3plan: " + 提示.读不了档案(*档案文件, 错误) + "\n");
            return 1;
        }
        // Walked backwards to put the newest draw first, the order `输出文本` takes.
        const k3::开奖历史 历史(序列->rbegin(), 序列->rend());
        return 写标准流(标准流::输出, 输出文本(种类, 版本, 历史, 参数, 最近)) ? 0 : 1;
    }

    // Only `--history` is left at this point, so the optional holds a value. `内容` must outlive the
    // draws read below, which are views into it.
    const auto 内容 = k3::类_文件内容::打开(*历史文件);
    if (!内容) {
        写标准流(标准流::错误, "k3plan: " + 提示.读不了历史(*历史文件) + "\n");
        return 1;
    }
    const auto 行错误 = [&](int 错误行) {
        写标准流(标准流::错误, "k3plan: " + 提示.坏行(*历史文件, 错误行) + "\n");
        return 2;
    };
    std::string 文本;
    // The in-place reading runs from the oldest draw and feeds each one at once, so it cannot
    // serve `--last`; the trend tables need the list.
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
    return 写标准流(标准流::输出, 文本) ? 0 : 1;
}
