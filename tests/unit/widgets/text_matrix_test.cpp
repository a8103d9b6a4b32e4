// Tests of the text matrix: building, the exact error messages, search, indices and iteration.
#include "widgets/text_matrix.h"

#include <gtest/gtest.h>

#include "tests/fakes/recording_message_box.h"

using namespace k3;
using 文本表 = std::vector<std::string>;

namespace {

// The message box is declared first because the matrix is constructed with it and must not outlive
// it.
struct 矩阵夹具 : ::testing::Test {
    fakes::类_记录消息框 消息框;
    类_文本矩阵操作 矩阵{消息框};

    文本表 消息() const { return 消息框.文本表(); }
};

} // namespace

TEST_F(矩阵夹具, ShortRowFailsUnlessPaddingIsExactlyOne) {
    // The second row has two cells where the first has three.
    const std::string 文本 = "a b c\r\nd e";
    EXPECT_FALSE(矩阵.初始化(文本));
    EXPECT_EQ(矩阵.是否已初始化(), 0);
    EXPECT_EQ(消息(), 文本表{"类_文本矩阵操作:初始化:固定列文本矩阵出现列数差异"});
    EXPECT_EQ(消息框.记录.front().图标, 消息图标::错误);
    // The getters still answer on what was built, without reading past a short row.
    EXPECT_EQ(矩阵.取文本(2, 3), "");

    // Only 1 asks for padding; 2 is treated like no padding and adds the second message counted
    // below.
    EXPECT_FALSE(矩阵.初始化(文本, " ", "\r\n", 2));

    ASSERT_TRUE(矩阵.初始化(文本, " ", "\r\n", 1));
    EXPECT_EQ(矩阵.取行数(), 2);
    EXPECT_EQ(矩阵.取列数(), 3);
    EXPECT_EQ(矩阵.取文本(2, 3), "");
    // The padded cell is empty but still joined, which leaves the blank after "e".
    EXPECT_EQ(矩阵.取矩阵文本(), "a b c\r\nd e ");
    EXPECT_EQ(消息().size(), 2u);
}

TEST_F(矩阵夹具, SplitsRowsAndCellsByTheSplittingRule) {
    // Two blanks in a row enclose an empty cell, so there are three columns.
    ASSERT_TRUE(矩阵.初始化("a  b"));
    EXPECT_EQ(矩阵.取列数(), 3);
    EXPECT_EQ(矩阵.取文本(1, 2), "");

    ASSERT_TRUE(矩阵.初始化("a b\r\n"));
    EXPECT_EQ(矩阵.取行数(), 1);

    // An empty line between rows is dropped, unlike an empty cell, so "c d" becomes row 2 and the
    // column count still agrees.
    ASSERT_TRUE(矩阵.初始化("a b\r\n\r\nc d"));
    EXPECT_EQ(矩阵.取行数(), 2);
    EXPECT_EQ(矩阵.取行文本(2), "c d");
    EXPECT_EQ(矩阵.取列文本(2), "b\r\nd");

    ASSERT_TRUE(矩阵.初始化("1,2,3", ","));
    EXPECT_EQ(矩阵.取列数(), 3);
    EXPECT_EQ(矩阵.取列分隔符(), ",");
    EXPECT_EQ(矩阵.取行分隔符(), "\r\n");
    // The text is joined with a blank although the cells were split at commas; the stored
    // separator is not used here.
    EXPECT_EQ(矩阵.取矩阵文本(), "1 2 3");

    // Empty text builds a valid matrix with no rows, which is different from one that was never
    // initialised.
    ASSERT_TRUE(矩阵.初始化(""));
    EXPECT_EQ(矩阵.是否已初始化(), 1);
    EXPECT_EQ(矩阵.取行数(), 0);
    EXPECT_EQ(矩阵.取列数(), 0);
    EXPECT_EQ(矩阵.取单元数(), 0.0);
    EXPECT_TRUE(消息().empty());
}

TEST_F(矩阵夹具, ClearKeepsTheSeparators) {
    ASSERT_TRUE(矩阵.初始化("1;2", ";", "|"));
    矩阵.清除();
    EXPECT_EQ(矩阵.是否已初始化(), 0);
    EXPECT_EQ(矩阵.取行数(), 0);
    EXPECT_EQ(矩阵.取列分隔符(), ";");
    EXPECT_EQ(矩阵.取行分隔符(), "|");
}

