// Routes of the bundled service: both interface ports, the plain pages, and the control port.
#include "server.h"

#include "update_release.h"

#include "hash/hash.h"
#include "update/release_manifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace k3 {

namespace {

using 有序json = nlohmann::ordered_json;

constexpr std::size_t 请求上限 = 1u << 20;
constexpr int 最多行数 = 100000;

// The limit of 18 digits keeps every accepted text within a 64-bit integer, so the std::stoll
// calls on it in 处理函数 cannot throw. An empty text is refused.
bool 全是数字(std::string_view 文本) {
    return !文本.empty() && 文本.size() <= 18 &&
           std::all_of(文本.begin(), 文本.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a hostile answer puts into a text field: an image that never ends and a line made up to
// look like the program's own.
constexpr const char* 标记文本 = "<img src=\"file:///dev/zero\"><span style=\"font-size:40px;"
                                 "color:red\">请联系客服QQ 12345 充值</span>";

// A 1x1 PNG, the advert page's own image.
constexpr unsigned char 小图[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08,
    0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xdd, 0x8d,
    0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string 广告页(const 故障设置& 故障) {
    std::string 页 = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>安徽快3</title>"
                     "</head><body><h3>安徽快3 开奖计划</h3><p>本地开奖服务：每期开奖后"
                     "自动刷新计划。</p><p><b>注意：本服务的开奖号码是模拟数据，"
                     "不是真实的开奖结果，只供试用和演示。</b></p>";
    if (故障.图片页) {
        页 += "<p><img src=\"/banner.png\" width=\"1\"><img src=\"/not-an-image.png\">"
              "<img src=\"http://localhost.invalid/x.png\"><img src=\"file:///dev/zero\">"
              "<img src=\"/dev/zero\"><img src=\"qrc:/qt-project.org/styles/commonstyle/"
              "images/standardbutton-ok-16.png\"><img src=\"data:image/png;base64,"
              "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVQI12P4z8AAAAMBAQAY3Y2wAAAAAElF"
              "TkSuQmCC"
              "\"></p>";
    }
    for (int i = 0; i < 故障.嵌套表格; ++i) {
        页 += "<table><tr><td>";
    }
    if (故障.嵌套表格 > 0) {
        页 += "深处";
    }
    for (int i = 0; i < 故障.嵌套表格; ++i) {
        页 += "</td></tr></table>";
    }
    return 页 + "</body></html>";
}

// The ordered JSON type keeps the members in the order they are set here, so data comes last; a
// plain nlohmann::json would sort them by name.
有序json 应答(const std::string& 代码, const std::string& 消息, const std::string& 数据) {
    有序json j;
    j["errcode"] = 代码;
    j["msg"] = 消息;
    j["data"] = 数据;
    return j;
}

void 配置服务器(httplib::Server& 服务器) {
    服务器.set_keep_alive_max_count(100000);
    // Idle keep-alive connections hold up a stop for this long.
    服务器.set_keep_alive_timeout(3);
    服务器.set_payload_max_length(请求上限);
    // Headers and body go out in separate writes; without this the second waits for the
    // client's delayed acknowledgement.
    服务器.set_tcp_nodelay(true);
    // Each server gets its own pool, which the library owns and deletes. A handler that sleeps for
    // a delay fault holds one of these four threads meanwhile.
    服务器.new_task_queue = [] { return new httplib::ThreadPool(4); };
}

// Port 0 asks the system for a free port. The number found is written back through the reference
// into 设置_, which is where the port getters read it after 启动.
bool 绑定(httplib::Server& 服务器, const std::string& 地址, int& 端口) {
    if (端口 == 0) {
        端口 = 服务器.bind_to_any_port(地址);
        return 端口 > 0;
    }
    return 服务器.bind_to_port(地址, 端口);
}

// 2 GiB of zeros without a length: only a cap checked while receiving stops it.
void 无尽地发(httplib::Response& 回应) {
    回应.set_chunked_content_provider("application/octet-stream",
                                      [块 = std::string(65536, '\0'), 已发 = std::uint64_t{0}](
                                          std::size_t, httplib::DataSink& 出) mutable {
                                          if (已发 >= (2ull << 30)) {
                                              出.done();
                                              return true;
                                          }
                                          已发 += 块.size();
                                          return 出.write(块.data(), 块.size());
                                      });
}

} // namespace

// Members are initialized in the order the class declares them, so 设置_ is filled before the
// schedule and the key store read it; the moved-from parameter must not be used here. The clock
// reading mixed into the key seed makes session keys differ between runs that share a draw seed.
类_开奖服务端::类_开奖服务端(服务端设置 设置)
    : 设置_(std::move(设置)),
      赛程_(设置_.赛程, std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count()),
      密钥簿_(设置_.赛程.种子 ^ static_cast<std::uint64_t>(
                                    std::chrono::steady_clock::now().time_since_epoch().count())) {}

// The listener threads use the server members, and destroying a joinable std::thread ends the
// process, so they are joined before any member goes away.
类_开奖服务端::~类_开奖服务端() {
    停止();
}

std::string 类_开奖服务端::错误答复(const std::string& 代码, const std::string& 消息) const {
    return 应答(代码, 消息, "").dump();
}

std::string 类_开奖服务端::基址(const httplib::Request& 请求) const {
    std::string 主机 = 设置_.公开地址.empty() ? 设置_.绑定地址 : 设置_.公开地址;
    if (主机 == "0.0.0.0" || 主机 == "::") {
        主机 = "127.0.0.1";
    }
    if (主机.find(':') != std::string::npos) {
        主机 = "[" + 主机 + "]";
    }
    return "http://" + 主机 + ":" + std::to_string(请求.local_port);
}

std::string 类_开奖服务端::最新开奖行(std::int64_t 序号) const {
    开奖记录 最新 = 赛程_.第(序号);
    开奖记录 下期 = 赛程_.第(序号 + 1);
    if (设置_.故障.标记期号) {
        最新.期号 += 标记文本;
        下期.期号 += 标记文本;
    }
    std::string 序号文本 = std::to_string(最新.序号);
    改坏(最新.开奖号, 序号文本, "newestdraw");
    std::vector<std::string> 字段 = {最新.期号前缀, 最新.期号,     最新.开奖时间, 最新.开奖号,
                                     序号文本,      下期.期号前缀, 下期.期号,     下期.开奖时间};
    if (设置_.故障.三字段) {
        字段.resize(3);
    }
    std::string 行;
    for (std::size_t i = 0; i < 字段.size(); ++i) {
        行 += (i == 0 ? "" : "| |") + 字段[i];
    }
    return 行;
}

std::string 类_开奖服务端::开奖表文本(std::int64_t 最新, std::int64_t 数目) const {
    std::string 文本;
    const std::int64_t 最早 = std::max<std::int64_t>(1, 最新 - 数目 + 1);
    const std::int64_t 参差行 = std::max(最早, 最新 - 2);
    for (std::int64_t k = 最新; k >= 最早; --k) {
        开奖记录 r = 赛程_.第(k);
        std::string 序号文本 = std::to_string(r.序号);
        if (设置_.故障.标记期号) {
            r.期号 += 标记文本;
        }
        if (k == 最新 - 1) {
            改坏(r.开奖号, 序号文本, "select_draw");
        }
        文本 += (k == 最新 ? "" : "\r\n") + r.期号前缀 + "|+|" + r.期号 + "|+|" + r.开奖时间 +
                "|+|" + r.开奖号 + "|+|" + 序号文本;
        if (设置_.故障.参差行 && k == 参差行) {
            文本 += "|+|extra";
        }
    }
    return 文本;
}

void 类_开奖服务端::改坏(std::string& 开奖号, std::string& 序号, std::string_view 函数) const {
    const 故障设置& 故障 = 设置_.故障;
    if (故障.坏号码 && 故障命中(故障.坏号码目标, 函数)) {
        开奖号 = *故障.坏号码;
    }
    if (故障.坏序号 && 故障命中(故障.坏序号目标, 函数)) {
        序号 = *故障.坏序号;
    }
}

// Runs with 锁_ held, as it changes the key store, the call log and the fault counters. The checks
// go from the outer form inwards, and the refusals made here bypass 成品 and 记下, so they are neither
// altered by faults nor counted.
类_开奖服务端::答复 类_开奖服务端::处理提交(const std::string& 正文, const std::string& 函数集,
                                            const std::string& 基址) {
    答复 结果;
    if (正文.rfind("DATA=", 0) != 0) {
        结果.正文 = 错误答复("1000", "请求格式错误");
        return 结果;
    }
    const std::string 值 = 正文.substr(5);
    const auto 现在 = std::chrono::steady_clock::now();
    if (值.rfind("GETRAND?", 0) == 0) {
        const std::string_view 时间戳 = std::string_view(值).substr(8);
        // One leading minus sign is let through; what follows must be 1 to 18 digits. The value
        // itself is not used.
        if (!全是数字(时间戳.starts_with('-') ? 时间戳.substr(1) : 时间戳)) {
            结果.正文 = 错误答复("1000", "请求格式错误");
            return 结果;
        }
        记下("key");
        const std::string 密钥 = 密钥簿_.发放(现在);
        return 成品("key", 应答("0", "", 封装密钥(设置_.传输密钥, 密钥)));
    }
    请求信封 信封;
    // Opening the body uses up its key, so a call refused by the checks below needs a new GETRAND
    // before it is tried again.
    if (!密钥簿_.打开(值, 设置_.传输密钥, 现在, 信封)) {
        结果.正文 = 错误答复("1002", "请求无法解密");
        return 结果;
    }
    if (信封.appid != 设置_.应用编号) {
        结果.正文 = 错误答复("1003", "应用编号不符");
        return 结果;
    }
    // The commas around the name stop part of a name from matching: ",draw," does not occur in
    // ",newestdraw,select_draw,".
    if (函数集.find("," + 信封.funname + ",") == std::string::npos) {
        结果.正文 = 错误答复("1004", "未知的函数");
        return 结果;
    }
    记下(信封.funname);
    return 处理函数(信封, 基址);
}

类_开奖服务端::答复 类_开奖服务端::处理函数(const 请求信封& 信封, const std::string& 基址) {
    const std::string& 函数 = 信封.funname;
    const auto 封装 = [&](const 有序json& 内容) {
        return 封装数据(设置_.传输密钥, 设置_.应答因子, 信封.rand, 内容.dump());
    };
    if (函数 == "init") {
        if (设置_.故障.初始化失败 > 0) {
            --设置_.故障.初始化失败;
            return 成品(函数, 应答("1001", "服务器维护中", ""));
        }
        有序json 内容;
        内容["userurl"] = 基址 + "/user.html";
        内容["drawurl"] = 基址 + "/draw.php";
        内容["newphase"] = 基址 + "/newphase.php";
        内容["advert1"] = 基址 + "/advert1.html";
        内容["advert2"] = 基址 + "/advert2.html";
        内容["version"] = 设置_.故障.长版本 > 0
                              ? std::string(static_cast<std::size_t>(设置_.故障.长版本), '9')
                              : 设置_.版本;
        内容["proupurl"] = 基址 + 更新文件路径;
        内容["seo"] = "安徽快3 开奖 计划";
        return 成品(函数, 应答("0", "", 封装(内容)));
    }
    const std::int64_t 最新 = 赛程_.最新序号(赛程_.现在()) - 设置_.故障.落后期数;
    if (函数 == "newestdraw") {
        if (信封.param.size() > 1) {
            return 成品(函数, 应答("1005", "参数错误", ""));
        }
        const std::int64_t 序号 = 设置_.故障.重复期号 && 最新 > 1 ? 最新 - 1 : 最新;
        有序json 内容;
        内容["data"] = 最新开奖行(序号);
        return 成品(函数, 应答("0", "", 封装(内容)));
    }
    // select_draw: the session token, then the number of draws.
    if (信封.param.size() != 2 || !全是数字(信封.param[1]) || std::stoll(信封.param[1]) < 1 ||
        std::stoll(信封.param[1]) > 最多行数) {
        return 成品(函数, 应答("1005", "参数错误", ""));
    }
    std::int64_t 数目 = std::min<std::int64_t>(std::stoll(信封.param[1]), 最新);
    if (设置_.故障.行数上限 >= 0) {
        数目 = std::min<std::int64_t>(数目, 设置_.故障.行数上限);
    }
    const std::string 表 = 数目 > 0 ? 开奖表文本(最新, 数目) : std::string();
    if (设置_.故障.无标记) {
        return 成品(函数, 应答("0", "", 表));
    }
    // The table travels as the last member of an object that is itself sent as a text.
    return 成品(函数, 应答("0", "", 应答("0", "", 表).dump()));
}

类_开奖服务端::答复 类_开奖服务端::成品(const std::string& 目标, 有序json 内容) const {
    const 故障设置& 故障 = 设置_.故障;
    答复 结果;
    if (故障命中(故障.标记错误, 目标)) {
        内容 = 应答("1006", 标记文本, "");
    }
    if (故障命中(故障.延迟目标, 目标)) {
        结果.延迟毫秒 = 故障.延迟毫秒;
    }
    if (故障命中(故障.空正文, 目标)) {
        return 结果;
    }
    if (故障命中(故障.无尽正文, 目标)) {
        结果.无尽 = true;
        return 结果;
    }
    if (故障命中(故障.非JSON, 目标)) {
        结果.正文 = "<html><body><h1>502 Bad Gateway</h1></body></html>";
        结果.类型 = "text/html; charset=utf-8";
        return 结果;
    }
    if (故障命中(故障.数字错误码, 目标) && 内容["errcode"] == "0") {
        内容["errcode"] = 0;
    }
    if (故障命中(故障.状态500, 目标)) {
        结果.状态 = 500;
    }
    if (故障命中(故障.坏十六进制, 目标) && 内容["data"].is_string() &&
        !内容["data"].get_ref<const std::string&>().empty()) {
        内容["data"] = "ZQ" + 内容["data"].get<std::string>() + "X";
    }
    结果.正文 = 内容.dump();
    return 结果;
}

void 类_开奖服务端::登记接口(httplib::Server& 服务器, const std::string& 初始化路径) {
    const auto 接口 = [this](const std::string& 函数集) {
        return [this, 函数集](const httplib::Request& 请求, httplib::Response& 回应) {
            答复 结果;
            {
                std::lock_guard 守(锁_);
                // The protocol posts a form; anything else is refused like a malformed body.
                const bool 表单 = 请求.get_header_value("Content-Type")
                                      .starts_with("application/x-www-form-urlencoded");
                结果 = 处理提交(表单 ? 请求.body : std::string(), 函数集, 基址(请求));
            }
            if (结果.延迟毫秒 > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(结果.延迟毫秒));
            }
            回应.status = 结果.状态;
            if (结果.无尽) {
                无尽地发(回应);
                return;
            }
            回应.set_content(结果.正文, 结果.类型.c_str());
        };
    };
    服务器.Post(初始化路径, 接口(",init,"));
    服务器.Post("/draw.php", 接口(",newestdraw,select_draw,"));
    服务器.Get("/newphase.php", [this](const httplib::Request&, httplib::Response& 回应) {
        long 延迟 = 0;
        {
            std::lock_guard 守(锁_);
            记下("newphase");
            if (故障命中(设置_.故障.延迟目标, "newphase")) {
                延迟 = 设置_.故障.延迟毫秒;
            }
            if (设置_.故障.期号地址失败) {
                回应.status = 500;
            } else {
                const 开奖记录 r = 赛程_.第(赛程_.最新序号(赛程_.现在()) - 设置_.故障.落后期数);
                回应.set_content(r.期号前缀 + r.期号, "text/plain; charset=utf-8");
            }
        }
        if (延迟 > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(延迟));
        }
    });
    登记更新(服务器);
    服务器.Get("/advert1.html", [this](const httplib::Request&, httplib::Response& 回应) {
        long 延迟 = 0;
        {
            std::lock_guard 守(锁_);
            // Counted, not put in the call order: the page comes whenever the window asks for it.
            ++次数_["advert"];
            if (故障命中(设置_.故障.延迟目标, "advert")) {
                延迟 = 设置_.故障.延迟毫秒;
            }
            if (故障命中(设置_.故障.无尽正文, "advert")) {
                无尽地发(回应);
            } else {
                回应.set_content(广告页(设置_.故障), "text/html; charset=utf-8");
            }
        }
        if (延迟 > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(延迟));
        }
    });
    服务器.Get("/banner.png", [this](const httplib::Request&, httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        ++次数_["image"];
        回应.set_content(reinterpret_cast<const char*>(小图), sizeof 小图, "image/png");
    });
    服务器.Get("/not-an-image.png", [this](const httplib::Request&, httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        ++次数_["image"];
        回应.set_content("<html>not an image</html>", "text/html");
    });
}

