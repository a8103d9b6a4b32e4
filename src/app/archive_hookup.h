// The draw archive joined into the program: every draw the refresh cycle takes in is stored, once
// after the start-up table the service's longer past is asked for, and the windows read ranges of
// it. All of it runs on the archive's thread; answers come back as events.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/archive_thread.h"
#include "app/service_thread.h"
#include "archive/draw_archive.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "program/refresh_cycle.h"

namespace k3 {

// Where the archive sits and where its one setting is read.
struct 档案设置 {
    std::string 档案路径; // "开奖档案.db" beside "配置.ini"
    std::string 配置路径; // "配置.ini"
    std::string 配置节;   // the edition's 软件名称
};

class 类_档案接入 {
public:
    // Joins the refresh cycle to the archive. The file is opened on the archive's thread when the
    // first draws arrive or the first read is asked, so that a program that never gets a draw
    // makes no file. `配置文件` reads 档案补取期数 there, on the archive's thread.
    类_档案接入(档案设置 设置, 类_服务线程& 服务, 类_刷新周期& 刷新周期, 类_消息框& 消息框,
                类_时钟& 时钟, std::unique_ptr<类_配置文件> 配置文件);
    类_档案接入(const 类_档案接入&) = delete;
    类_档案接入& operator=(const 类_档案接入&) = delete;

    using 读取完成 = std::function<void(开奖序列)>;

    // The draws with `起` <= 开奖时间 < `止`, date-times in the service's zone as the service
    // writes them ("2027-01-04 00:00:00") and compared as texts, oldest first. `完成` runs on the
    // GUI thread, unless `接收者` has gone by then; with nothing when there is no archive. A read
    // asked after the refresh cycle took a draw in (its plan-box refresh included) sees that draw.
    void 按时间读取(QObject* 接收者, std::string 起, std::string 止, 读取完成 完成);
    // The newest `数目` draws (every draw when negative), oldest first, the same way.
    void 读取最新(QObject* 接收者, std::int64_t 数目, 读取完成 完成);

    // Runs `完成` on the GUI thread once every draw handed over so far is stored (or refused).
    void 等存完(QObject* 接收者, std::function<void()> 完成);

    // How many draws the service is asked for once after the start-up table: the setting
    // 档案补取期数 of 配置.ini (default 1000; 0 turns it off).
    static constexpr int 默认补取期数 = 1000;

private:
    void 存入(std::vector<开奖记录> 开奖, 类_档案线程::结束时 到结束 = 类_档案线程::结束时::照做);
    // The archive opened on its thread before the first job that needs it; the setting is read
    // there too, as the file may wait for the disk.
    void 确保打开();
    void 补取();
    void 提示(const std::string& 消息);

    档案设置 设置_;
    类_服务线程& 服务_;
    类_消息框& 消息框_;
    类_时钟& 时钟_;
    // Its own reader of the settings file, used on the archive's thread alone.
    std::unique_ptr<类_配置文件> 配置文件_;
    bool 已打开_ = false;
    bool 已收到首表_ = false;
    std::optional<int> 补取期数_; // known once the file has opened
    bool 已补取_ = false;
    bool 已提示_ = false;
    QObject 守_; // answers are delivered while it lives
    // Last, so that its thread, which drains the draws still waiting, goes first.
    std::unique_ptr<类_档案线程> 线程_;
};

// "开奖档案.db" in the folder of the settings file at `配置路径`.
std::string 档案路径(const std::string& 配置路径);

// The program's archive, beside "配置.ini" in the current directory, joined to its refresh cycle
// and service thread.
std::unique_ptr<类_档案接入> 接上档案(类_服务线程& 服务, 类_刷新周期& 刷新周期, 类_消息框& 消息框,
                                      类_时钟& 时钟);

} // namespace k3
