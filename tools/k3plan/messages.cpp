// k3plan's texts for its user, in Chinese and in English.
#include "tools/k3plan/messages.h"

#include <string_view>

namespace k3 {
namespace {

// Printed exactly as it stands, so its column alignment is part of the output. The raw string ends
// at the first closing parenthesis directly followed by a double quote, so the text must not
// contain that pair. Defaults, value ranges, names and exit statuses are written out by hand here:
// a change to the option parsing or to the tables has to be carried over.
constexpr std::string_view 中文用法 =
    R"(用法：k3plan --history 文件 [--last N] [--stats [--csv]] [--planner 计划员] [--periods N]
             [--play 玩法]...
      k3plan --history 文件 [--last N] (--trend | --omission) [--csv]
      k3plan --service ...（选项同上）
      k3plan --archive 文件 ...（选项同上）

以 UTF-8 输出程序按一份开奖历史重算全部计划之后，计划框中显示的文本；或这份历史的走势表、
遗漏统计。

  --history 文件   开奖历史：每行一期，最新的在前，行以 CR LF 分隔（也接受单独的 LF；末尾的
                   空行不计），字段以 "|+|" 分隔，依次为：期号前缀、期号、开奖时间、开奖号
                   （如 "2,4,6"）、序号。开奖号不是三个或序号为 0 的行被跳过。
  --service        代替 --history：像程序启动时那样从开奖数据服务取最近 50 期，用程序的设置
                   （本程序旁的 k3-service.conf；K3_INIT_URL、K3_INIT_FALLBACK_URL、
                   K3_TRANSPORT_KEY 和 K3_REPLY_FACTOR 优先）：先连主地址，再连备用地址。
  --archive 文件   代替 --history：程序的开奖档案（程序目录下的 开奖档案.db，SQLite），其中的
                   全部各期；与 --last N 同用时是最新的 N 期。程序运行时也可读。
  --planner 计划员 用哪位计划员的种子，本版八位之一：红马计划（默认）、超神计划、蓝爵计划、
                   神龙计划、必中计划、发财计划、财神计划、九天计划。
  --periods N      每个计划一个预测周期的期数，从 1 起的整数（默认 3）。
  --play 玩法      要输出的玩法，可重复，按给出的顺序（默认：本版全部十六种玩法，按目录顺序）：
                   和值大小 和值单双 独胆定1码 独胆定2码 个位定2码 个位定3码 个位定4码
                   十位定2码 十位定3码 十位定4码 百位定2码 百位定3码 百位定4码 三不同号通选
                   二不同号 二同号复选。
  --stats          输出每种玩法的战绩而不是计划文本：历史中结束的每个周期都计入，计划框已不再
                   显示的也算；未结束的周期不计。
  --last N         只用历史中最新的 N 期，从 0 起的整数；对 --trend 和 --omission 是它们所计
                   各期中最新的 N 期。
  --trend          改为输出走势表（见下）。
  --omission       改为输出遗漏统计（见下）。
  --csv            与 --stats、--trend 或 --omission 同用：同一张表的 CSV 形式（带字节顺序标记
                   的 UTF-8，字段以逗号分隔，含逗号或引号的字段加引号；以 = + - 或 @ 开头的
                   字段在引号内前加 "'"，使电子表格程序把它当作文本）。
  --help           显示本说明。

每种玩法的计划文本之后跟 CR LF CR LF；各行以 CR LF 结尾。

带 --stats 时：先是一行表头，然后按同样的顺序每种玩法一行，字段以制表符分隔，行以 CR LF 结尾：
  玩法      计划文本中的玩法名，前面是计划员
  周期      中 + 挂
  中, 挂    以命中结束的周期数和以未中结束的周期数（一期周期的 "→无" 算挂）
  命中率    中 / 周期 × 100，四舍五入到一位小数，带 "%"；周期为 0 时为 "-"
  当前连挂  序列末尾连续的挂数（以中结束或没有周期时为 0）
  最大连挂, 最大连中  最长的连挂和最长的连中

--trend 和 --omission 只计开奖号是三个 1 到 6 之间、以逗号分隔的值（"2,4,6"）的各期，旧的在前。
带 --trend 时：先是一行表头，然后每期一行，字段以制表符分隔，行以 CR LF 结尾：
  期号      期号前缀、"-"、期号
  开奖号    历史中写的开奖号
  和值      三个号码之和；大小：和值 11 及以上为 "大"，否则为 "小"；单双：和值为奇数为 "单"，
            否则为 "双"
  形态      "三同号"（三个相同）、"二同号"（恰有两个相同）、"三连号"（各不相同，最大 - 最小 = 2），
            否则为 "三不同号"
  跨度      最大 - 最小
  号码1 … 号码6  号码在三个之中时为 "=" 和出现的次数（=1、=2、=3）；否则为自它上次出现以来的
            期数，本期也算（紧接含它的一期之后为 1），还没出现过时从第一期数起。
带 --omission 时：先是一行表头，然后每个项目一行，字段以制表符分隔：
  项目      号码1 … 号码6（号码在三个之中）、和值3 … 和值18、大、小、单、双、三同号、二同号、
            三不同号、三连号（三连号的一期只计在三连号下）、跨度0 … 跨度5
  出现次数  k，所计 N 期中项目成立的期数
  当前遗漏  最近一次成立之后的期数（从未成立时为 N）
  平均遗漏  (N - k) / (k + 1)，向下取整
  最大遗漏  项目不成立的最长连续期数，第一段和最后一段也算
  最大连出  项目成立的最长连续期数
没有开奖时都为 0。

退出状态：成功为 0；历史文件或开奖档案读不了，或服务连不上或拒绝（其错误文本写到标准错误）为 1；某行
不是恰好五个字段（指出行号）、计划员或玩法不在上面的名单中（指出它并列出有效的名称）、
--periods 或 --last 的值不对、同用了互斥的选项或选项未知为 2。状态不为 0 时标准输出没有任何
内容。
)";

// The same content as the Chinese help, kept in step by hand: an option added to one has to be
// added to the other. Planner and play names stay in Chinese because they are compared byte for
// byte with what the user types, and the column names because the tables print them so. To
// illustrate the average omission it describes: N = 50 and k = 9 give 41 / 10, shown as 4.
constexpr std::string_view 英文用法 =
    R"(Usage: k3plan --history FILE [--last N] [--stats [--csv]] [--planner NAME] [--periods N]
              [--play NAME]...
       k3plan --history FILE [--last N] (--trend | --omission) [--csv]
       k3plan --service ... (with the same options)
       k3plan --archive FILE ... (with the same options)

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
  --archive FILE  instead of --history: the program's draw archive (开奖档案.db in the
                  program's folder, SQLite), every draw in it; with --last N the newest N. It
                  can be read while the program runs.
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

Exit status: 0 on success; 1 when the history file or the archive cannot be read, or when the
service cannot
be reached or refuses (its error text goes to stderr); 2 for a line without exactly five fields
(its line number is named), a planner or play outside the lists above (named, with the valid
names), a bad --periods or --last value, options that exclude each other or an unknown option.
Nothing goes to stdout unless the status is 0.
)";

