// Parsing fault switches from a flag or a control request.
#include "faults.h"

#include <charconv>
#include <utility>

namespace k3 {

namespace {

bool 目标有效(std::string_view 目标) {
    return 目标 == "any" || 目标 == "key" || 目标 == "init" || 目标 == "newestdraw" ||
           目标 == "select_draw" || 目标 == "newphase" || 目标 == "advert";
}

// The whole text must be the number: "", "+5", " 5" and "5x" all fail, since from_chars skips no
// blanks or plus sign and the end position is compared. `值` is written only on success.
bool 读数(std::string_view 文本, long 上限, long& 值) {
    long v = 0;
    const auto [止, 错] = std::from_chars(文本.data(), 文本.data() + 文本.size(), v);
    if (错 != std::errc() || 止 != 文本.data() + 文本.size() || v < 0 || v > 上限) {
        return false;
    }
    值 = v;
    return true;
}

} // namespace

// An empty `设定` means off and is ruled out first; otherwise it would equal an empty `当前`.
bool 故障命中(const std::string& 设定, std::string_view 当前) {
    return !设定.empty() && (设定 == "any" || 设定 == 当前);
}

bool 设置故障(故障设置& 设置, std::string_view 说明, std::string& 错误) {
    std::string_view 名 = 说明;
    std::string_view 值;
    std::string_view 目标 = "any";
    if (const auto 等号 = 名.find('='); 等号 != std::string_view::npos) {
        值 = 名.substr(等号 + 1);
        名 = 名.substr(0, 等号);
    }
    bool 有目标 = false;
    if (const auto 冒号 = 名.find(':'); 冒号 != std::string_view::npos) {
        目标 = 名.substr(冒号 + 1);
        名 = 名.substr(0, 冒号);
        有目标 = true;
    }
    if (!目标有效(目标)) {
        错误 = "unknown fault target '" + std::string(目标) + "'";
        return false;
    }
    const auto 要数 = [&](long 上限, long& 结果) {
        if (!读数(值, 上限, 结果)) {
            错误 =
                "fault " + std::string(名) + " needs =N with N from 0 to " + std::to_string(上限);
            return false;
        }
        return true;
    };
    const auto 无参 = [&]() {
        if (!值.empty() || 有目标) {
            错误 = "fault " + std::string(名) + " takes no target or value";
            return false;
        }
        return true;
    };
    const auto 仅目标 = [&](std::string& 字段) {
        if (!值.empty()) {
            错误 = "fault " + std::string(名) + " takes no value";
            return false;
        }
        字段 = std::string(目标);
        return true;
    };
    long n = 0;
    if (名 == "fail-init") {
        if (有目标 || !要数(1000000, n)) {
            错误 = 错误.empty() ? "fault fail-init takes no target" : 错误;
            return false;
        }
        设置.初始化失败 = static_cast<int>(n);
        return true;
    }
    if (名 == "few-rows") {
        if (有目标 || !要数(1000000, n)) {
            错误 = 错误.empty() ? "fault few-rows takes no target" : 错误;
            return false;
        }
        设置.行数上限 = static_cast<int>(n);
        return true;
    }
    if (名 == "long-version") {
        if (有目标 || !要数(1048576, n)) {
            错误 = 错误.empty() ? "fault long-version takes no target" : 错误;
            return false;
        }
        设置.长版本 = n;
        return true;
    }
    if (名 == "delay") {
        if (!要数(600000, n)) {
            return false;
        }
        设置.延迟目标 = std::string(目标);
        设置.延迟毫秒 = n;
        return true;
    }
    if (名 == "non-json") {
        return 仅目标(设置.非JSON);
    }
    if (名 == "empty-body") {
        return 仅目标(设置.空正文);
    }
    if (名 == "endless-body") {
        return 仅目标(设置.无尽正文);
    }
    if (名 == "errcode-number") {
        return 仅目标(设置.数字错误码);
    }
    if (名 == "status-500") {
        return 仅目标(设置.状态500);
    }
    if (名 == "bad-hex") {
        return 仅目标(设置.坏十六进制);
    }
    if (名 == "markup-error") {
        return 仅目标(设置.标记错误);
    }
    // The text after "=" is the field as sent, the empty text included.
    const auto 替换字段 = [&](std::optional<std::string>& 字段, std::string& 字段目标) {
        if (说明.find('=') == std::string_view::npos) {
            错误 = "fault " + std::string(名) + " needs =TEXT";
            return false;
        }
        字段 = std::string(值);
        字段目标 = std::string(目标);
        return true;
    };
    if (名 == "bad-numbers") {
        return 替换字段(设置.坏号码, 设置.坏号码目标);
    }
    if (名 == "bad-serial") {
        return 替换字段(设置.坏序号, 设置.坏序号目标);
    }
    if (名 == "older-issue" || 名 == "nested-tables") {
        if (有目标 || !要数(100000, n)) {
            错误 = 错误.empty() ? "fault " + std::string(名) + " takes no target" : 错误;
            return false;
        }
        (名 == "older-issue" ? 设置.落后期数 : 设置.嵌套表格) = static_cast<int>(n);
        return true;
    }
    // The switches that take neither a target nor a value.
    static constexpr std::pair<std::string_view, bool 故障设置::*> 开关表[] = {
        {"newphase-fail", &故障设置::期号地址失败},
        {"repeat-issue", &故障设置::重复期号},
        {"three-fields", &故障设置::三字段},
        {"ragged-row", &故障设置::参差行},
        {"no-marker", &故障设置::无标记},
        {"wrong-digest", &故障设置::错摘要},
        {"foreign-signature", &故障设置::外来签名},
        {"altered-update", &故障设置::改动更新},
        {"no-signature", &故障设置::无签名},
        {"truncated-signature", &故障设置::截断签名},
        {"markup", &故障设置::标记期号},
        {"image-page", &故障设置::图片页},
        {"trickle", &故障设置::慢速更新},
        {"replayed-build", &故障设置::重放旧版},
        {"same-build", &故障设置::同版更新},
        {"fail-download", &故障设置::下载失败},
        {"chunked-2g", &故障设置::无尽下载},
    };
    bool* 开关 = nullptr;
    for (const auto& [开关名, 成员] : 开关表) {
        if (名 == 开关名) {
            开关 = &(设置.*成员);
        }
    }
    if (开关 == nullptr) {
        错误 = "unknown fault '" + std::string(名) + "'";
        return false;
    }
    if (!无参()) {
        return false;
    }
    *开关 = true;
    return true;
}

const char* 故障说明() {
    return "  fail-init=N              refuse the next N \"init\" calls (errcode 1001)\n"
           "  non-json[:T]             answer a page that is not JSON\n"
           "  empty-body[:T]           answer an empty body\n"
           "  endless-body[:T]         answer 2 GiB chunked, with no length (T also: advert)\n"
           "  delay[:T]=MS             answer after MS milliseconds (T also: newphase, advert)\n"
           "  errcode-number[:T]       send errcode as the number 0\n"
           "  status-500[:T]           answer HTTP status 500 with a valid body\n"
           "  few-rows=N               select_draw sends at most N rows\n"
           "  newphase-fail            the newest-issue address answers status 500, no body\n"
           "  repeat-issue             newestdraw sends the draw before the newest\n"
           "  three-fields             newestdraw sends a line of three fields\n"
           "  ragged-row               one select_draw row has a sixth field\n"
           "  bad-hex[:T]              `data` is not hex (T: key, init, newestdraw)\n"
           "  no-marker                select_draw sends its table without the nested object\n"
           "  wrong-digest             the manifest names the digest of other bytes; its .sig\n"
           "                           stays the one over the true manifest\n"
           "  foreign-signature        the manifest's .sig is a valid signature by a key made\n"
           "                           for this run, not the publisher's\n"
           "  altered-update           the update is served with its last byte changed; the\n"
           "                           manifest and its .sig stay the publisher's\n"
           "  no-signature             the manifest's .sig answers 404\n"
           "  truncated-signature      the manifest's .sig is cut in half\n"
           "  trickle                  the update, its manifest and .sig go out a byte a second\n"
           "  replayed-build           the manifest is an older release's (version 1.3), signed\n"
           "  same-build               the manifest is the running release's (1.41), signed\n"
           "  fail-download            the update itself answers status 500\n"
           "  chunked-2g               the update is 2 GiB of zeros, chunked, with no length\n"
           "  long-version=N           init announces a version of N digits (N up to 1048576)\n"
           "  markup                   the issues of newestdraw and select_draw carry markup\n"
           "                           (an image of /dev/zero, a big red line)\n"
           "  markup-error[:T]         refuse the call with markup as its message\n"
           "  bad-numbers[:T]=TEXT     the newest draw's numbers, and those of the second\n"
           "                           select_draw row, are TEXT (T: newestdraw, select_draw)\n"
           "  bad-serial[:T]=TEXT      the same for the serial\n"
           "  older-issue=N            newestdraw and the newest-issue address lag N draws\n"
           "  nested-tables=N          the advert page is N tables nested in each other\n"
           "  image-page               the advert page shows images: its own, another host's,\n"
           "                           local files, data: and qrc: ones\n"
           "  T is key, init, newestdraw, select_draw or any (the default).\n";
}

} // namespace k3
