// The plan-definition language: sections of planner headers, comments and blocks of play words.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/regex.h"

namespace k3 {

// Receives a message the user should see.
using 消息回调 = std::function<void(const std::string&)>;

struct 计划区块 {
    std::string 标签;
    std::string 玩法名文本;
    std::string 显示名文本;
};

struct 计划段 {
    std::string 计划员名;
    std::string 注释;
    std::vector<计划区块> 区块表;
};

// Lays items out a fixed number per line; a separator or line end follows every item.
class 类_文本排列 {
public:
    void 置格式(int 每行项数, std::string 分隔符 = " ", std::string 行尾 = "\r\n");
    void 加入(std::string_view 项);
    const std::string& 取文本() const { return 文本_; }

private:
    int 每行项数_ = 1;
    std::string 分隔符_ = " ";
    std::string 行尾_ = "\r\n";
    std::string 文本_;
    int 计数_ = 1;
};

class 类_计划解析 {
public:
    // `提示` shows the format message of a section without a header; it may be empty.
    explicit 类_计划解析(消息回调 提示 = {});
    ~类_计划解析();

    std::vector<计划段> 解析(std::string_view 文本);

private:
    void 展开区块(std::string_view 正文, 计划区块& 区块);

    struct 模式集;
    消息回调 提示_;
    std::unique_ptr<模式集> 模式_;
    类_文本排列 名称排列_;
    类_文本排列 显示排列_;
};

} // namespace k3