// "en" must be the whole language part, followed by nothing or by the territory, encoding or
// modifier mark. "en_GB.UTF-8" and "en.UTF-8" are English; "C", "eng" and "EN_us" are not, since
// the test is case-sensitive.
bool 是英文(std::string_view 区域) {
    return 区域 == "en" || 区域.starts_with("en_") || 区域.starts_with("en.") ||
           区域.starts_with("en@");
}

// The names separated by spaces, so that any of them can be copied into a command.
std::string 名单文本(const std::vector<std::string>& 名单, bool 前导空格 = true) {
    // For the names A and B the result is " A B" with the leading space and "A B" without it. An
    // empty list gives an empty text either way.
    std::string 文本;
    for (const std::string& 名 : 名单) {
        // While nothing has been written yet the space depends on the flag alone; after that it is
        // always put in as the separator.
        if (前导空格 || !文本.empty()) {
            文本 += ' ';
        }
        文本 += 名;
    }
    return 文本;
}

} // namespace

// The first variable with a value decides alone, even when it does not ask for English: LC_ALL=C
// with LANG=en_US.UTF-8 gives Chinese, because LANG is never reached.
提示语言 取提示语言(const char* LC_ALL值, const char* LC_MESSAGES值, const char* LANG值) {
    for (const char* 值 : {LC_ALL值, LC_MESSAGES值, LANG值}) {
        // getenv gives null for an unset variable, so the pointer is tested before it is read. An
        // empty value is passed over just like an unset one.
        if (值 != nullptr && *值 != '\0') {
            return 是英文(值) ? 提示语言::英文 : 提示语言::中文;
        }
    }
    // Reached when all three are unset or empty.
    return 提示语言::中文;
}

// The view leads to a constant with static storage, so it stays valid after this object is gone.
std::string_view 类_k3plan提示::用法() const {
    return 语言_ == 提示语言::英文 ? 英文用法 : 中文用法;
}

// Like the other messages, this one carries neither the "k3plan: " prefix nor a line end; whoever
// writes it adds both. The view is copied into a std::string first because a literal and a
// string_view cannot be joined with +.
std::string 类_k3plan提示::未知选项(std::string_view 选项) const {
    return 语言_ == 提示语言::英文 ? "unknown option '" + std::string(选项) + "'"
                                   : "未知的选项“" + std::string(选项) + "”";
}

// For an option that takes a value but is the last argument: `k3plan --last` gives "option
// '--last' needs a value".
std::string 类_k3plan提示::缺值(std::string_view 选项) const {
    return 语言_ == 提示语言::英文 ? "option '" + std::string(选项) + "' needs a value"
                                   : "选项“" + std::string(选项) + "”后面缺少值";
}

