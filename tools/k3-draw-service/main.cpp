// k3-draw-service: a local draw-data service that speaks the client's protocol, for the program,
// its tests and demos.
#include "server.h"
#include "stop_signal.h"
#include "update_release.h"

#include "records/records.h"
#include "service/settings.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

const char* 用法 =
    "usage: k3-draw-service [options]\n"
    "Serves the draw-data protocol on loopback with a simulated Anhui K3 schedule.\n"
    "Its draws are simulated: the numbers are made up from --seed, not real results.\n"
    "  --bind ADDR           address to listen on (default 127.0.0.1)\n"
    "  --public-host HOST    host written into the addresses handed out (default: --bind)\n"
    "  --port N              primary port, \"init\" at /appinit.php (default 18641; 0: any)\n"
    "  --fallback-port N     fallback port, \"init\" at / (default 18642; 0: any)\n"
    "  --control-port N      control port on 127.0.0.1 (default 18643; 0: any)\n"
    "  --seed N              seed of the drawn numbers (default 1)\n"
    "  --interval SECONDS    time between draws (default 600)\n"
    "  --backlog N           draws already out at start, at least 200 (default 200)\n"
    "  --draws-per-day N     issues per day, 1 to 999 (default 80)\n"
    "  --now EPOCH           stop the clock at this time (seconds since 1970)\n"
    "  --version TEXT        version announced to clients (default 1.41)\n"
    "  --update-file FILE    the update served at the announced update address (default:\n"
    "                        none, 404)\n"
    "  --update-manifest FILE  its release manifest, served at that address + \".manifest\"\n"
    "  --update-signature SIG  the publisher's signature of the manifest (DER, as\n"
    "                        `openssl dgst -sha256 -sign` writes it), at the address + \".sig\"\n"
    "  --signing-key PEM     without --update-manifest: write the manifest for the announced\n"
    "                        version and sign it with this private key (tests and demos)\n"
    "  --update-program NAME the program a written manifest names (default the edition's)\n"
    "  --appid N             application number clients must send (default the edition's)\n"
    "  --fault SPEC          switch a fault on at start; repeatable; see below\n"
    "  --settings FILE       settings file with the shared keys (default: k3-service.conf\n"
    "                        beside this program; K3_TRANSPORT_KEY and K3_REPLY_FACTOR win)\n"
    "Draw dates and times are written in the settings' service_utc_offset (K3_SERVICE_UTC_OFFSET,\n"
    "default +08:00), whatever the zone of this machine.\n"
    "Interface: POST /appinit.php (primary) or / (fallback) for \"init\", POST /draw.php for\n"
    "\"newestdraw\" and \"select_draw\", GET /newphase.php, GET /advert1.html, and the update at\n"
    "GET /update/k3-new, /update/k3-new.manifest and /update/k3-new.sig.\n"
    "Control (127.0.0.1 only): POST /fault with SPEC as body, POST /reset, GET /stats,\n"
    "GET /calls (the calls since the start or the reset, in order), GET /health. When ready it\n"
    "prints one line: ready primary=P fallback=F control=C\n"
    "Faults (SPEC is NAME, NAME:T, NAME=V or NAME:T=V):\n";

// The whole text must be one number from `最小` to `最大`, both included. from_chars reports overflow
// as an error, so too many digits are refused instead of wrapping, and `值` changes only on
// success.
bool 读整数(std::string_view 文本, long long 最小, long long 最大, long long& 值) {
    long long v = 0;
    const auto [止, 错] = std::from_chars(文本.data(), 文本.data() + 文本.size(), v);
    if (错 != std::errc() || 止 != 文本.data() + 文本.size() || v < 最小 || v > 最大) {
        return false;
    }
    值 = v;
    return true;
}

