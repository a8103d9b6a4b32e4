// k3plan's texts for its user: Chinese, as everything else the user sees, or English where the
// locale asks for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace k3 {

enum class 提示语言 { 中文, 英文 };

// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty (as the C
// library chooses its messages): English for "en" and "en_…", Chinese for anything else.
提示语言 取提示语言(const char* LC_ALL值, const char* LC_MESSAGES值, const char* LANG值);

// Every text k3plan writes to standard error, and its help, in one language.
class 类_k3plan提示 {
public:
    explicit 类_k3plan提示(提示语言 语言) : 语言_(语言) {}

    std::string_view 用法() const;
    std::string 未知选项(std::string_view 选项) const;
    std::string 缺值(std::string_view 选项) const;
    std::string 期数不对(std::string_view 值) const;
    std::string 最近不对(std::string_view 值) const;
    std::string 输出互斥() const;
    std::string CSV缺表() const;
    std::string 来源互斥() const;
    std::string 缺来源() const;
    // A name outside the edition's lists, with the valid ones.
    std::string 未知计划员(std::string_view 名, const std::vector<std::string>& 名单) const;
    std::string 未知玩法(std::string_view 名, const std::vector<std::string>& 名单) const;
    std::string 读不了历史(std::string_view 文件) const;
    std::string 读不了档案(std::string_view 文件, std::string_view 原因) const;
    std::string 坏行(std::string_view 文件, long long 行号) const;
    std::string 启动不了(std::string_view 程序, std::string_view 原因) const;

private:
    提示语言 语言_;
};

} // namespace k3
