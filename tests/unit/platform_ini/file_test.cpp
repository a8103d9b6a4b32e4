// Tests of whole-file reads and replacement: UTF-8 names, nothing half-written, attributes kept.
#include "platform/file.h"
#include "platform/path_text.h"
#include "tests/fakes/scratch_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace k3;
namespace fs = std::filesystem;

namespace {

struct 文件夹具 : ::testing::Test {
    // Counts the entries of the scratch folder; a result of 1 after a write shows that no
    // temporary file was left behind.
    std::size_t 项数() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(目录.路径), fs::directory_iterator()));
    }

    // Must be declared before 路径, whose initializer calls it: members are built in order of
    // declaration.
    fakes::测试目录 目录{"k3_file_"};
    // A name outside every ANSI code page checks that no narrow call sees it.
    std::string 路径 = 目录.文件("配置 ✓.ini");
};

} // namespace

TEST_F(文件夹具, ReplacesWholeFilesByUtf8NameAndLeavesNothingBeside) {
    EXPECT_FALSE(读整个文件(路径));
    EXPECT_FALSE(路径存在(路径));
    const std::string 大(100000, '\xB5');
    // The file is created, then replaced by an empty one, then by a large one. Empty content must
    // read back as an empty string, not as a missing file, and the 0xB5 bytes, which are not valid
    // UTF-8, must pass through unchanged.
    for (const std::string& 内容 : {std::string("第一版\r\n"), std::string(), 大}) {
        ASSERT_TRUE(原子写文件(路径, 内容));
        EXPECT_EQ(读整个文件(路径), 内容);
        EXPECT_TRUE(fs::exists(文本路径(路径)));
        EXPECT_EQ(项数(), 1u);
    }
}

TEST_F(文件夹具, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(原子写文件(路径, "旧"));
    // The missing parent folder is not created; the write just returns false.
    EXPECT_FALSE(原子写文件(目录.文件("无此目录/x"), "新"));
    // A directory in the way is neither read nor replaced.
    const std::string 目录项 = 目录.文件("dir");
    fs::create_directory(文本路径(目录项));
    EXPECT_FALSE(读整个文件(目录项));
    EXPECT_TRUE(路径存在(目录项));
    EXPECT_EQ(读整个文件(路径), "旧");
}

TEST_F(文件夹具, AReplacedFileKeepsItsAttributes) {
    ASSERT_TRUE(原子写文件(路径, "一"));
    ASSERT_TRUE(隐藏文件(路径));
#ifdef _WIN32
    const auto 隐藏 = [this] {
        return (GetFileAttributesW(文本路径(路径).c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0;
    };
    EXPECT_TRUE(隐藏());
    ASSERT_TRUE(原子写文件(路径, "二"));
    EXPECT_TRUE(隐藏());
    EXPECT_FALSE(隐藏文件(目录.文件("无此文件")));
#else
    // Read and write for the owner alone, so a replacement that took default permissions would
    // usually show.
    fs::permissions(文本路径(路径), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(原子写文件(路径, "二"));
    EXPECT_EQ(fs::status(文本路径(路径)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The third argument adds the owner's execute permission to the replaced file.
    ASSERT_TRUE(原子写文件(路径, "三", true));
    EXPECT_NE(fs::status(文本路径(路径)).permissions() & fs::perms::owner_exec, fs::perms::none);
#endif
}
