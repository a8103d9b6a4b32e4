// Files and processes kept in memory: records what would have been written and started.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/process.h"

namespace k3::fakes {

// Keeps file contents in a map that the existence, delete and write calls share, and lists the
// program starts in order. Two switches let a test make writing or starting fail.
class 类_记录文件与进程 final : public 类_文件与进程 {
public:
    struct 启动记录 {
        std::string 程序;
        std::vector<std::string> 参数;
        bool operator==(const 启动记录&) const = default;
    };

    bool 文件存在(const std::string& 路径) override { return 文件.count(路径) > 0; }
    bool 删除文件(const std::string& 路径) override { return 文件.erase(路径) > 0; }
    bool 写可执行文件(const std::string& 路径, std::string_view 字节) override {
        if (!可写) {
            // A refused write leaves earlier contents untouched.
            return false;
        }
        文件[路径] = std::string(字节);
        return true;
    }
    // Answers at once, whatever the program or time limit.
    bool 等待程序退出(const std::string&, int) override { return true; }
    bool 启动分离(const std::string& 程序, const std::vector<std::string>& 参数) override {
        // Recorded even when the start is then reported as failed, so the list holds attempts.
        启动.push_back({程序, 参数});
        return 可启动;
    }
    std::string 运行目录() override { return "/run/dir"; }

    std::map<std::string, std::string> 文件;
    std::vector<启动记录> 启动;
    bool 可写 = true;
    bool 可启动 = true;
};

} // namespace k3::fakes
