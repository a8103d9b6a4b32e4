// The draw archive: every draw the program has seen, kept in an SQLite file that users may read
// with any SQLite tool. docs/archive.md gives its schema.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

struct sqlite3;
struct sqlite3_stmt;

namespace k3 {

// Draws as the archive hands them out: oldest first, the reverse of 开奖历史.
using 开奖序列 = std::vector<开奖记录>;

// One connection to the archive's file. Not shared between threads: the program keeps it on a
// thread of its own, as opening, checking and writing the file wait for the disk.
class 类_开奖档案 {
public:
    类_开奖档案();
    ~类_开奖档案();
    类_开奖档案(const 类_开奖档案&) = delete;
    类_开奖档案& operator=(const 类_开奖档案&) = delete;

    struct 打开结果 {
        bool 可用 = false;
        // For the user, in Chinese: the file was damaged or locked and was set aside, or no
        // archive can be kept at all. Empty when the file opened as it should.
        std::string 消息;
    };

    // Opens the archive at `路径` (UTF-8), creating it when missing, in WAL mode, and checks it.
    // A file that is damaged, is not an archive or stays locked is renamed beside itself (its
    // name gets ".损坏-" and the local date and time of `现在秒`) and a new one is started.
    打开结果 打开(const std::string& 路径, std::int64_t 现在秒);
    bool 可用() const { return 库_ != nullptr; }
    const std::string& 路径() const { return 路径_; }

    // Stores every draw that 开奖记录有效 accepts and that is not in the archive yet, each in a
    // transaction of its own, so that a kill loses at most the one being written; a draw already
    // there is left as it was. `收到秒` becomes 收到时间. Returns how many were new. A file found
    // damaged or locked meanwhile is set aside as by 打开, the draws go into the new one, and
    // `消息` gets the text for the user.
    int 存入(const std::vector<开奖记录>& 开奖, std::int64_t 收到秒, std::string& 消息);

    // The draws with `起` <= 开奖时间 < `止`, date-times in the service's zone as the service
    // writes them ("2027-01-04 00:00:00"), compared as texts; oldest first.
    开奖序列 按时间读取(std::string_view 起, std::string_view 止);
    // The newest `数目` draws, oldest first; every draw when `数目` is negative.
    开奖序列 读取最新(std::int64_t 数目);
    // How many draws the archive holds.
    std::int64_t 数目();

private:
    bool 尝试打开(const std::string& 路径, std::string& 错误);
    void 关闭();
    // Renames the file away and opens a new one; the text for the user either way.
    打开结果 另起档案(const std::string& 原因, std::int64_t 现在秒);
    开奖序列 读取(sqlite3_stmt* 语句);

    std::string 路径_;
    sqlite3* 库_ = nullptr;
    sqlite3_stmt* 插入_ = nullptr;
    sqlite3_stmt* 按时间_ = nullptr;
    sqlite3_stmt* 最新_ = nullptr;
    sqlite3_stmt* 计数_ = nullptr;
};

// The newest `数目` draws (every draw when negative) of an archive file that exists, opened for
// reading only; nothing, with the reason in `错误`, when it cannot be read as an archive.
std::optional<开奖序列> 读档案文件(const std::string& 路径, std::int64_t 数目, std::string& 错误);

} // namespace k3
