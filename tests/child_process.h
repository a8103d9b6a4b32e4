// Starting the program under test as a child process, with variables of the test's own in front
// of the environment the test runs in.
#pragma once

#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace k3 {

// `设定` (NAME=VALUE each), then this process's own variables but those `设定` names.
inline std::vector<std::string> 子进程环境(std::vector<std::string> 设定) {
    std::vector<std::string> 环境 = 设定;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        bool 已设 = false;
        for (const std::string& s : 设定) {
            已设 = 已设 || v.substr(0, v.find('=') + 1) == s.substr(0, s.find('=') + 1);
        }
        if (!已设) {
            环境.emplace_back(v);
        }
    }
    return 环境;
}

// Forks and runs `程序` without arguments in the folder `目录`, with `环境` as its environment
// and, when `日志` is named, its output appended to that file. The child's pid, or -1.
inline pid_t 启动子进程(const std::string& 程序, const std::string& 目录,
                        std::vector<std::string> 环境, const std::string& 日志 = {}) {
    // All made before the fork: the child only calls what is safe between fork and exec.
    std::vector<char*> envp;
    for (auto& e : 环境) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(程序.c_str()), nullptr};
    const pid_t 进程 = ::fork();
    if (进程 == 0) {
        if (!日志.empty()) {
            const int fd = ::open(日志.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) {
                ::_exit(126);
            }
        }
        if (::chdir(目录.c_str()) != 0) {
            ::_exit(126);
        }
        ::execve(程序.c_str(), argv, envp.data());
        ::_exit(127);
    }
    return 进程;
}

} // namespace k3