TEST_F(矩阵夹具, ArraysBuildOnceAndPadTheLastRowOnlyWhenAsked) {
    const 文本表 七个{"1", "2", "3", "4", "5", "6", "7"};
    // Seven values in three columns leave one in the last row, two short. The failure leaves the
    // matrix unbuilt, so the next call may still succeed.
    EXPECT_FALSE(矩阵.初始化_数组(七个, 3));
    // Here 5 pads as well, whereas the text form accepts only 1.
    ASSERT_TRUE(矩阵.初始化_数组(七个, 3, 5));
    EXPECT_EQ(矩阵.取行数(), 3);
    EXPECT_EQ(矩阵.取文本(3, 1), "7");
    EXPECT_EQ(矩阵.取文本(3, 3), "");
    // Seven columns would fit exactly; the call fails only because the matrix is already built.
    // The text form, in contrast, may be called again and again.
    EXPECT_FALSE(矩阵.初始化_数组(七个, 7));
    EXPECT_FALSE(矩阵.初始化_数组_二维({{"a"}}));

    // A fresh object is needed, since the check for a repeated call would answer before the checks
    // tested here. None of the failures counts as a build, so the last call still works.
    类_文本矩阵操作 另一个(消息框);
    EXPECT_FALSE(另一个.初始化_数组(七个, 0));
    EXPECT_FALSE(另一个.初始化_数组_二维({}));
    EXPECT_FALSE(另一个.初始化_数组_二维({{"a", "b"}, {"c"}}));
    EXPECT_FALSE(另一个.初始化_数组_二维({{}}));
    ASSERT_TRUE(另一个.初始化_数组_二维({{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(另一个.取文本(2, 1), "c");

    EXPECT_EQ(消息(), (文本表{
                          "类_文本矩阵操作:初始化_数组:固定列文本矩阵出现列数差异",
                          "类_文本矩阵操作:初始化_数组:初始化被重复调用",
                          "类_文本矩阵操作:初始化_数组_二维:初始化被重复调用",
                          "类_文本矩阵操作:初始化_数组:列数小于1",
                          "类_文本矩阵操作:初始化_数组_二维:数组不为二维数组!",
                          "类_文本矩阵操作:初始化_数组_二维:数组不为二维数组!",
                          "类_文本矩阵操作:初始化_数组_二维:数组不为二维数组!",
                      }));
}

TEST_F(矩阵夹具, RangeErrorsNameTheOperationAndTheValueInTheFixedOrder) {
    ASSERT_TRUE(矩阵.初始化("a b c\r\nd e f"));
    struct 例 {
        std::function<std::string()> 调用;
        std::string 消息;
    };
    // The row is checked before the column: (0, 5) is wrong in both but reports only the row.
    const 例 例表[] = {
        {[&] { return 矩阵.取文本(0, 5); }, "取文本:行索引小于1 行索引=0"},
        {[&] { return 矩阵.取文本(3, 1); }, "取文本:行索引(3)超出最大行2"},
        {[&] { return 矩阵.取文本(1, -2); }, "取文本:列索引小于1 行索引=-2"},
        {[&] { return 矩阵.取文本(1, 4); }, "取文本:列索引(4)超出最大列3"},
        {[&] { return 矩阵.取行文本(0); }, "取行文本:行索引小于1 行索引=0"},
        {[&] { return 矩阵.取行文本(3); }, "取行文本:行索引(3)超出最大行2"},
        {[&] { return 矩阵.取列文本(0); }, "取列文本:列索引小于1 行索引=0"},
        {[&] { return 矩阵.取列文本(4); }, "取列文本:列索引(4)超出最大列3"},
        {[&] { return 矩阵.一维_取文本(7); }, "一维_取文本:一维索引(7)超出最大索引6"},
        {[&] { return std::to_string(矩阵.取一维索引(0, 1)); }, "取一维索引:行索引小于1 行索引=0"},
        {[&] { return std::to_string(矩阵.取一维索引(3, 1)); }, "取一维索引:行索引(3)超出最大行2"},
        {[&] { return std::to_string(矩阵.取一维索引(1, 0)); }, "取一维索引:列索引小于1 行索引=0"},
        {[&] { return std::to_string(矩阵.取一维索引(1, 9)); }, "取一维索引:列索引(9)超出最大列3"},
    };
    for (const auto& e : 例表) {
        // Emptying the record first means each case must add exactly one message.
        消息框.记录.clear();
        const std::string 结果 = e.调用();
        // A failed call returns empty text, or -1 where it returns an index.
        EXPECT_TRUE(结果.empty() || 结果 == "-1") << e.消息;
        EXPECT_EQ(消息(), 文本表{"类_文本矩阵操作:" + e.消息});
    }
}

TEST_F(矩阵夹具, OneDimensionalIndicesRunRowByRow) {
    ASSERT_TRUE(矩阵.初始化("a b c\r\nd e f"));
    // Indices count from 1 along the rows: (2 - 1) * 3 + 1 = 4. The way back returns the row and
    // also writes both coordinates.
    EXPECT_EQ(矩阵.取一维索引(2, 1), 4);
    int 行 = 0, 列 = 0;
    EXPECT_EQ(矩阵.一维索引转坐标(4, 行, 列), 2);
    EXPECT_EQ(列, 1);
    // Multiples of the column count are the edge case: 6 and 3 must stay in column 3 of their own
    // row and not move on to the next.
    矩阵.一维索引转坐标(6, 行, 列);
    EXPECT_EQ(std::pair(行, 列), std::pair(2, 3));
    矩阵.一维索引转坐标(3, 行, 列);
    EXPECT_EQ(std::pair(行, 列), std::pair(1, 3));
    EXPECT_EQ(矩阵.一维_取文本(5), "e");
    EXPECT_EQ(矩阵.查找一维索引("f"), 6);
    EXPECT_EQ(矩阵.查找一维索引("x"), -1);
    EXPECT_EQ(矩阵.取单元数(), 6.0);
}

TEST_F(矩阵夹具, SearchGoesDownColumnOneFirst) {
    // The text stands at (1, 2) and (2, 1). Going down the first column meets (2, 1) first, where
    // a search along the rows would give (1, 2).
    ASSERT_TRUE(矩阵.初始化("x 找\r\n找 y"));
    int 行 = -1, 列 = -1;
    ASSERT_TRUE(矩阵.查找文本("找", 行, 列));
    EXPECT_EQ(std::pair(行, 列), std::pair(2, 1));
    EXPECT_FALSE(矩阵.查找文本("无", 行, 列));
    EXPECT_EQ(std::pair(行, 列), std::pair(0, 0));
}

TEST_F(矩阵夹具, IterationVisitsTheChosenRange) {
    ASSERT_TRUE(矩阵.初始化("a b\r\nc d\r\ne f"));
    // A row or column of 0 stands for all of them, so (2, 0) walks one row and (0, 2) one column.
    // A row past the end gives an empty walk without a message.
    const auto 走完 = [&](int 行, int 列) {
        文本表 访问;
        矩阵.迭代_初始化(行, 列);
        while (矩阵.迭代()) {
            访问.push_back(矩阵.迭代_取数据());
        }
        return 访问;
    };
    EXPECT_EQ(走完(0, 0), (文本表{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(走完(2, 0), (文本表{"c", "d"}));
    EXPECT_EQ(走完(0, 2), (文本表{"b", "d", "f"}));
    EXPECT_EQ(走完(1, 1), (文本表{"a"}));
    EXPECT_EQ(走完(4, 0), 文本表{});
    EXPECT_TRUE(消息().empty());

    // The start position lies before the first cell, so 迭代 must succeed once before data can be
    // taken; asking earlier gives empty text and a message.
    矩阵.迭代_初始化(0, 2);
    EXPECT_EQ(矩阵.迭代_取数据(), "");
    EXPECT_EQ(消息(), 文本表{"类_文本矩阵操作:迭代_取数据:迭代索引y小于1 迭代索引y=0"});

    类_文本矩阵操作 空(消息框);
    ASSERT_TRUE(空.初始化(""));
    空.迭代_初始化();
    EXPECT_FALSE(空.迭代());
}

TEST_F(矩阵夹具, CopiesAreDeep) {
    ASSERT_TRUE(矩阵.初始化("a b"));
    类_文本矩阵操作 副本 = 矩阵;
    // Rebuilding the source must leave the copy's cells alone.
    ASSERT_TRUE(矩阵.初始化("z"));
    EXPECT_EQ(副本.取矩阵文本(), "a b");
}
