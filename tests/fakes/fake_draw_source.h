// A draw-data source that answers from fields a test sets, and counts the calls it gets. It runs
// on the service thread: a test reads its counters once the answer is back.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "service/draw_source.h"

namespace k3::fakes {

class 类_假开奖数据源 final : public 类_开奖数据源 {
public:
    bool 连接(const std::string& 地址, std::int32_t) override {
        连接地址.push_back(地址);
        if (连接成功地址 != 地址) {
            错误 = "初始化连接服务器失败！：服务器访问失败! 错误代码：9999";
            return false;
        }
        return true;
    }
    std::string 取错误() const override { return 错误; }
    初始化数据 取初始化数据() const override { return 初始化; }
    bool 取最新开奖(开奖状态& 目标) override {
        ++最新开奖调用数;
        return 最新开奖成功 && 读最新开奖(最新开奖, 目标);
    }
    bool 查询开奖(int 数目, 开奖表& 表) override {
        查询数目 = 数目;
        ++查询调用数;
        if (!查询成功) {
            错误 = "获取最新开奖数据失败!服务器访问失败! 错误代码：9999";
            return false;
        }
        表 = 历史表;
        return true;
    }
    std::string 取最新期号() override {
        ++最新期号调用数;
        return 最新期号;
    }
    std::string 初始化地址() const override { return "http://127.0.0.1:1/appinit.php"; }
    std::string 备用初始化地址() const override { return "http://127.0.0.1:2/"; }
    std::int64_t 服务时区偏移秒() const override { return 时区偏移秒; }
    网页 取网页(const std::string& 地址) override {
        网页地址.push_back(地址);
        return {地址, 页面};
    }

    void 限时(bool 开) override { 限时中 = 开; }
    void 中止() override { 已中止 = true; }

    std::string 连接成功地址 = "http://127.0.0.1:1/appinit.php";
    std::vector<std::string> 连接地址;
    std::string 错误;
    std::int64_t 时区偏移秒 = 8 * 3600;
    初始化数据 初始化;
    bool 最新开奖成功 = true;
    std::vector<std::string> 最新开奖;
    int 最新开奖调用数 = 0;
    bool 查询成功 = true;
    开奖表 历史表;
    int 查询数目 = 0;
    int 查询调用数 = 0;
    std::string 最新期号;
    int 最新期号调用数 = 0;
    std::string 页面 = "<p>广告</p>";
    std::vector<std::string> 网页地址;
    bool 限时中 = false;
    std::atomic<bool> 已中止{false};
};

} // namespace k3::fakes
