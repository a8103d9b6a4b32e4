// JSON documents: a handle table over a JSON library, and the wrapper classes the service client
// reads and builds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace k3 {

using JSON句柄 = std::uint32_t; // 0 is no value

// 值类型: the value-type codes handed to and returned by every operation below.
struct 值类型 {
    static constexpr int 无值 = -1;
    static constexpr int 空值 = 0;
    static constexpr int 布尔 = 1;
    static constexpr int 文本 = 2;
    static constexpr int 整数32 = 3;
    static constexpr int 双精度 = 4;
    static constexpr int 整数64 = 5;
    static constexpr int 对象 = 6;
    static constexpr int 数组 = 7;
    static constexpr int 无符号32 = 8;
    static constexpr int 无符号64 = 9;
};

// A scalar to store: null, boolean, string or one of the number widths.
using JSON标量 = std::variant<std::monostate, bool, std::string, std::int32_t, std::int64_t,
                              std::uint32_t, std::uint64_t, double>;

// The handle-based JSON reader and writer. A handle names either a value the caller owns (from
// 新建值, 解析 or a copy) or a place inside such a value (from a lookup); the latter stays valid
// until its tree is changed or released. Positions are counted from 0 here.
class JSON设施 {
public:
    JSON设施();
    ~JSON设施();
    JSON设施(const JSON设施&) = delete;
    JSON设施& operator=(const JSON设施&) = delete;

    // Releases every value; wrappers that go afterwards release nothing.
    void 关闭();
    bool 设施已关闭() const { return 已关闭_; }

    JSON句柄 新建值(int 种类);            // an empty object (6) or array (7); 0 on failure
    JSON句柄 解析(std::string_view 文本); // 0 when the text is not JSON
    std::string 写出(JSON句柄 值) const;  // empty when the handle denotes nothing
    void 释放(JSON句柄 值);
    int 类型(JSON句柄 值) const;
    std::int64_t 成员数(JSON句柄 值) const; // members or elements; 0 for anything else

    // Places inside a value; 0 and type -1 when there is none.
    JSON句柄 取成员(JSON句柄 对象, std::string_view 名, int& 类型);
    JSON句柄 取元素(JSON句柄 数组, std::int64_t 位置, int& 类型);
    JSON句柄 取条目(JSON句柄 值, std::int64_t 位置, int& 类型, std::string& 名);

    // Independent copies that the caller owns.
    JSON句柄 复制成员(JSON句柄 对象, std::string_view 名, int& 类型);
    JSON句柄 复制元素(JSON句柄 数组, std::int64_t 位置, int& 类型);
    JSON句柄 复制条目(JSON句柄 值, std::int64_t 位置, int& 类型, std::string& 名);

    bool 置成员值(JSON句柄 对象, std::string_view 名, const JSON标量& 值);
    bool 置成员副本(JSON句柄 对象, std::string_view 名, JSON句柄 值);
    bool 加入值(JSON句柄 数组, const JSON标量& 值);
    bool 加入副本(JSON句柄 数组, JSON句柄 值);

    bool 读布尔(JSON句柄 值) const;
    std::string 读文本(JSON句柄 值) const; // strings as they are, other scalars as JSON text
    std::int64_t 读整数(JSON句柄 值) const;
    std::uint64_t 读无符号(JSON句柄 值) const;
    double 读双精度(JSON句柄 值) const;

private:
    struct 内部;
    std::unique_ptr<内部> 内部_;
    bool 已关闭_ = false;
};

// One JSON value held through the facility. Wrappers own their value unless 借用 is set; a new
// value (新建, 解析文本, 挂接) releases the held one first. Positions are counted from 1.
class 类_JSON值 {
public:
    类_JSON值(std::shared_ptr<JSON设施> 设施, int 种类);
    virtual ~类_JSON值();
    类_JSON值(const 类_JSON值&) = delete;
    类_JSON值& operator=(const 类_JSON值&) = delete;

    void 置种类(int 种类) { 种类_ = 种类; }
    int 取种类() const { return 种类_; }
    bool 新建();
    bool 解析文本(std::string_view 文本);
    bool 挂接(JSON句柄 句柄);
    JSON句柄 取句柄() const { return 句柄_; }
    std::string 值到文本(JSON句柄 值, int 类型) const;
    std::string 到文本() const;
    std::int64_t 取成员数() const;
    bool 句柄有效(JSON句柄 句柄) const;
    void 置借用(bool 借用) { 借用_ = 借用; }
    int 取类型() const;
    void 释放();
    void 脱离() { 句柄_ = 0; }
    void 释放句柄();
    bool 是否无效() const { return !句柄有效(句柄_); }

protected:
    JSON设施& 设施() const { return *设施_; }

private:
    std::shared_ptr<JSON设施> 设施_;
    bool 借用_ = false;
    JSON句柄 句柄_ = 0;
    int 种类_;
};

class 类_JSON对象 : public 类_JSON值 {
public:
    explicit 类_JSON对象(std::shared_ptr<JSON设施> 设施);

    bool 置成员(std::string_view 键, std::string_view 值文本, int 类型 = 值类型::文本);
    bool 置成员句柄(std::string_view 键, JSON句柄 值);
    bool 置成员对象(std::string_view 键, const 类_JSON值& 其他);
    std::string 取成员(std::string_view 键, int& 类型) const;
    std::string 取成员(std::string_view 键) const; // the same without the type
    std::string 取成员_按序号(std::int64_t 位置, int& 类型, std::string& 名) const;
    bool 取成员对象(std::string_view 键, 类_JSON值& 目标) const;
    bool 取成员对象_按序号(std::int64_t 位置, 类_JSON值& 目标, std::string& 名) const;
    std::int64_t 取全部成员(std::vector<std::string>& 名, std::vector<std::string>& 值,
                            std::vector<int>& 类型) const;
};

class 类_JSON数组 : public 类_JSON值 {
public:
    explicit 类_JSON数组(std::shared_ptr<JSON设施> 设施);

    bool 加入成员(std::string_view 值文本, int 类型 = 值类型::文本);
    bool 加入句柄(JSON句柄 值);
    bool 加入对象(const 类_JSON值& 其他);
    bool 加入数组(const 类_JSON值& 其他);
    std::string 取成员(std::int64_t 位置, int& 类型) const;
    bool 取成员对象(std::int64_t 位置, 类_JSON值& 目标) const;
    std::int64_t 取全部成员(std::vector<std::string>& 值, std::vector<int>& 类型) const;
};

// A service reply: {errcode, msg, data}.
class 类_服务应答 : public 类_JSON对象 {
public:
    explicit 类_服务应答(std::shared_ptr<JSON设施> 设施);

    bool 是否成功() const;
    std::string 取消息() const;
    std::string 取错误代码() const;
};

} // namespace k3
