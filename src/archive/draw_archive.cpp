// The archive's SQLite file: opening and checking it, setting a bad one aside, and the prepared
// statements that write and read it. No statement is ever built from a text: values are bound.
#include "archive/draw_archive.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/path_text.h"
#include "records/draw_check.h"

namespace k3 {

namespace {

constexpr int 档案版本 = 1;
// A writer elsewhere (a second copy of the program, a user's SQLite tool) holds the file only
// for a moment; longer than this and the file counts as locked.
constexpr int 等锁毫秒 = 2000;

constexpr const char* 建表 =
    "CREATE TABLE 开奖 (期号前缀 TEXT NOT NULL, 期号 TEXT NOT NULL, 开奖时间 TEXT NOT NULL, "
    "开奖号 TEXT NOT NULL, 序号 INTEGER NOT NULL, 收到时间 INTEGER NOT NULL, "
    "PRIMARY KEY (期号前缀, 期号))";
// Ranges by time and the newest draws read along this index, in the order they are handed out.
constexpr const char* 建索引 =
    "CREATE INDEX IF NOT EXISTS 开奖_按时间 ON 开奖 (开奖时间, 期号前缀, 期号)";
constexpr const char* 插入语句 =
    "INSERT OR IGNORE INTO 开奖 (期号前缀, 期号, 开奖时间, 开奖号, 序号, 收到时间) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* 按时间语句 = "SELECT 期号前缀, 期号, 开奖时间, 开奖号, 序号 FROM 开奖 WHERE "
                                   "开奖时间 >= ?1 AND 开奖时间 < ?2 "
                                   "ORDER BY 开奖时间, 期号前缀, 期号";
constexpr const char* 最新语句 = "SELECT 期号前缀, 期号, 开奖时间, 开奖号, 序号 FROM 开奖 "
                                 "ORDER BY 开奖时间 DESC, 期号前缀 DESC, 期号 DESC LIMIT ?1";
constexpr const char* 计数语句 = "SELECT count(*) FROM 开奖";

std::string 库错误(sqlite3* 库) {
    return 库 ? sqlite3_errmsg(库) : "out of memory";
}

// Runs a statement without values; the first column of its first row when `结果` is given.
bool 执行(sqlite3* 库, const char* 语句, std::string& 错误, std::string* 结果 = nullptr) {
    sqlite3_stmt* 句 = nullptr;
    if (sqlite3_prepare_v2(库, 语句, -1, &句, nullptr) != SQLITE_OK) {
        错误 = 库错误(库);
        return false;
    }
    int 码 = sqlite3_step(句);
    if (结果 && 码 == SQLITE_ROW) {
        const auto* 文本 = reinterpret_cast<const char*>(sqlite3_column_text(句, 0));
        *结果 = 文本 ? 文本 : "";
    }
    while (码 == SQLITE_ROW) {
        码 = sqlite3_step(句);
    }
    sqlite3_finalize(句);
    if (码 != SQLITE_DONE) {
        错误 = 库错误(库);
        return false;
    }
    return true;
}

bool 准备(sqlite3* 库, const char* 语句, sqlite3_stmt*& 句, std::string& 错误) {
    if (sqlite3_prepare_v3(库, 语句, -1, SQLITE_PREPARE_PERSISTENT, &句, nullptr) != SQLITE_OK) {
        错误 = 库错误(库);
        return false;
    }
    return true;
}

// The table as this program writes it, whatever else a user may have added to the file.
bool 表合式(sqlite3* 库, std::string& 错误) {
    sqlite3_stmt* 句 = nullptr;
    if (sqlite3_prepare_v2(库, "SELECT name FROM pragma_table_info('开奖')", -1, &句, nullptr) !=
        SQLITE_OK) {
        错误 = 库错误(库);
        return false;
    }
    std::array<std::string_view, 6> 列 = {"期号前缀", "期号", "开奖时间",
                                          "开奖号",   "序号", "收到时间"};
    std::size_t 找到 = 0;
    int 码;
    while ((码 = sqlite3_step(句)) == SQLITE_ROW) {
        const auto* 名 = reinterpret_cast<const char*>(sqlite3_column_text(句, 0));
        if (名 && std::find(列.begin(), 列.end(), std::string_view(名)) != 列.end()) {
            ++找到;
        }
    }
    sqlite3_finalize(句);
    if (码 != SQLITE_DONE) {
        错误 = 库错误(库);
        return false;
    }
    if (找到 != 列.size()) {
        错误 = "its table 开奖 is not the archive's";
        return false;
    }
    return true;
}

// The table and its index in a new file, or a check of those an older run made.
bool 备好表(sqlite3* 库, std::string& 错误) {
    std::string 有表;
    if (!执行(库, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '开奖'", 错误,
              &有表)) {
        return false;
    }
    if (有表 != "0") {
        return 表合式(库, 错误) && 执行(库, 建索引, 错误);
    }
    std::string 版本;
    if (!执行(库, "PRAGMA user_version", 错误, &版本)) {
        return false;
    }
    if (版本 != "0") {
        错误 = "it has no table 开奖";
        return false;
    }
    std::string 回滚错误;
    const bool 成功 =
        执行(库, "BEGIN IMMEDIATE", 错误) && 执行(库, 建表, 错误) && 执行(库, 建索引, 错误) &&
        执行(库, ("PRAGMA user_version = " + std::to_string(档案版本)).c_str(), 错误) &&
        执行(库, "COMMIT", 错误);
    if (!成功) {
        执行(库, "ROLLBACK", 回滚错误);
    }
    return 成功;
}

std::string 本地时刻(std::int64_t 秒) {
    const std::time_t t = static_cast<std::time_t>(秒);
    std::tm 时{};
#ifdef _WIN32
    localtime_s(&时, &t);
#else
    localtime_r(&t, &时);
#endif
    char 文本[32];
    std::strftime(文本, sizeof 文本, "%Y%m%d-%H%M%S", &时);
    return 文本;
}

// Moves the file, and the journal that belongs to it, out of the way under a free name.
std::optional<std::filesystem::path> 改名留存(const std::string& 路径, std::int64_t 现在秒,
                                              std::string& 错误) {
    const std::filesystem::path 原 = 文本路径(路径);
    const std::string 主干 = 路径文本(原.stem()) + ".损坏-" + 本地时刻(现在秒);
    const std::string 扩展 = 路径文本(原.extension());
    std::filesystem::path 新;
    std::error_code 码;
    for (int 次 = 1;; ++次) {
        std::string 名 = 主干;
        if (次 > 1) {
            名 += '-';
            名 += std::to_string(次);
        }
        名 += 扩展;
        新 = 原.parent_path() / 文本路径(名);
        if (!std::filesystem::exists(新, 码)) {
            break;
        }
    }
    std::filesystem::rename(原, 新, 码);
    if (码) {
        错误 = 码.message();
        return std::nullopt;
    }
    // A journal left where the new file starts would be read into it.
    const auto 伴随 = [&](const char* 后缀) {
        std::filesystem::path 旧伴 = 原;
        旧伴 += 后缀;
        std::filesystem::path 新伴 = 新;
        新伴 += 后缀;
        std::error_code 忽略;
        if (std::filesystem::exists(旧伴, 忽略)) {
            std::filesystem::rename(旧伴, 新伴, 忽略);
            if (忽略) {
                std::filesystem::remove(旧伴, 忽略);
            }
        }
    };
    伴随("-wal");
    伴随("-shm");
    return 新;
}

void 绑定文本(sqlite3_stmt* 句, int 位, const std::string& 文本) {
    sqlite3_bind_text(句, 位, 文本.data(), static_cast<int>(文本.size()), SQLITE_TRANSIENT);
}

std::string 列文本(sqlite3_stmt* 句, int 列) {
    const auto* 文本 = reinterpret_cast<const char*>(sqlite3_column_text(句, 列));
    return 文本 ? std::string(文本, static_cast<std::size_t>(sqlite3_column_bytes(句, 列)))
                : std::string();
}

// The damage and the locks that set a file aside; a full disk or a failed read does not.
bool 需另起(int 码) {
    switch (码 & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

// The rows of a prepared select, in the order they come; a user's hand-made row that is no draw
// is passed over.
开奖序列 读行(sqlite3_stmt* 句, int* 末码 = nullptr) {
    开奖序列 序列;
    int 码;
    while ((码 = sqlite3_step(句)) == SQLITE_ROW) {
        开奖记录 记录;
        记录.期号前缀 = 列文本(句, 0);
        记录.期号 = 列文本(句, 1);
        记录.开奖时间 = 列文本(句, 2);
        记录.开奖号 = 列文本(句, 3);
        const sqlite3_int64 序号 = sqlite3_column_int64(句, 4);
        记录.序号 = static_cast<std::int32_t>(序号);
        if (序号 == 记录.序号 && 开奖记录有效(记录)) {
            序列.push_back(std::move(记录));
        }
    }
    if (末码) {
        *末码 = 码;
    }
    sqlite3_reset(句);
    sqlite3_clear_bindings(句);
    return 序列;
}

} // namespace

类_开奖档案::类_开奖档案() = default;

类_开奖档案::~类_开奖档案() {
    关闭();
}

void 类_开奖档案::关闭() {
    for (sqlite3_stmt** 句 : {&插入_, &按时间_, &最新_, &计数_}) {
        sqlite3_finalize(*句);
        *句 = nullptr;
    }
    sqlite3_close(库_);
    库_ = nullptr;
}

bool 类_开奖档案::尝试打开(const std::string& 路径, std::string& 错误) {
    if (sqlite3_open_v2(路径.c_str(), &库_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        错误 = 库错误(库_);
        关闭();
        return false;
    }
    sqlite3_busy_timeout(库_, 等锁毫秒);
    std::string 日志模式, 检查;
    // WAL: a commit appends to the journal, so a kill never leaves the file half-written, and
    // readers (a user's SQLite tool) never hold the program up. NORMAL syncs at checkpoints only:
    // a commit survives the process at once, and the machine's crash loses at most the last few.
    const bool 成功 = 执行(库_, "PRAGMA journal_mode = WAL", 错误, &日志模式) &&
                      (日志模式 == "wal" || (错误 = "cannot use a WAL journal", false)) &&
                      执行(库_, "PRAGMA synchronous = NORMAL", 错误) &&
                      执行(库_, "PRAGMA quick_check", 错误, &检查) &&
                      (检查 == "ok" || (错误 = "quick_check: " + 检查, false)) &&
                      备好表(库_, 错误) && 准备(库_, 插入语句, 插入_, 错误) &&
                      准备(库_, 按时间语句, 按时间_, 错误) && 准备(库_, 最新语句, 最新_, 错误) &&
                      准备(库_, 计数语句, 计数_, 错误);
    if (!成功) {
        关闭();
    }
    return 成功;
}

类_开奖档案::打开结果 类_开奖档案::打开(const std::string& 路径, std::int64_t 现在秒) {
    关闭();
    路径_ = 路径;
    std::string 错误;
    if (尝试打开(路径, 错误)) {
        return {true, {}};
    }
    std::error_code 码;
    if (!std::filesystem::exists(文本路径(路径), 码)) {
        return {false, "无法新建开奖档案“" + 路径 + "”（" + 错误 + "），本次运行的开奖不会存档。"};
    }
    return 另起档案(错误, 现在秒);
}

类_开奖档案::打开结果 类_开奖档案::另起档案(const std::string& 原因, std::int64_t 现在秒) {
    关闭();
    std::string 错误;
    const auto 留存 = 改名留存(路径_, 现在秒, 错误);
    if (!留存) {
        return {false, "开奖档案“" + 路径_ + "”已损坏或被占用（" + 原因 + "），也无法改名留存（" +
                           错误 + "），本次运行的开奖不会存档。"};
    }
    const std::string 留存名 = 路径文本(留存->filename());
    if (!尝试打开(路径_, 错误)) {
        return {false, "开奖档案“" + 路径_ + "”已损坏或被占用（" + 原因 + "），已改名为“" + 留存名 +
                           "”留存，但无法新建档案（" + 错误 + "），本次运行的开奖不会存档。"};
    }
    return {true, "开奖档案“" + 路径_ + "”已损坏或被占用（" + 原因 + "），已改名为“" + 留存名 +
                      "”留存，并新建了档案。"};
}

int 类_开奖档案::存入(const std::vector<开奖记录>& 开奖, std::int64_t 收到秒, std::string& 消息) {
    int 新增 = 0;
    bool 已另起 = false;
    for (std::size_t i = 0; i < 开奖.size() && 库_; ++i) {
        const 开奖记录& 记录 = 开奖[i];
        if (!开奖记录有效(记录)) {
            continue;
        }
        绑定文本(插入_, 1, 记录.期号前缀);
        绑定文本(插入_, 2, 记录.期号);
        绑定文本(插入_, 3, 记录.开奖时间);
        绑定文本(插入_, 4, 记录.开奖号);
        sqlite3_bind_int64(插入_, 5, 记录.序号);
        sqlite3_bind_int64(插入_, 6, 收到秒);
        const int 码 = sqlite3_step(插入_);
        sqlite3_reset(插入_);
        sqlite3_clear_bindings(插入_);
        if (码 == SQLITE_DONE) {
            新增 += sqlite3_changes(库_);
            continue;
        }
        if (!需另起(码) || 已另起) {
            // A full disk or the like: the draws are still on the service and come again.
            return 新增;
        }
        已另起 = true;
        const std::string 原因 = 库错误(库_);
        消息 = 另起档案(原因, 收到秒).消息;
        --i; // the same draw again, into the new file
    }
    return 新增;
}

开奖序列 类_开奖档案::按时间读取(std::string_view 起, std::string_view 止) {
    if (!库_) {
        return {};
    }
    sqlite3_bind_text(按时间_, 1, 起.data(), static_cast<int>(起.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(按时间_, 2, 止.data(), static_cast<int>(止.size()), SQLITE_TRANSIENT);
    return 读行(按时间_);
}

开奖序列 类_开奖档案::读取最新(std::int64_t 数目) {
    if (!库_) {
        return {};
    }
    sqlite3_bind_int64(最新_, 1, 数目);
    开奖序列 序列 = 读行(最新_);
    std::reverse(序列.begin(), 序列.end());
    return 序列;
}

std::int64_t 类_开奖档案::数目() {
    if (!库_) {
        return 0;
    }
    std::int64_t 数 = 0;
    if (sqlite3_step(计数_) == SQLITE_ROW) {
        数 = sqlite3_column_int64(计数_, 0);
    }
    sqlite3_reset(计数_);
    return 数;
}

std::optional<开奖序列> 读档案文件(const std::string& 路径, std::int64_t 数目, std::string& 错误) {
    sqlite3* 库 = nullptr;
    sqlite3_stmt* 句 = nullptr;
    std::optional<开奖序列> 结果;
    if (sqlite3_open_v2(路径.c_str(), &库, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(库, 等锁毫秒) == SQLITE_OK &&
        sqlite3_prepare_v2(库, 最新语句, -1, &句, nullptr) == SQLITE_OK &&
        sqlite3_bind_int64(句, 1, 数目) == SQLITE_OK) {
        int 末码 = SQLITE_OK;
        开奖序列 序列 = 读行(句, &末码);
        if (末码 == SQLITE_DONE) {
            std::reverse(序列.begin(), 序列.end());
            结果 = std::move(序列);
        }
    }
    if (!结果) {
        错误 = 库错误(库);
    }
    sqlite3_finalize(句);
    sqlite3_close(库);
    return 结果;
}

} // namespace k3
