// Tests of the button matrix on real Qt buttons (offscreen): layout, marks, lookups and errors.
#include "widgets/button_matrix.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/fakes/recording_message_box.h"

using namespace k3;
using 文本表 = std::vector<std::string>;

namespace {

// Clones one template button into a grid of real Qt buttons and checks the result through the
// buttons' own properties, the matrix's lookups and the messages its fake box records. A test
// normally loads captions with 初始化, then calls 复制矩阵, and only then has cells to look up. The
// window owns the template and the copies, while the matrix keeps its own table of them, so
// several tests destroy one side first and check the other. Row and column numbers passed to or
// returned by the matrix start at 1, but the table from 取所有按钮 is indexed from 0.
QApplication& 应用() {
    // QApplication keeps references to the argument count and array, so they are static and
    // outlive it.
    static int 参数个数 = 1;
    static char 名[] = "button_matrix_tests";
    static char* 参数[] = {名, nullptr};
    // The platform plugin is chosen when QApplication is constructed, so the default must be set
    // before that; a platform already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication 实例(参数个数, 参数);
    return 实例;
}

struct 按钮夹具 : ::testing::Test {
    void SetUp() override {
        应用();
        画板 = std::make_unique<QWidget>();
        画板->resize(800, 300);
        模板 = new QPushButton("模板", 画板.get());
        模板->setObjectName("超级按钮_公式");
        模板->setCheckable(true);
        模板->setGeometry(8, 8, 140, 31);
    }

    // The template is itself a child of the window, hence the minus one.
    int 子按钮数() const { return static_cast<int>(画板->findChildren<QPushButton*>().size()) - 1; }

    // Members are destroyed in reverse order: the matrix goes first, while its window and message
    // box still exist.
    fakes::类_记录消息框 消息框;
    std::unique_ptr<QWidget> 画板;
    QPushButton* 模板 = nullptr;
    类_按钮矩阵 矩阵{消息框};
};

// Sixteen captions in rows of 5, 5, 5 and 1, so the last row leaves four blank cells.
const char* const 玩法列表 = "和值大小 和值单双 独胆定1码 独胆定2码 个位定2码\r\n"
                             "个位定3码 个位定4码 十位定2码 十位定3码 十位定4码\r\n"
                             "百位定2码 百位定3码 百位定4码 三不同号通选 二不同号\r\n"
                             "二同号复选";

} // namespace

TEST_F(按钮夹具, PlayGridLaysOutFourRowsWithHiddenBlanks) {
    ASSERT_TRUE(矩阵.初始化(玩法列表, " ", "\r\n", 1));
    矩阵.复制矩阵(
        模板,
        {.起始顶边 = 4, .起始左边 = 10, .行间距 = 1, .列间距 = 20, .隐藏空白 = 1, .标记文本 = {}});
    const 按钮表格 表 = 矩阵.取所有按钮();
    ASSERT_EQ(表.size(), 4u);
    // Each column starts one button width plus the gap further right: 10 + 140 + 20 = 170. Rows
    // step by 31 + 1 = 32.
    const int 左边[] = {10, 170, 330, 490, 650};
    const int 顶边[] = {4, 36, 68, 100};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(表[i].size(), 5u);
        for (std::size_t j = 0; j < 5; ++j) {
            EXPECT_EQ(表[i][j]->pos(), QPoint(左边[j], 顶边[i])) << i << "," << j;
            EXPECT_EQ(表[i][j]->size(), QSize(140, 31));
            // The window is never shown, so isVisible would be false for every button; isVisibleTo
            // tells the hidden blanks apart.
            EXPECT_EQ(表[i][j]->isVisibleTo(画板.get()), i < 3 || j == 0);
            EXPECT_TRUE(表[i][j]->isCheckable());
        }
    }
    EXPECT_EQ(表[3][0]->text(), QString("二同号复选"));
    EXPECT_EQ(表[1][2]->property(类_按钮矩阵::标记属性).toString(), QString("3,2"));
    int 底 = 0, 右 = 0;
    // The last column ends at 650 + 140 = 790 and the last row at 100 + 31 = 131.
    EXPECT_EQ(矩阵.取右下角(&底, &右), 790);
    EXPECT_EQ(底, 131);
    EXPECT_EQ(右, 790);
    EXPECT_EQ(模板->pos(), QPoint(8, 8));
    EXPECT_TRUE(消息框.记录.empty());
}