// Writes to standard error, so that standard output carries nothing but the requested help or the
// ready line. It returns the exit status, which lets main leave with a single return.
int 用法错误(const std::string& 消息) {
    std::cerr << "k3-draw-service: " << 消息 << "\n" << 用法 << k3::故障说明();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    k3::服务端设置 设置;
    设置.应用编号 = k3::本版版本信息().软件编号;
    std::optional<std::string> 设置文件;
    for (int i = 1; i < argc; ++i) {
        const std::string_view 选项 = argv[i];
        if (选项 == "--help" || 选项 == "-h") {
            std::cout << 用法 << k3::故障说明();
            return 0;
        }
        if (i + 1 >= argc) {
            return 用法错误("unknown option or missing value: " + std::string(选项));
        }
        const std::string_view 值 = argv[++i];
        long long n = 0;
        const auto 数 = [&](long long 最小, long long 最大) { return 读整数(值, 最小, 最大, n); };
        if (选项 == "--bind") {
            设置.绑定地址 = 值;
        } else if (选项 == "--public-host") {
            设置.公开地址 = 值;
        } else if (选项 == "--port" && 数(0, 65535)) {
            设置.主端口 = static_cast<int>(n);
        } else if (选项 == "--fallback-port" && 数(0, 65535)) {
            设置.备用端口 = static_cast<int>(n);
        } else if (选项 == "--control-port" && 数(0, 65535)) {
            设置.控制端口 = static_cast<int>(n);
        } else if (选项 == "--seed" && 数(0, std::numeric_limits<long long>::max())) {
            设置.赛程.种子 = static_cast<std::uint64_t>(n);
        } else if (选项 == "--interval" && 数(1, 86400)) {
            设置.赛程.间隔秒 = n;
        } else if (选项 == "--backlog" && 数(200, 1000000)) {
            设置.赛程.积压 = static_cast<int>(n);
        } else if (选项 == "--draws-per-day" && 数(1, 999)) {
            设置.赛程.每日期数 = static_cast<int>(n);
        } else if (选项 == "--now" && 数(100000000, 4000000000)) {
            设置.赛程.固定时刻 = n;
        } else if (选项 == "--version" && !值.empty()) {
            设置.版本 = 值;
        } else if (选项 == "--appid" && 数(0, 2147483647)) {
            设置.应用编号 = 值;
        } else if (选项 == "--update-file") {
            std::string 错误;
            设置.更新文件 = k3::读更新文件(std::string(值), 错误);
            if (!设置.更新文件) {
                return 用法错误(错误);
            }
        } else if (选项 == "--update-manifest") {
            std::string 错误;
            设置.更新清单 = k3::读更新文件(std::string(值), 错误, "update manifest");
            if (!设置.更新清单) {
                return 用法错误(错误);
            }
        } else if (选项 == "--signing-key") {
            std::string 错误;
            设置.签名私钥 = k3::读更新文件(std::string(值), 错误, "signing key");
            if (!设置.签名私钥) {
                return 用法错误(错误);
            }
            if (k3::私钥签名(*设置.签名私钥, "k3").empty()) {
                return 用法错误("the signing key " + std::string(值) + " is no private key");
            }
        } else if (选项 == "--update-program" && !值.empty()) {
            设置.更新程序名 = 值;
        } else if (选项 == "--update-signature") {
            std::string 错误;
            设置.更新签名 = k3::读更新文件(std::string(值), 错误, "update signature");
            if (!设置.更新签名) {
                return 用法错误(错误);
            }
        } else if (选项 == "--fault") {
            std::string 错误;
            if (!k3::设置故障(设置.故障, 值, 错误)) {
                return 用法错误(错误);
            }
        } else if (选项 == "--settings") {
            设置文件 = std::string(值);
        } else {
            return 用法错误("bad option or value: " + std::string(选项) + " " + std::string(值));
        }
    }

    k3::服务设置 客户端设置;
    std::string 错误;
    const bool 读到 = 设置文件 ? k3::读服务设置(
                                     *设置文件,
                                     [](const char* 名) -> std::optional<std::string> {
                                         const char* v = std::getenv(名);
                                         return v ? std::optional<std::string>(v) : std::nullopt;
                                     },
                                     客户端设置, 错误)
                               : k3::读服务设置(客户端设置, 错误);
    if (!读到) {
        std::cerr << "k3-draw-service: " << 错误 << "\n";
        return 1;
    }
    设置.传输密钥 = 客户端设置.传输密钥;
    设置.应答因子 = 客户端设置.应答因子;
    设置.赛程.时区偏移秒 = 客户端设置.服务时区偏移秒;

    if (!k3::准备停止信号(错误)) {
        std::cerr << "k3-draw-service: " << 错误 << "\n";
        return 1;
    }

    k3::类_开奖服务端 服务端(std::move(设置));
    if (!服务端.启动(错误)) {
        std::cerr << "k3-draw-service: " << 错误 << "\n";
        return 1;
    }
    std::printf("ready primary=%d fallback=%d control=%d\n", 服务端.主端口(), 服务端.备用端口(),
                服务端.控制端口());
    std::fflush(stdout);

    k3::等待停止信号();
    服务端.停止();
    return 0;
}