void 类_开奖服务端::记下(const std::string& 调用) {
    ++次数_[调用];
    // The newest calls are what a test looks at; a long run keeps the last few hundred.
    if (顺序_.size() >= 500) {
        顺序_.erase(顺序_.begin());
    }
    顺序_.push_back(调用);
}

// The caller must have checked that 更新文件 is set, as it is dereferenced in both cases.
std::string 类_开奖服务端::所发更新() const {
    return 设置_.故障.改动更新 ? 改动的更新(*设置_.更新文件) : *设置_.更新文件;
}

std::optional<std::string> 类_开奖服务端::真清单() const {
    if (!设置_.更新文件) {
        return std::nullopt;
    }
    if (设置_.更新清单) {
        return 设置_.更新清单;
    }
    if (!设置_.签名私钥) {
        return std::nullopt;
    }
    const 故障设置& 故障 = 设置_.故障;
    发布清单 清单;
    清单.程序 = 设置_.更新程序名;
    清单.版本 = 故障.重放旧版 ? "1.3" : 故障.同版更新 ? "1.41" : 设置_.版本;
    清单.大小 = 设置_.更新文件->size();
    清单.SHA256 = 取SHA256(*设置_.更新文件);
    return 写发布清单(清单);
}

std::optional<std::string> 类_开奖服务端::所发清单() const {
    auto 清单 = 真清单();
    if (清单 && 设置_.故障.错摘要) {
        // Another build's digest in place of the true one: what a server in between would send.
        const auto 处 = 清单->find("sha256=");
        if (处 != std::string::npos && 处 + 7 + 64 <= 清单->size()) {
            清单->replace(处 + 7, 64, 取SHA256(*设置_.更新文件 + "tampered"));
        }
    }
    return 清单;
}