TEST_F(按钮夹具, CopiesShareOneClickHandlerThatSeesTheSource) {
    ASSERT_TRUE(矩阵.初始化("甲 乙 丙"));
    std::vector<QPushButton*> 点过;
    矩阵.置点击处理([&](QPushButton* 按钮) { 点过.push_back(按钮); });
    矩阵.复制矩阵(模板);
    QPushButton* 乙 = 矩阵.取按钮_文本("乙");
    ASSERT_NE(乙, nullptr);
    乙->click();
    EXPECT_EQ(点过, std::vector<QPushButton*>{乙});
    EXPECT_TRUE(乙->isChecked());
    int 行 = 0, 列 = 0;
    ASSERT_TRUE(矩阵.取按钮坐标(乙, 行, 列));
    EXPECT_EQ(std::pair(行, 列), std::pair(1, 2));
    // The template is not a cell, so the lookup fails and resets both outputs to 0.
    EXPECT_FALSE(矩阵.取按钮坐标(模板, 行, 列));
    EXPECT_EQ(std::pair(行, 列), std::pair(0, 0));
    EXPECT_EQ(矩阵.取按钮_文本("丁"), nullptr);
}

TEST_F(按钮夹具, AButtonClickedAfterItsMatrixWentReachesNothing) {
    auto 短命 = std::make_unique<类_按钮矩阵>(消息框);
    ASSERT_TRUE(短命->初始化("甲 乙"));
    int 点击数 = 0;
    短命->置点击处理([&](QPushButton*) { ++点击数; });
    短命->复制矩阵(模板);
    // QPointer turns null if the button is destroyed, which shows here that the lookup found one.
    QPointer<QPushButton> 乙 = 短命->取按钮_文本("乙");
    ASSERT_FALSE(乙.isNull());
    短命.reset();
    // The button is the window's and stays; its click must not reach the freed matrix.
    乙->click();
    EXPECT_EQ(点击数, 0);
}

TEST_F(按钮夹具, CopyingAgainOrLoadingCaptionsDestroysTheOldButtons) {
    ASSERT_TRUE(矩阵.初始化("a b\r\nc d"));
    矩阵.复制矩阵(模板);
    EXPECT_EQ(子按钮数(), 4);
    矩阵.复制矩阵(模板);
    // A second copy replaces the first four buttons; adding to them would give 8.
    EXPECT_EQ(子按钮数(), 4);
    ASSERT_TRUE(矩阵.初始化("x"));
    EXPECT_EQ(子按钮数(), 0);
    EXPECT_EQ(矩阵.取所有按钮().size(), 0u);
    矩阵.复制矩阵(模板);
    EXPECT_EQ(子按钮数(), 1);
}

TEST_F(按钮夹具, GivenMarksReplaceTheColumnCommaRowDefault) {
    ASSERT_TRUE(矩阵.初始化("a b\r\nc d"));
    矩阵.复制矩阵(模板, {.标记文本 = "m1 m2\r\nm3"});
    const 按钮表格 表 = 矩阵.取所有按钮();
    EXPECT_EQ(表[0][1]->property(类_按钮矩阵::标记属性).toString(), QString("m2"));
    // Once marks are given, a cell without one gets an empty mark, not the default "2,2".
    EXPECT_EQ(表[1][1]->property(类_按钮矩阵::标记属性).toString(), QString(""));
    EXPECT_EQ(表[1][0]->pos(), QPoint(8, 12 + 31 + 8));
}

