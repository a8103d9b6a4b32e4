// The draw archive in a real SQLite file: what it stores and refuses, the order it reads in, its
// schema, and the damaged, foreign and locked files it sets aside.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "archive/draw_archive.h"
#include "tests/fakes/scratch_dir.h"

using namespace k3;

namespace {

// Runs 类_开奖档案 on real SQLite files, each in a scratch folder of its own, and checks the outcome
// both through the archive and through a second, plain connection that sees what was written. The
// current time is passed in as a number, so stored receipt times can be compared exactly. An
// archive must be opened before it stores or reads. When a file is damaged, locked or out of
// reach, the tests expect a message and an archive that can still be called.
constexpr std::int64_t 现在 = 1799999000;

// All draws made here share one day and prefix: 开奖("001", "08:50:00", "1,2,3") is issue 001 of
// 20270104, drawn at "2027-01-04 08:50:00".
开奖记录 开奖(const std::string& 期号, const std::string& 时间, const std::string& 号,
              std::int32_t 序号 = 100) {
    return {"20270104", 期号, "2027-01-04 " + 时间, 号, 序号};
}

// A second connection to the file, as a user's SQLite tool would make.
struct 旁观连接 {
    explicit 旁观连接(const std::string& 路径) { sqlite3_open(路径.c_str(), &库); }
    ~旁观连接() { sqlite3_close(库); }
    // Gives the first column of the first row as text. "<error>" stands for a statement that
    // failed or found no row, an empty text also for NULL.
    std::string 值(const std::string& 语句) {
        sqlite3_stmt* 句 = nullptr;
        std::string 结果 = "<error>";
        if (sqlite3_prepare_v2(库, 语句.c_str(), -1, &句, nullptr) == SQLITE_OK &&
            sqlite3_step(句) == SQLITE_ROW) {
            const auto* 文本 = reinterpret_cast<const char*>(sqlite3_column_text(句, 0));
            // Copied now, because the text belongs to the statement and is gone after
            // sqlite3_finalize.
            结果 = 文本 ? 文本 : "";
        }
        sqlite3_finalize(句);
        return 结果;
    }
    bool 执行(const std::string& 语句) {
        return sqlite3_exec(库, 语句.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3* 库 = nullptr;
};

std::vector<std::string> 期号(const 开奖序列& 序列) {
    std::vector<std::string> 列;
    for (const auto& 记录 : 序列) {
        列.push_back(记录.期号);
    }
    return 列;
}

void 写字节(const std::string& 路径, const std::string& 字节) {
    std::ofstream(文本路径(路径), std::ios::binary) << 字节;
}

// The files of the folder other than `名`, journal files left out.
std::vector<std::string> 另存文件(const fakes::测试目录& 目录, const std::string& 名) {
    std::vector<std::string> 列;
    for (const auto& 项 : std::filesystem::directory_iterator(目录.路径)) {
        const std::string 文件名 = 路径文本(项.path().filename());
        // rfind with position 0 tests for a prefix, so the archive itself and its -wal and -shm
        // files are passed over, and only other .db files count.
        if (文件名.rfind(名, 0) != 0 && 项.path().extension() == ".db") {
            列.push_back(文件名);
        }
    }
    return 列;
}

} // namespace

TEST(开奖档案, ANewFileHasTheDocumentedTableInAWalJournal) {
    fakes::测试目录 目录("k3_archive_");
    const std::string 路径 = 目录.文件("开奖档案.db");
    类_开奖档案 档案;
    const auto 结果 = 档案.打开(路径, 现在);
    ASSERT_TRUE(结果.可用);
    EXPECT_EQ(结果.消息, "");
    旁观连接 旁观(路径);
    // SQLite keeps the CREATE statement as it was written, so this comparison notices even a
    // changed space.
    EXPECT_EQ(
        旁观.值("SELECT sql FROM sqlite_schema WHERE name = '开奖'"),
        "CREATE TABLE 开奖 (期号前缀 TEXT NOT NULL, 期号 TEXT NOT NULL, 开奖时间 TEXT NOT NULL, "
        "开奖号 TEXT NOT NULL, 序号 INTEGER NOT NULL, 收到时间 INTEGER NOT NULL, "
        "PRIMARY KEY (期号前缀, 期号))");
    EXPECT_EQ(旁观.值("PRAGMA user_version"), "1");
    EXPECT_EQ(旁观.值("PRAGMA journal_mode"), "wal");
}

TEST(开奖档案, EachDrawIsStoredOnceAndAStoredDrawIsLeftAsItWas) {
    fakes::测试目录 目录("k3_archive_");
    const std::string 路径 = 目录.文件("开奖档案.db");
    类_开奖档案 档案;
    ASSERT_TRUE(档案.打开(路径, 现在).可用);
    std::string 消息;
    // The third entry is an empty record. It is refused, which leaves two stored.
    EXPECT_EQ(档案.存入({开奖("002", "09:00:00", "4,5,6"), 开奖("001", "08:50:00", "1,2,3"), {}},
                        现在, 消息),
              2);
    // The same draws again, one with other numbers, and one new draw and one that fails the rule.
    EXPECT_EQ(档案.存入({开奖("003", "09:10:00", "2,2,2"), 开奖("002", "09:00:00", "1,1,1"),
                         开奖("001", "08:50:00", "1,2,3"), 开奖("004", "09:20:00", "9,9,9")},
                        现在 + 600, 消息),
              1);
    // Duplicates and refused draws are left out without a message; only the count tells of them.
    EXPECT_EQ(消息, "");
    EXPECT_EQ(档案.数目(), 3);

    // Read again from the file, as the next run reads it.
    类_开奖档案 再次;
    ASSERT_TRUE(再次.打开(路径, 现在 + 700).可用);
    // A count of -1 asks for all draws.
    const 开奖序列 全部 = 再次.读取最新(-1);
    ASSERT_EQ(期号(全部), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(全部[1], 开奖("002", "09:00:00", "4,5,6"));
    旁观连接 旁观(路径);
    // The later batch brought 002 again with other numbers, yet both its numbers and its first
    // receipt time remain. Only 003 carries the time 600 seconds later.
    EXPECT_EQ(旁观.值("SELECT 收到时间 FROM 开奖 WHERE 期号 = '002'"), std::to_string(现在));
    EXPECT_EQ(旁观.值("SELECT 收到时间 FROM 开奖 WHERE 期号 = '003'"), std::to_string(现在 + 600));
}

TEST(开奖档案, ReadsAreOldestFirstByTimeAndTheNewestCount) {
    fakes::测试目录 目录("k3_archive_");
    类_开奖档案 档案;
    ASSERT_TRUE(档案.打开(目录.文件("开奖档案.db"), 现在).可用);
    std::string 消息;
    // A day's first draw and the last of the day before, out of order.
    档案.存入({开奖("002", "09:00:00", "4,5,6"),
               {"20270103", "080", "2027-01-03 22:00:00", "3,3,4", 99},
               开奖("001", "08:50:00", "1,2,3"),
               开奖("003", "09:10:00", "1,5,6")},
              现在, 消息);
    EXPECT_EQ(期号(档案.按时间读取("2027-01-04 00:00:00", "2027-01-05 00:00:00")),
              (std::vector<std::string>{"001", "002", "003"}));
    // The lower bound is in the range, the upper one is not.
    EXPECT_EQ(期号(档案.按时间读取("2027-01-03 22:00:00", "2027-01-04 09:00:00")),
              (std::vector<std::string>{"080", "001"}));
    EXPECT_TRUE(档案.按时间读取("2027-01-05 00:00:00", "2027-01-06 00:00:00").empty());
    // The count picks from the newest end, but the result still runs from old to new: 002, then
    // 003.
    EXPECT_EQ(期号(档案.读取最新(2)), (std::vector<std::string>{"002", "003"}));
    EXPECT_EQ(期号(档案.读取最新(0)), std::vector<std::string>{});
    EXPECT_EQ(期号(档案.读取最新(-1)), (std::vector<std::string>{"080", "001", "002", "003"}));

    std::string 错误;
    // Reads the file by its path, without the open archive object. The newest three leave out 080
    // of the day before.
    const auto 文件里 = 读档案文件(目录.文件("开奖档案.db"), 3, 错误);
    ASSERT_TRUE(文件里) << 错误;
    EXPECT_EQ(期号(*文件里), (std::vector<std::string>{"001", "002", "003"}));
}

TEST(开奖档案, ADamagedOrForeignFileIsSetAsideWithOneMessageAndANewOneStarted) {
    struct 例 {
        const char* 名;
        // A plain function pointer is enough because the lambdas below capture nothing; 现在 is a
        // constant they can use as it is.
        void (*做坏)(const std::string& 路径);
    };
    const std::vector<例> 例子 = {
        {"garbage", [](const std::string& 路径) { 写字节(路径, std::string(5000, 'x')); }},
        {"a header with its pages cut off",
         [](const std::string& 路径) {
             {
                 // The inner block ends this archive before the file is cut, so that it is no
                 // longer at work on the file.
                 类_开奖档案 档案;
                 std::string 消息;
                 档案.打开(路径, 现在);
                 std::vector<开奖记录> 许多;
                 // Issues 1000 to 1399 give 400 different keys, enough rows to take the file well
                 // past the 12288 bytes it is cut down to.
                 for (int i = 0; i < 400; ++i) {
                     许多.push_back(开奖(std::to_string(1000 + i), "09:00:00", "1,2,3"));
                 }
                 档案.存入(许多, 现在, 消息);
             }
             std::filesystem::resize_file(文本路径(路径), 4096 * 3);
         }},
        {"another program's database",
         [](const std::string& 路径) {
             旁观连接 旁观(路径);
             // The table has the right name but a single column, so the name alone cannot prove
             // that the file is an archive.
             旁观.执行("CREATE TABLE 开奖 (期号 TEXT)");
         }},
    };
    for (const auto& 项 : 例子) {
        SCOPED_TRACE(项.名);
        fakes::测试目录 目录("k3_archive_");
        const std::string 路径 = 目录.文件("开奖档案.db");
        项.做坏(路径);
        // Measured before the archive sees the file, to show later that the file set aside kept
        // its size.
        const auto 坏的大小 = std::filesystem::file_size(文本路径(路径));
        类_开奖档案 档案;
        const auto 结果 = 档案.打开(路径, 现在);
        ASSERT_TRUE(结果.可用);
        const auto 另存 = 另存文件(目录, "开奖档案.db");
        ASSERT_EQ(另存.size(), 1u);
        EXPECT_EQ(另存[0].rfind("开奖档案.损坏-", 0), 0u) << 另存[0];
        EXPECT_EQ(std::filesystem::file_size(目录.路径 / 文本路径(另存[0])), 坏的大小);
        EXPECT_NE(结果.消息.find("已改名为“" + 另存[0] + "”留存，并新建了档案"), std::string::npos)
            << 结果.消息;
        std::string 消息;
        // The new file must work at once, within the same run and without another 打开.
        EXPECT_EQ(档案.存入({开奖("001", "08:50:00", "1,2,3")}, 现在, 消息), 1);
        EXPECT_EQ(消息, "");
        EXPECT_EQ(旁观连接(路径).值("PRAGMA integrity_check"), "ok");
    }
}

TEST(开奖档案, AFileLockedByAnotherWriterIsSetAsideWhereTheSystemAllows) {
    fakes::测试目录 目录("k3_archive_");
    const std::string 路径 = 目录.文件("开奖档案.db");
    类_开奖档案 档案;
    ASSERT_TRUE(档案.打开(路径, 现在).可用);
    旁观连接 占用(路径);
    // In WAL mode this bars other writers while it lasts, and it lasts to the end of the test, so
    // 存入 cannot write to this file.
    ASSERT_TRUE(占用.执行("BEGIN EXCLUSIVE"));
    std::string 消息;
#ifdef _WIN32
    // Windows renames no file that another program holds open: no archive this run, said once.
    EXPECT_EQ(档案.存入({开奖("001", "08:50:00", "1,2,3")}, 现在, 消息), 0);
    EXPECT_NE(消息.find("也无法改名留存"), std::string::npos) << 消息;
    EXPECT_FALSE(档案.可用());
#else
    // Other systems let an open file be renamed. 存入 itself moves the locked file away, starts a
    // new one and stores the draw there, hence the count of 1 along with a message.
    EXPECT_EQ(档案.存入({开奖("001", "08:50:00", "1,2,3")}, 现在, 消息), 1);
    EXPECT_NE(消息.find("已损坏或被占用"), std::string::npos) << 消息;
    EXPECT_EQ(另存文件(目录, "开奖档案.db").size(), 1u);
    // Only the draw stored after the change of files is there.
    EXPECT_EQ(期号(档案.读取最新(-1)), std::vector<std::string>{"001"});
#endif
}

TEST(开奖档案, AFolderThatCannotHoldItLeavesTheArchiveOffWithAMessage) {
    fakes::测试目录 目录("k3_archive_");
    类_开奖档案 档案;
    // SQLite creates a missing file but not a missing folder, so no new archive can be started
    // here.
    const auto 结果 = 档案.打开(目录.文件("没有的目录/开奖档案.db"), 现在);
    EXPECT_FALSE(结果.可用);
    EXPECT_NE(结果.消息.find("本次运行的开奖不会存档"), std::string::npos) << 结果.消息;
    std::string 消息;
    // With the archive off, storing reports 0 and reading gives an empty list, so callers need not
    // ask 可用 first.
    EXPECT_EQ(档案.存入({开奖("001", "08:50:00", "1,2,3")}, 现在, 消息), 0);
    EXPECT_TRUE(档案.读取最新(-1).empty());

    std::string 错误;
    // A missing file gives no result and a text in 错误, unlike 打开, which would create the file.
    EXPECT_FALSE(读档案文件(目录.文件("没有.db"), -1, 错误));
    EXPECT_NE(错误, "");
}
