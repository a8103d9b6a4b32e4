// The program's draw-data source over the service client.
#include "service/service_source.h"

#include <algorithm>

#include "platform/http.h"
#include "service/draw_service.h"
#include "service/json.h"
#include "service/settings.h"

namespace k3 {

namespace {

HTTP设置 图片设置(HTTP设置 设置) {
    设置.应答上限 = std::min(设置.应答上限, 网页图片上限);
    return 设置;
}

class 类_服务数据源 final : public 类_开奖数据源 {
public:
    类_服务数据源(服务设置 设置, std::unique_ptr<HTTP平台> HTTP)
        : 设置_(std::move(设置)), HTTP_(std::move(HTTP)),
          服务_(std::make_shared<JSON设施>(), *HTTP_, 设置_),
          网页连接_(HTTP_->新建连接(设置_.http)), 图片连接_(HTTP_->新建连接(图片设置(设置_.http))) {
    }

    bool 连接(const std::string& 地址, std::int32_t 应用编号) override {
        return 服务_.连接(地址, 应用编号);
    }
    std::string 取错误() const override { return 服务_.取错误(); }
    初始化数据 取初始化数据() const override { return 服务_.取初始化数据(); }
    bool 取最新开奖(开奖状态& 目标) override {
        std::vector<std::string> 字段;
        return 服务_.取最新开奖数据(字段) && 读最新开奖(字段, 目标);
    }
    bool 查询开奖(int 数目, 开奖表& 表) override { return 服务_.查询开奖(数目, 表); }
    std::string 取最新期号() override { return 服务_.取最新期号(); }
    std::string 初始化地址() const override { return 设置_.初始化地址; }
    std::string 备用初始化地址() const override { return 设置_.备用初始化地址; }
    std::int64_t 服务时区偏移秒() const override { return 设置_.服务时区偏移秒; }
    网页 取网页(const std::string& 地址) override {
        HTTP请求 请求;
        请求.地址 = 地址;
        请求.重定向上限 = 5;
        const HTTP应答 应答 = 网页连接_->执行(请求);
        if (!应答.成功 || 应答.状态 != 200) {
            return {地址, {}};
        }
        return {应答.地址.empty() ? 地址 : 应答.地址, 网页到UTF8(应答.内容类型, 应答.正文)};
    }
    网页图片 取图片(const std::string& 地址) override {
        HTTP请求 请求;
        请求.地址 = 地址;
        const HTTP应答 应答 = 图片连接_->执行(请求);
        if (!应答.成功 || 应答.状态 != 200) {
            return {};
        }
        return {应答.正文, 应答.内容类型};
    }
    void 限时(bool 开) override {
        using namespace std::chrono;
        服务_.置截止(开 ? std::optional(steady_clock::now() + milliseconds(设置_.http.总超时毫秒))
                        : std::nullopt);
    }
    void 中止() override { HTTP_->中止(); }

private:
    服务设置 设置_;
    std::unique_ptr<HTTP平台> HTTP_;
    类_开奖服务 服务_;
    std::unique_ptr<HTTP连接> 网页连接_;
    std::unique_ptr<HTTP连接> 图片连接_;
};

} // namespace

std::unique_ptr<类_开奖数据源> 新建服务数据源(std::unique_ptr<HTTP平台> HTTP, std::string& 错误) {
    服务设置 设置;
    if (!读服务设置(设置, 错误)) {
        return nullptr;
    }
    return std::make_unique<类_服务数据源>(std::move(设置), std::move(HTTP));
}

} // namespace k3
