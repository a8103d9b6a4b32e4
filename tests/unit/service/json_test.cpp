// JSON documents: value-type codes, text of each value, ownership and positions from 1.
#include "service/json.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

// Covers the JSON layer from both sides: wrapper objects for objects, arrays and service replies,
// and the shared facility that holds the documents behind handles. Each test gets a new facility,
// and its wrappers share it. Values come back as text plus a type code, so the tests check the two
// together. The later tests deal with lifetime: what is copied, who releases a handle, and when a
// handle stops being valid.
class JSON测试 : public ::testing::Test {
protected:
    std::shared_ptr<JSON设施> 设施_ = std::make_shared<JSON设施>();
};

TEST_F(JSON测试, 各类型成员的文本与类型码) {
    类_JSON对象 对象(设施_);
    ASSERT_TRUE(对象.解析文本(R"({"f":false,"t":true,"n":null,"s":"文本","i":-7,"big":5000000000,)"
                              R"("u":3000000000,"d":2.5,"d3":3.0,"d1":0.1,"e":1e-5,"o":{"a":1},)"
                              R"("a":[1,"x"]})"));
    struct 案例 {
        const char* 键;
        int 类型;
        const char* 文本;
    };
    // The code is needed to tell empty texts apart: false (1), null (0) and a missing key (-1) all
    // read as "". Integers take the narrowest type that fits: 3000000000 is past the signed 32-bit
    // limit but within the unsigned one, so it is 8, while 5000000000 needs 64 bits and is 5. 3.0
    // loses its fraction in the text yet stays a double.
    for (const 案例& c :
         {案例{"f", 1, ""}, 案例{"t", 1, "true"}, 案例{"n", 0, ""}, 案例{"missing", -1, ""},
          案例{"s", 2, "文本"}, 案例{"i", 3, "-7"}, 案例{"big", 5, "5000000000"},
          案例{"u", 8, "3000000000"}, 案例{"d", 4, "2.5"}, 案例{"d3", 4, "3"}, 案例{"d1", 4, "0.1"},
          案例{"e", 4, "1e-05"}, 案例{"o", 6, R"({"a":1})"}, 案例{"a", 7, R"([1,"x"])"}}) {
        // Starts at a value outside the table, so a lookup that failed to write the type would
        // show.
        int 类型 = 99;
        EXPECT_EQ(对象.取成员(c.键, 类型), c.文本) << c.键;
        EXPECT_EQ(类型, c.类型) << c.键;
    }
}

TEST_F(JSON测试, 带类型置成员按表存值) {
    类_JSON对象 对象(设施_);
    ASSERT_TRUE(对象.新建());
    EXPECT_TRUE(对象.置成员("b", "false", 值类型::布尔)); // any non-empty text is true
    EXPECT_TRUE(对象.置成员("b0", "", 值类型::布尔));
    EXPECT_TRUE(对象.置成员("s", "0123"));
    // Leading blanks are skipped and reading stops at the first character that is no digit,
    // leaving -12.
    EXPECT_TRUE(对象.置成员("i", "  -12abc", 值类型::整数32));
    EXPECT_TRUE(对象.置成员("d", "0.1", 值类型::双精度)); // rounded to single precision
    EXPECT_TRUE(对象.置成员("l", "9000000000", 值类型::整数64));
    EXPECT_TRUE(对象.置成员("w", "-1", 值类型::无符号64)); // widened with its sign
    EXPECT_TRUE(对象.置成员("z", "x", 值类型::空值));
    // Objects and arrays cannot be set from text, and 10 is no accepted type code; the full text
    // below shows that refused keys leave nothing behind.
    EXPECT_FALSE(对象.置成员("o", "{}", 值类型::对象));
    EXPECT_FALSE(对象.置成员("a", "[]", 值类型::数组));
    EXPECT_FALSE(对象.置成员("q", "1", 10));
    EXPECT_EQ(对象.到文本(), R"({"b":true,"b0":false,"s":"0123","i":-12,"d":0.10000000149011612,)"
                             R"("l":9000000000,"w":18446744073709551615,"z":null})");
}