TEST_F(按钮夹具, MisuseIsReportedWithTheButtonMatrixPrefix) {
    矩阵.复制矩阵(模板);
    EXPECT_EQ(子按钮数(), 0);

    ASSERT_TRUE(矩阵.初始化("1 2 3 4 5"));
    矩阵.复制矩阵(模板);
    QPushButton* 按钮 = nullptr;
    EXPECT_FALSE(矩阵.取按钮_索引(1, 6, 按钮));
    EXPECT_FALSE(矩阵.取按钮_索引(0, 1, 按钮));
    EXPECT_TRUE(矩阵.取按钮_索引(1, 5, 按钮));
    EXPECT_EQ(按钮->text(), QString("5"));

    int 行 = 0, 列 = 0;
    // Marks read column first, so "3,2" gives row 2, column 3. The grid has a single row: the mark
    // is only parsed, not checked against the grid's size.
    ASSERT_TRUE(矩阵.取按钮坐标_标记("3,2", 行, 列));
    EXPECT_EQ(std::pair(行, 列), std::pair(2, 3));
    EXPECT_FALSE(矩阵.取按钮坐标_标记("32", 行, 列));
    矩阵.取文本(2, 1); // inherited getters report through the override too

    // One entry for each failed call, in call order; the successful lookups add none.
    EXPECT_EQ(消息框.文本表(), (文本表{
                                   "类_按钮矩阵:复制矩阵:未初始化标题矩阵",
                                   "类_按钮矩阵:取按钮_索引:列索引(6)超出最大列5",
                                   "类_按钮矩阵:取按钮_索引:行索引小于1 行索引=0",
                                   "类_按钮矩阵:取按钮坐标_标记:按钮标记分割数量为（1）不等于2",
                                   "类_按钮矩阵:取文本:行索引(2)超出最大行1",
                               }));
}

TEST_F(按钮夹具, ButtonsGoneWithTheirWindowAreNotTouchedAgain) {
    ASSERT_TRUE(矩阵.初始化("a b"));
    矩阵.复制矩阵(模板);
    画板.reset();
    // The cell stays in the table but reads as null, and 清除 must cope with that.
    EXPECT_EQ(矩阵.取所有按钮()[0][0], nullptr);
    矩阵.清除();
}

// Without a template no button can be made; the table then has no cell, and every lookup meets
// the error rule instead of a cell that is not there.
TEST_F(按钮夹具, LookupsWhenNoButtonCouldBeMadeGiveNeutralResults) {
    ASSERT_TRUE(矩阵.初始化("甲 乙\r\n丙 丁"));
    矩阵.复制矩阵(nullptr);
    EXPECT_EQ(子按钮数(), 0);
    QPushButton* 按钮 = nullptr;
    EXPECT_FALSE(矩阵.取按钮_索引(1, 1, 按钮));
    EXPECT_FALSE(矩阵.取按钮_索引(2, 2, 按钮));
    EXPECT_EQ(按钮, nullptr);
    EXPECT_EQ(矩阵.取按钮_文本("丁"), nullptr);
    EXPECT_TRUE(矩阵.取所有按钮().empty());
    // Starting from 9 proves that the failed lookup writes the zeros itself.
    int 行 = 9, 列 = 9;
    EXPECT_FALSE(矩阵.取按钮坐标(模板, 行, 列));
    EXPECT_EQ(std::pair(行, 列), std::pair(0, 0));
    int 底 = -1, 右 = -1;
    EXPECT_EQ(矩阵.取右下角(&底, &右), 0);
    EXPECT_EQ(std::pair(底, 右), std::pair(0, 0));
    // Only the lookups by index report; the null template and the lookups by text and by button
    // stay silent.
    EXPECT_EQ(消息框.文本表(), (文本表{
                                   "类_按钮矩阵:取按钮_索引:行索引(1)超出最大行0",
                                   "类_按钮矩阵:取按钮_索引:行索引(2)超出最大行0",
                               }));

    // A template given afterwards makes the grid as usual.
    矩阵.复制矩阵(模板);
    // The captions survived the failed copy, so no second 初始化 is needed.
    EXPECT_TRUE(矩阵.取按钮_索引(2, 2, 按钮));
    EXPECT_EQ(按钮->text(), QString("丁"));
}
