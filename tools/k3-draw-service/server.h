// The bundled draw-data service: the interface addresses, the plain pages and the control port.
#pragma once

#include "faults.h"
#include "protocol.h"
#include "schedule.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace k3 {

struct 服务端设置 {
    std::string 绑定地址 = "127.0.0.1";
    std::string 公开地址; // host put into the addresses sent out; the bound address when empty
    int 主端口 = 18641;   // "init" at /appinit.php
    int 备用端口 = 18642; // "init" at /
    int 控制端口 = 18643; // fault switches, always on loopback
    std::string 版本 = "1.41";
    std::string 应用编号 = "2001";
    // The update served at the address announced as "proupurl"; without one that address and
    // its digest answer 404, so that an update offered by mistake replaces nothing.
    std::optional<std::string> 更新文件;
    // The release manifest served at the update's address + ".manifest" and the publisher's
    // signature over it at the address + ".sig", as a publisher made them; 404 without them.
    std::optional<std::string> 更新清单;
    std::optional<std::string> 更新签名;
    // A private key (PEM) the service writes and signs the manifest with itself, for the program
    // 更新程序名 at the announced version, when no manifest is given.
    std::optional<std::string> 签名私钥;
    std::string 更新程序名 = "宸衡安徽快3计划全能版";
    std::string 传输密钥;
    std::int64_t 应答因子 = 0;
    赛程设置 赛程;
    故障设置 故障;
};

class 类_开奖服务端 {
public:
    explicit 类_开奖服务端(服务端设置 设置);
    ~类_开奖服务端();
    类_开奖服务端(const 类_开奖服务端&) = delete;
    类_开奖服务端& operator=(const 类_开奖服务端&) = delete;

    // Binds the three ports (0 picks a free one) and starts serving.
    bool 启动(std::string& 错误);
    void 停止();
    int 主端口() const { return 设置_.主端口; }
    int 备用端口() const { return 设置_.备用端口; }
    int 控制端口() const { return 设置_.控制端口; }

private:
    struct 答复 {
        int 状态 = 200;
        std::string 正文;
        std::string 类型 = "application/json; charset=utf-8";
        long 延迟毫秒 = 0;
        bool 无尽 = false; // 2 GiB without a length instead of the body
    };

    void 登记接口(httplib::Server& 服务器, const std::string& 初始化路径);
    void 登记控制();
    答复 处理提交(const std::string& 正文, const std::string& 函数集, const std::string& 基址);
    答复 处理函数(const 请求信封& 信封, const std::string& 基址);
    答复 成品(const std::string& 目标, nlohmann::ordered_json 内容) const;
    std::string 错误答复(const std::string& 代码, const std::string& 消息) const;
    std::string 基址(const httplib::Request& 请求) const;
    std::string 最新开奖行(std::int64_t 序号) const;
    std::string 开奖表文本(std::int64_t 最新, std::int64_t 数目) const;
    // The numbers and serial of a draw as the bad-numbers and bad-serial faults make them for
    // `函数`.
    void 改坏(std::string& 开奖号, std::string& 序号, std::string_view 函数) const;
    std::string 所发更新() const; // the update file as the faults have it served; needs 锁_
    // The manifest and its signature as the faults have them served; nothing for 404. Need 锁_.
    std::optional<std::string> 所发清单() const;
    std::optional<std::string> 所发签名() const;
    std::optional<std::string> 真清单() const; // the publisher's manifest
    void 登记更新(httplib::Server& 服务器);

    服务端设置 设置_;
    std::mutex 锁_; // guards everything below and the fault switches in 设置_
    类_开奖赛程 赛程_;
    类_密钥簿 密钥簿_;
    std::map<std::string, long> 次数_;
    std::vector<std::string> 顺序_;     // the calls since the start or the last reset, in order
    void 记下(const std::string& 调用); // counts a call and logs it; needs 锁_
    httplib::Server 主_;
    httplib::Server 备用_;
    httplib::Server 控制_;
    std::vector<std::thread> 线程_;
};

} // namespace k3