// Takes the text as typed, not a number, since it may not be one. A value above 2147483647 ends up
// here too, although the message names only the lower bound. The 1 in the wording repeats the
// minimum main passes to `读整数`, so the two have to change together.
std::string 类_k3plan提示::期数不对(std::string_view 值) const {
    return 语言_ == 提示语言::英文
               ? "--periods must be a whole number from 1, not '" + std::string(值) + "'"
               : "--periods 须是从 1 起的整数，而不是“" + std::string(值) + "”";
}

// Differs from the periods message in its lower bound: 0 is a valid count here and selects no
// draws, while "-1" is refused because of its sign.
std::string 类_k3plan提示::最近不对(std::string_view 值) const {
    return 语言_ == 提示语言::英文
               ? "--last must be a whole number from 0, not '" + std::string(值) + "'"
               : "--last 须是从 0 起的整数，而不是“" + std::string(值) + "”";
}

// Also shown when one of the three is given twice, since main counts occurrences. The option names
// are spelled out in the text, so renaming an option in main means editing this and the next
// messages.
std::string 类_k3plan提示::输出互斥() const {
    return 语言_ == 提示语言::英文 ? "--stats, --trend and --omission exclude each other"
                                   : "--stats、--trend 和 --omission 只能用一个";
}

// The plan text is no table and has no CSV form, so `--csv` without one of the three options is an
// error rather than being ignored.
std::string 类_k3plan提示::CSV缺表() const {
    return 语言_ == 提示语言::英文 ? "--csv needs --stats, --trend or --omission"
                                   : "--csv 须与 --stats、--trend 或 --omission 同用";
}

// Together with `缺来源` this covers each count of sources other than one: two or three lead here,
// none leads there.
std::string 类_k3plan提示::来源互斥() const {
    return 语言_ == 提示语言::英文 ? "--history, --service and --archive exclude each other"
                                   : "--history、--service 和 --archive 只能用一个";
}

// There is no default source, so a call without arguments ends with this message and the help.
std::string 类_k3plan提示::缺来源() const {
    return 语言_ == 提示语言::英文 ? "--history FILE, --service or --archive FILE is required"
                                   : "须给出 --history 文件、--service 或 --archive 文件";
}

// The valid names come last with no punctuation after them, so the last one can be copied as
// cleanly as the others.
std::string 类_k3plan提示::未知计划员(std::string_view 名,
                                      const std::vector<std::string>& 名单) const {
    // The English text ends in a plain colon and needs the space `名单文本` puts before the first
    // name; the Chinese one ends in a full-width colon, which brings its own spacing, so it passes
    // false.
    return 语言_ == 提示语言::英文
               ? "unknown planner '" + std::string(名) + "'; the planners are:" + 名单文本(名单)
               : "没有计划员“" + std::string(名) + "”；计划员有：" + 名单文本(名单, false);
}

// Built like the planner message. Main passes the list with its line breaks already turned into
// separators, so the names stay on one line.
std::string 类_k3plan提示::未知玩法(std::string_view 名,
                                    const std::vector<std::string>& 名单) const {
    return 语言_ == 提示语言::英文
               ? "unknown play '" + std::string(名) + "'; the plays are:" + 名单文本(名单)
               : "没有玩法“" + std::string(名) + "”；玩法有：" + 名单文本(名单, false);
}

// Gives no cause, because `打开` answers each failure with the same null pointer: a missing file and
// an unreadable one look alike here.
std::string 类_k3plan提示::读不了历史(std::string_view 文件) const {
    return 语言_ == 提示语言::英文 ? "cannot read the history file '" + std::string(文件) + "'"
                                   : "读不了开奖历史文件“" + std::string(文件) + "”";
}

// `原因` is appended as it comes and is not translated, so its language does not depend on `语言_`.
std::string 类_k3plan提示::读不了档案(std::string_view 文件, std::string_view 原因) const {
    return 语言_ == 提示语言::英文
               ? "cannot read the archive '" + std::string(文件) + "': " + std::string(原因)
               : "读不了开奖档案“" + std::string(文件) + "”：" + std::string(原因);
}

std::string 类_k3plan提示::坏行(std::string_view 文件, long long 行号) const {
    // The separator quoted here is the one `读开奖行` looks for, and five is the number of fields it
    // demands; a change of format has to reach both languages.
    return 语言_ == 提示语言::英文 ? std::string(文件) + ": line " + std::to_string(行号) +
                                         " does not have exactly five fields separated by \"|+|\""
                                   : std::string(文件) + "：第 " + std::to_string(行号) +
                                         " 行不是恰好五个以 \"|+|\" 分隔的字段";
}

// Program name and cause both go in unchanged, the name without quotation marks, unlike the file
// names in the messages on unreadable files.
std::string 类_k3plan提示::启动不了(std::string_view 程序, std::string_view 原因) const {
    return 语言_ == 提示语言::英文 ? "cannot start " + std::string(程序) + ": " + std::string(原因)
                                   : "启动不了 " + std::string(程序) + "：" + std::string(原因);
}

} // namespace k3
