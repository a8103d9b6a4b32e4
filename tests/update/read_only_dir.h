// A folder nobody may write to while the test runs: its permissions taken away, and where the
// test runs as the superuser (who writes regardless) a read-only bind mount over it.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace k3::测试 {

class 只读目录 {
public:
    explicit 只读目录(std::filesystem::path 目录) : 目录_(std::move(目录)) {
        namespace fs = std::filesystem;
        fs::permissions(目录_, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec);
        if (!可写()) {
            return;
        }
        挂载_ = 运行({"mount", "--bind", 目录_.string(), 目录_.string()});
        if (挂载_) {
            运行({"mount", "-o", "remount,bind,ro", 目录_.string()});
        }
    }
    ~只读目录() {
        // Lazily: a program still running in the folder would keep a plain unmount from ending.
        if (挂载_) {
            运行({"umount", "-l", 目录_.string()});
        }
        std::error_code 错;
        std::filesystem::permissions(目录_, std::filesystem::perms::owner_all, 错);
    }
    只读目录(const 只读目录&) = delete;
    只读目录& operator=(const 只读目录&) = delete;

    bool 有效() const { return !可写(); }

private:
    bool 可写() const {
        const auto 探 = 目录_ / ".probe";
        const bool 能 = static_cast<bool>(std::ofstream(探));
        std::error_code 错;
        std::filesystem::remove(探, 错);
        return 能;
    }
    static bool 运行(std::initializer_list<std::string> 命令) {
        std::vector<std::string> 参数(命令);
        std::vector<char*> argv;
        for (auto& a : 参数) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const pid_t 子 = ::fork();
        if (子 == 0) {
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        int 状态 = 0;
        return 子 > 0 && ::waitpid(子, &状态, 0) == 子 && WIFEXITED(状态) && WEXITSTATUS(状态) == 0;
    }

    std::filesystem::path 目录_;
    bool 挂载_ = false;
};

} // namespace k3::测试
