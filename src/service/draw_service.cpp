// The draw-data operations: start-up call, newest draw, draw table and newest issue.
#include "service/draw_service.h"

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

namespace {

constexpr int 连接次数 = 10;

} // namespace

类_开奖服务::类_开奖服务(std::shared_ptr<JSON设施> 设施, HTTP平台& 平台, const 服务设置& 设置)
    : 设施_(设施), 平台_(平台), 设置_(设置), 开奖接口_(设施, 平台, 设置), 连接应答_(设施),
      开奖应答_(设施) {}

类_开奖服务::~类_开奖服务() = default;

void 类_开奖服务::置错误(const std::string& 文本) {
    最后错误_ = 文本;
}

std::string 类_开奖服务::取错误() const {
    return 最后错误_;
}

bool 类_开奖服务::连接(const std::string& 地址, std::int32_t 应用编号,
                       const std::function<void()>& 处理等待事件) {
    类_接口调用 临时接口(设施_, 平台_, 设置_);
    临时接口.设置(地址, 应用编号);
    bool 成功 = false;
    for (int 次 = 0; 次 < 连接次数 && !成功; ++次) {
        成功 = 临时接口.调用(连接应答_, "init", {}, 数据模式_加密);
        if (!成功 && 处理等待事件) {
            处理等待事件();
        }
    }
    if (!成功) {
        置错误("初始化连接服务器失败！：" + 连接应答_.取消息() + " 错误代码：" +
               连接应答_.取错误代码());
        return false;
    }
    读初始化数据(连接应答_, 初始化数据_);
    最新期号地址_ = 初始化数据_.newphase;
    开奖接口_.设置(初始化数据_.drawurl, 应用编号);
    return true;
}

std::string 类_开奖服务::取会话令牌() const {
    return 会话令牌_;
}

初始化数据 类_开奖服务::取初始化数据() const {
    return 初始化数据_;
}

void 类_开奖服务::读初始化数据(const 类_服务应答& 应答, 初始化数据& 数据) const {
    数据.userurl = 应答.取成员("userurl");
    数据.drawurl = 应答.取成员("drawurl");
    数据.newphase = 应答.取成员("newphase");
    数据.advert1 = 应答.取成员("advert1");
    数据.advert2 = 应答.取成员("advert2");
    数据.version = 应答.取成员("version");
    数据.proupurl = 应答.取成员("proupurl");
    数据.seo = 应答.取成员("seo");
}

bool 类_开奖服务::取最新开奖数据(std::vector<std::string>& 列表) {
    if (!开奖接口_.调用(开奖应答_, "newestdraw", {会话令牌_}, 数据模式_加密)) {
        return false;
    }
    列表 = 分割文本(开奖应答_.取成员("data"), "| |");
    return !列表.empty();
}

bool 类_开奖服务::查询开奖(int 数目, 开奖表& 表) {
    std::string 文本;
    int 随机数 = 0;
    const std::vector<std::string> 参数 = {会话令牌_, 整数到文本(数目)};
    bool 成功 = 开奖接口_.执行调用(文本, "select_draw", 参数, 随机数, 开奖应答_);
    // A reply without a nested table, or with rows of different lengths, is a broken reply:
    // reported like a data member that cannot be opened, never handed on as draws.
    if (成功 && !(类_接口调用::截取数据(文本) && (文本.empty() || 解析开奖表(文本, 表)))) {
        类_接口调用::置错误应答(开奖应答_, "9999", "服务器访问错误!2", "");
        成功 = false;
    }
    if (!成功) {
        置错误("获取最新开奖数据失败!" + 开奖应答_.取消息() + " 错误代码：" +
               开奖应答_.取错误代码());
    }
    return 成功;
}

std::string 类_开奖服务::取最新期号() {
    std::string 文本 = 开奖接口_.读取(最新期号地址_);
    if (文本.empty()) {
        置错误("最新期号获取失败!");
    }
    return 文本;
}

bool 类_开奖服务::解析开奖表(const std::string& 数据, 开奖表& 表) {
    if (数据.empty()) {
        return false;
    }
    开奖表 结果;
    for (const auto& 行 : 分割文本(数据, "\r\n")) {
        结果.push_back(分割文本(行, "|+|"));
        if (结果.back().size() != 结果.front().size()) {
            return false;
        }
    }
    表 = std::move(结果);
    return true;
}

} // namespace k3