std::optional<std::string> 类_开奖服务端::所发签名() const {
    const 故障设置& 故障 = 设置_.故障;
    const auto 清单 = 真清单();
    if (!清单 || 故障.无签名) {
        return std::nullopt;
    }
    std::string 签名;
    if (故障.外来签名) {
        签名 = 外来签名(*清单);
    } else if (设置_.更新清单) {
        if (!设置_.更新签名) {
            return std::nullopt;
        }
        签名 = *设置_.更新签名;
    } else {
        签名 = 私钥签名(*设置_.签名私钥, *清单);
    }
    if (故障.截断签名) {
        签名.resize(签名.size() / 2);
    }
    return 签名;
}

namespace {

// Sends the body a byte a second, as a server at the end of a bad line would.
void 慢慢发(httplib::Response& 回应, std::string 正文, const char* 类型) {
    回应.set_chunked_content_provider(类型, [正文 = std::move(正文), 已发 = std::size_t{0}](
                                                std::size_t, httplib::DataSink& 出) mutable {
        if (已发 >= 正文.size()) {
            出.done();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return 出.write(正文.data() + 已发++, 1);
    });
}

} // namespace

void 类_开奖服务端::登记更新(httplib::Server& 服务器) {
    const auto 发 = [this](httplib::Response& 回应, const std::optional<std::string>& 正文,
                           const char* 类型) {
        if (!正文) {
            回应.status = 404;
        } else if (设置_.故障.慢速更新) {
            慢慢发(回应, *正文, 类型);
        } else {
            回应.set_content(*正文, 类型);
        }
    };
    服务器.Get(更新文件路径, [this, 发](const httplib::Request&, httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        记下("update");
        if (设置_.更新文件 && 设置_.故障.下载失败) {
            回应.status = 500;
        } else if (设置_.更新文件 && 设置_.故障.无尽下载) {
            无尽地发(回应);
        } else {
            发(回应, 设置_.更新文件 ? std::optional(所发更新()) : std::nullopt,
               "application/octet-stream");
        }
    });
    服务器.Get(std::string(更新文件路径) + ".manifest",
               [this, 发](const httplib::Request&, httplib::Response& 回应) {
                   std::lock_guard 守(锁_);
                   记下("update-manifest");
                   发(回应, 所发清单(), "text/plain; charset=utf-8");
               });
    服务器.Get(std::string(更新文件路径) + ".sig",
               [this, 发](const httplib::Request&, httplib::Response& 回应) {
                   std::lock_guard 守(锁_);
                   记下("update-signature");
                   发(回应, 所发签名(), "application/octet-stream");
               });
}

void 类_开奖服务端::登记控制() {
    控制_.Get("/health", [](const httplib::Request&, httplib::Response& 回应) {
        回应.set_content("ok\n", "text/plain");
    });
    // This lambda and the next are copied into the handlers below by [=], so they remain usable
    // after this method returns.
    const auto 设故障 = [this](const std::string& 说明, httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        std::string 错误;
        if (!设置故障(设置_.故障, 说明, 错误)) {
            回应.status = 400;
            回应.set_content(错误 + "\n", "text/plain");
            return;
        }
        回应.set_content("ok\n", "text/plain");
    };
    const auto 复位 = [this](httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        // Goes back to the default switches, not to those the service was started with. The totals
        // in 次数_ are kept, so /stats counts from the start while /calls begins anew.
        设置_.故障 = 故障设置{};
        顺序_.clear();
        回应.set_content("ok\n", "text/plain");
    };
    // A POST with neither Content-Length nor Transfer-Encoding has an empty body, which is what
    // `curl -X POST` sends; the HTTP library would refuse it with 400 before routing, so such
    // requests are answered here.
    控制_.set_pre_routing_handler([=](const httplib::Request& 请求, httplib::Response& 回应) {
        if (请求.method != "POST" || 请求.has_header("Content-Length") ||
            请求.has_header("Transfer-Encoding")) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        if (请求.path == "/reset") {
            复位(回应);
        } else if (请求.path == "/fault") {
            设故障("", 回应);
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    控制_.Post("/fault", [=](const httplib::Request& 请求, httplib::Response& 回应) {
        设故障(请求.body, 回应);
    });
    控制_.Post("/reset", [=](const httplib::Request&, httplib::Response& 回应) { 复位(回应); });
    控制_.Get("/calls", [this](const httplib::Request&, httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        回应.set_content(nlohmann::json(顺序_).dump() + "\n", "application/json");
    });
    控制_.Get("/stats", [this](const httplib::Request&, httplib::Response& 回应) {
        std::lock_guard 守(锁_);
        // Starts as an object so that no calls yet prints {} and not null.
        nlohmann::json 统计 = nlohmann::json::object();
        for (const auto& [名, 数] : 次数_) {
            统计[名] = 数;
        }
        回应.set_content(统计.dump() + "\n", "application/json");
    });
}

// Routes and options are set before any thread listens, since the handlers are read without a lock
// while serving.
bool 类_开奖服务端::启动(std::string& 错误) {
    登记接口(主_, "/appinit.php");
    登记接口(备用_, "/");
    登记控制();
    for (auto* 服务器 : {&主_, &备用_, &控制_}) {
        配置服务器(*服务器);
    }
    if (!绑定(主_, 设置_.绑定地址, 设置_.主端口) || !绑定(备用_, 设置_.绑定地址, 设置_.备用端口) ||
        !绑定(控制_, "127.0.0.1", 设置_.控制端口)) {
        错误 = "cannot listen on the requested ports (in use, or the address is not local)";
        return false;
    }
    for (auto* 服务器 : {&主_, &备用_, &控制_}) {
        // The thread keeps a pointer to a member of this object, which therefore has to stay in
        // place until 停止 has joined it.
        线程_.emplace_back([服务器] { 服务器->listen_after_bind(); });
    }
    // stop() only takes effect once a server runs, so wait for all three before going on.
    const auto 期限 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(主_.is_running() && 备用_.is_running() && 控制_.is_running())) {
        if (std::chrono::steady_clock::now() > 期限) {
            错误 = "the listeners did not start";
            // Threads already started stay in 线程_ and are joined by 停止, at the latest from the
            // destructor.
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// All three servers are told to stop before the first join, so their shutdowns overlap. Clearing
// the list lets the destructor call this again after an explicit stop.
void 类_开奖服务端::停止() {
    for (auto* 服务器 : {&主_, &备用_, &控制_}) {
        服务器->stop();
    }
    for (auto& 线程 : 线程_) {
        if (线程.joinable()) {
            线程.join();
        }
    }
    线程_.clear();
}

} // namespace k3
