// A rectangular table of texts addressed by 1-based row and column, with range-checked access.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace k3 {

// Every range error goes through the virtual 报错 and is answered with a neutral result (the empty
// text, false or -1); nothing is thrown.
class 类_文本矩阵操作 {
public:
    explicit 类_文本矩阵操作(类_消息框& 消息框) : 消息框_(&消息框) {}
    virtual ~类_文本矩阵操作() = default;
    类_文本矩阵操作(const 类_文本矩阵操作&) = default;
    类_文本矩阵操作& operator=(const 类_文本矩阵操作&) = default;

    virtual void 报错(std::string_view 消息);
    virtual void 清除();
    int 是否已初始化() const { return 已初始化; }

    // Rows at `行分隔符`, cells at `列分隔符`; empty rows are dropped. Rows with fewer cells than
    // the widest fail unless `补齐` is exactly 1, which pads them with empty cells.
    bool 初始化(std::string_view 文本, std::string_view 列分隔符 = " ",
                std::string_view 行分隔符 = "\r\n", int 补齐 = 0);
    // Cuts the array into rows of `列数`; any non-zero `补齐` lets the last row be short.
    bool 初始化_数组(const std::vector<std::string>& 数组, int 列数, int 补齐 = 0);
    bool 初始化_数组_二维(const std::vector<std::vector<std::string>>& 数组);

    std::string 取行文本(int 行索引);
    std::string 取列文本(int 列索引);
    std::string 取文本(int 行索引, int 列索引);
    std::string 取行分隔符() const { return 行分隔符; }
    std::string 取列分隔符() const { return 列分隔符; }
    std::string 一维_取文本(int 一维索引);
    // Cells joined by one space, rows by CR LF, whatever separators 初始化 used.
    std::string 取矩阵文本() const;
    int 取行数() const { return 行数; }
    int 取列数() const { return 列数; }
    double 取单元数() const { return static_cast<double>(行数) * 列数; }
    int 取一维索引(int 行索引, int 列索引);
    // Searches column 1 top to bottom, then column 2, and so on.
    bool 查找文本(std::string_view 文本);
    bool 查找文本(std::string_view 文本, int& 行索引, int& 列索引);
    int 一维索引转坐标(int 一维索引, int& 行索引, int& 列索引) const;
    int 查找一维索引(std::string_view 文本);

    // 0 for a limit means every row or column.
    void 迭代_初始化(int 行索引 = 0, int 列索引 = 0);
    bool 迭代();
    std::string 迭代_取数据();

protected:
    类_消息框& 消息框() const { return *消息框_; }

    std::vector<std::vector<std::string>> 行表;
    std::vector<std::string> 行文本表;
    std::int32_t 列数 = 0;
    std::int32_t 行数 = 0;
    std::string 列分隔符;
    std::string 行分隔符;
    std::int32_t 已初始化 = 0;
    std::int32_t 迭代索引x = 0;
    std::int32_t 迭代索引y = 0;
    std::int32_t 固定列 = 0;
    std::int32_t 固定行 = 0;

    // Each reports through 报错, with a message starting with `操作名`, an index below 1 or above
    // the largest; true when the index is in range.
    bool 检查行(std::string_view 操作名, int 行索引, int 最大行);
    bool 检查列(std::string_view 操作名, int 列索引, int 最大列);

private:
    // The row first, then the column, against this matrix's counts.
    bool 检查坐标(std::string_view 操作名, int 行索引, int 列索引);
    const std::string& 单元(int 行索引, int 列索引) const;

    类_消息框* 消息框_;
};

} // namespace k3