TEST_F(JSON测试, 序号从一开始越界为无值) {
    类_JSON对象 对象(设施_);
    ASSERT_TRUE(对象.解析文本(R"({"x":1,"y":"二"})"));
    int 类型 = 0;
    std::string 名;
    // Positions run from 1 to the member count, so both 0 and 3 fall outside a two-member object.
    EXPECT_EQ(对象.取成员_按序号(0, 类型, 名), "");
    EXPECT_EQ(类型, -1);
    EXPECT_EQ(对象.取成员_按序号(3, 类型, 名), "");
    EXPECT_EQ(类型, -1);
    EXPECT_EQ(对象.取成员_按序号(2, 类型, 名), "二");
    EXPECT_EQ(名, "y");
    类_JSON数组 数组(设施_);
    ASSERT_TRUE(数组.解析文本(R"([true,false,7])"));
    EXPECT_EQ(数组.取成员(0, 类型), "");
    EXPECT_EQ(类型, -1);
    EXPECT_EQ(数组.取成员(4, 类型), "");
    std::vector<std::string> 值;
    std::vector<int> 类型表;
    EXPECT_EQ(数组.取全部成员(值, 类型表), 3);
    // The false in the middle is an empty text; its type code 1 shows that it is a value.
    EXPECT_EQ(值, (std::vector<std::string>{"true", "", "7"}));
    EXPECT_EQ(类型表, (std::vector<int>{1, 1, 3}));
}

TEST_F(JSON测试, 取全部成员空对象与错种类) {
    类_JSON对象 对象(设施_);
    ASSERT_TRUE(对象.解析文本("{}"));
    std::vector<std::string> 名{"旧"}, 值{"旧"};
    std::vector<int> 类型{5};
    // An empty object is a valid result: the count is 0 and old contents of the output lists are
    // cleared.
    EXPECT_EQ(对象.取全部成员(名, 值, 类型), 0);
    EXPECT_TRUE(名.empty() && 值.empty() && 类型.empty());
    // Parsing accepts an array even in an object wrapper. The mismatch surfaces when members are
    // listed, as -1 with the output lists untouched, so callers have to check the count before
    // using them.
    ASSERT_TRUE(对象.解析文本("[1]"));
    名 = {"旧"};
    EXPECT_EQ(对象.取全部成员(名, 值, 类型), -1);
    EXPECT_EQ(名, std::vector<std::string>{"旧"});
}

TEST_F(JSON测试, 取成员对象只接受同种类) {
    类_JSON对象 来源(设施_);
    ASSERT_TRUE(来源.解析文本(R"({"list":[1,2],"obj":{"k":"v"}})"));
    类_JSON对象 目标(设施_);
    ASSERT_TRUE(目标.解析文本(R"({"keep":1})"));
    // A member of the wrong kind or a missing one is refused before the target changes, so its
    // earlier document survives.
    EXPECT_FALSE(来源.取成员对象("list", 目标));
    EXPECT_FALSE(来源.取成员对象("missing", 目标));
    EXPECT_EQ(目标.到文本(), R"({"keep":1})");
    EXPECT_TRUE(来源.取成员对象("obj", 目标));
    EXPECT_EQ(目标.取成员("k"), "v");
    // The target owns a copy: changing it leaves the source as it was.
    EXPECT_TRUE(目标.置成员("k", "w"));
    EXPECT_EQ(来源.到文本(), R"({"list":[1,2],"obj":{"k":"v"}})");
    类_JSON数组 数组目标(设施_);
    std::string 名;
    EXPECT_TRUE(来源.取成员对象_按序号(1, 数组目标, 名));
    EXPECT_EQ(名, "list");
    EXPECT_EQ(数组目标.到文本(), "[1,2]");
}

TEST_F(JSON测试, 坏文本解析后包装为空而非旧值) {
    类_JSON对象 对象(设施_);
    ASSERT_TRUE(对象.解析文本(R"({"a":1})"));
    // A failed parse drops the old document too; keeping it would let a caller that ignores the
    // result read stale values.
    EXPECT_FALSE(对象.解析文本("{not json"));
    EXPECT_TRUE(对象.是否无效());
    EXPECT_EQ(对象.到文本(), "");
    int 类型 = 0;
    EXPECT_EQ(对象.取成员("a", 类型), "");
    EXPECT_EQ(类型, -1);
    // Documents nested beyond what can be written back safely are refused, not parsed.
    EXPECT_FALSE(对象.解析文本(std::string(100000, '[') + std::string(100000, ']')));
    // A zero byte is no part of JSON: the parser must not take it for the end of the text and
    // accept what stands before it.
    for (const std::string& 文本 : {std::string("9\0garbage", 9), std::string("{}\0", 3)}) {
        EXPECT_FALSE(对象.解析文本(文本));
    }
    EXPECT_FALSE(对象.挂接(0));
    EXPECT_TRUE(对象.是否无效());
}

