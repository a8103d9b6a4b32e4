// A stand-in program for the process tests, built for every system the tests run on.
//   args_echo OUT ARGS...      writes the number of ARGS, then each on a line of its own, to OUT
//   args_echo --wait-for FILE  runs until FILE exists, at most two minutes
//   args_echo                  writes a file "started" beside itself
//   args_echo --after-update V the same, as a new build the updater starts, holding "started V"
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/file.h"
#include "platform/process.h"

#ifdef _WIN32
#include "platform/win32/command_line.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // argv arrives in the ANSI code page; the wide command line keeps every character.
    (void)argc;
    (void)argv;
    std::vector<std::string> 实参 = k3::UTF8命令行();
#else
    std::vector<std::string> 实参(argv, argv + argc);
#endif
    实参.erase(实参.begin());
    if (实参.empty() || (实参.size() == 2 && 实参[0] == "--after-update")) {
        const std::string 内容 = 实参.empty() ? "started" : "started " + 实参[1];
        return k3::原子写文件(k3::新建系统文件与进程()->运行目录() + "/started", 内容) ? 0 : 1;
    }
    if (实参.size() == 2 && 实参[0] == "--wait-for") {
        for (int i = 0; i < 1200 && !k3::路径存在(实参[1]); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    }
    std::string 内容 = std::to_string(实参.size() - 1) + "\n";
    for (std::size_t i = 1; i < 实参.size(); ++i) {
        内容 += 实参[i] + "\n";
    }
    return k3::原子写文件(实参[0], 内容) ? 0 : 1;
}
