// Files and processes as the update hand-over needs them: write an executable, start it detached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace k3 {

class 类_文件与进程 {
public:
    类_文件与进程() = default;
    virtual ~类_文件与进程() = default;
    类_文件与进程(const 类_文件与进程&) = delete;
    类_文件与进程& operator=(const 类_文件与进程&) = delete;

    virtual bool 文件存在(const std::string& 路径) = 0;
    virtual bool 删除文件(const std::string& 路径) = 0;

    // Writes the bytes to the path (replacing what is there) and marks the file executable.
    virtual bool 写可执行文件(const std::string& 路径, std::string_view 字节) = 0;

    // Waits until no process runs the executable at this path, at most `超时毫秒`; true when none
    // does (or nothing is at the path).
    virtual bool 等待程序退出(const std::string& 程序路径, int 超时毫秒) = 0;

    // Starts the program with each argument passed as it stands (no shell) and does not wait for
    // it; the started program outlives this process. False when it could not be started.
    virtual bool 启动分离(const std::string& 程序, const std::vector<std::string>& 参数) = 0;

    // The directory of the running executable.
    virtual std::string 运行目录() = 0;
};

// The operating system's implementation.
std::unique_ptr<类_文件与进程> 新建系统文件与进程();

// ".exe" on Windows, nothing elsewhere.
std::string_view 可执行后缀();

} // namespace k3