TEST_F(JSON测试, 存入的是副本且列表可重建) {
    类_JSON对象 信封(设施_);
    类_JSON数组 参数(设施_);
    ASSERT_TRUE(信封.新建());
    ASSERT_TRUE(参数.新建());
    ASSERT_TRUE(参数.加入成员("1"));
    // Stores a copy, which is why rebuilding the list below leaves the envelope with its 1.
    ASSERT_TRUE(信封.置成员对象("param", 参数));
    ASSERT_TRUE(参数.新建());
    ASSERT_TRUE(参数.加入成员("2"));
    EXPECT_EQ(信封.到文本(), R"({"param":["1"]})");
    EXPECT_EQ(参数.到文本(), R"(["2"])");
}

TEST_F(JSON测试, 挂接与释放遵守所有权) {
    const JSON句柄 外来 = 设施_->解析(R"({"x":1})");
    {
        类_JSON对象 对象(设施_);
        ASSERT_TRUE(对象.挂接(外来));
        // Marks the handle as borrowed, so the wrapper's destructor leaves it alone. The second
        // block omits this, and there the wrapper releases the value as its owner.
        对象.置借用(true);
    }
    EXPECT_EQ(设施_->类型(外来), 值类型::对象) << "a borrowed value outlives its wrapper";
    {
        类_JSON对象 对象(设施_);
        ASSERT_TRUE(对象.挂接(外来));
    }
    EXPECT_EQ(设施_->类型(外来), 值类型::无值) << "an owned value goes with its wrapper";
    类_JSON对象 留存(设施_);
    ASSERT_TRUE(留存.解析文本("{}"));
    // Closed while a wrapper still holds a document, which puts that wrapper's destructor after
    // the shutdown.
    设施_->关闭();
    EXPECT_TRUE(设施_->设施已关闭()); // the wrapper's destructor must not call in afterwards
}

TEST_F(JSON测试, 服务应答的成功判断) {
    类_服务应答 应答(设施_);
    ASSERT_TRUE(应答.解析文本(R"({"msg":"m"})"));
    // Looser than a full call, which rejects a reply without errcode; this check alone does not
    // prove that the code was present.
    EXPECT_TRUE(应答.是否成功()) << "no errcode reads as 0 here";
    ASSERT_TRUE(应答.解析文本(R"({"errcode":"1001","msg":"维护"})"));
    EXPECT_FALSE(应答.是否成功());
    EXPECT_EQ(应答.取消息(), "维护");
    EXPECT_EQ(应答.取错误代码(), "1001");
    ASSERT_TRUE(应答.解析文本(R"({"errcode":0})"));
    EXPECT_TRUE(应答.是否成功());
    EXPECT_EQ(应答.取错误代码(), "0");
}

TEST_F(JSON测试, 查找得到的位置在树改动后失效而不悬空) {
    const JSON句柄 根 = 设施_->解析(R"({"a":[1,2,3]})");
    int 类型 = 0;
    const JSON句柄 a = 设施_->取成员(根, "a", 类型);
    // The facility counts elements from 0, unlike the wrappers, which count from 1.
    const JSON句柄 第一 = 设施_->取元素(a, 0, 类型);
    EXPECT_EQ(设施_->读整数(第一), 1);
    ASSERT_TRUE(设施_->加入值(a, std::int32_t{4}));
    // Adding to the array invalidates handles to its elements, so they have to be fetched again;
    // the handle to the array itself still works.
    EXPECT_EQ(设施_->类型(第一), 值类型::无值);
    EXPECT_EQ(设施_->成员数(a), 4);
    设施_->释放(根);
    // Releasing the root takes the whole tree with it, and handles into it then read as no value.
    EXPECT_EQ(设施_->类型(a), 值类型::无值);
}

} // namespace
} // namespace k3
