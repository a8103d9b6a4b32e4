// Runs k3-draw-service as a child process on free loopback ports for the length of a test.
#pragma once

#include "platform/http.h"

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace k3 {

class 服务进程 {
public:
    服务进程() = default;
    ~服务进程();
    服务进程(const 服务进程&) = delete;
    服务进程& operator=(const 服务进程&) = delete;

    // Starts the service with free ports and `参数`, with "NAME=value" entries of `附加环境` in
    // its environment, and waits for its ready line.
    bool 启动(const std::vector<std::string>& 参数, std::string& 错误,
              const std::vector<std::string>& 附加环境 = {});
    // Stops it by its process id and waits for it, so that no zombie is left. True when it
    // ended on its own with status 0 (under the sanitizers: without a finding).
    bool 停止();

    int 主端口 = 0;
    int 备用端口 = 0;
    int 控制端口 = 0;
    std::string 主地址() const;   // the primary initialisation address
    std::string 备用地址() const; // the fallback one

    // POSTs to the control port; true on status 200.
    bool 控制(const std::string& 路径, const std::string& 正文 = "");
    // A counter of GET /stats ("init", "key", "newphase", ...), 0 when absent.
    long 次数(const std::string& 名);
    // The calls of GET /calls ("init", "key", ...) since the start or the last /reset, in order.
    std::vector<std::string> 调用顺序();

private:
    pid_t 进程_ = -1;
    int 输出_ = -1;
    std::unique_ptr<HTTP平台> 平台_ = 新建系统HTTP平台();
    std::unique_ptr<HTTP连接> 连接_;
};

struct 程序结果 {
    int 退出码 = -1;
    std::string 标准输出;
    std::string 标准错误;
};

// Runs a program to its end with extra "NAME=value" entries in its environment.
程序结果 运行程序(const std::vector<std::string>& 参数, const std::vector<std::string>& 附加环境);

} // namespace k3
