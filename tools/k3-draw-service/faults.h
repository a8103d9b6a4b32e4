// Fault switches: ways the service can misbehave on purpose, for tests and demos.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k3 {

// Where a fault applies: "key" (the key request), a function name ("init", "newestdraw",
// "select_draw"), "newphase" (the newest-issue address, for delay) or "any". An empty target means
// the fault is off.
struct 故障设置 {
    int 初始化失败 = 0;   // fail-init=N: the next N "init" calls are refused
    std::string 非JSON;   // non-json[:TARGET]
    std::string 空正文;   // empty-body[:TARGET]
    std::string 无尽正文; // endless-body[:TARGET]: 2 GiB chunked, with no length
    std::string 延迟目标; // delay[:TARGET]=MS
    long 延迟毫秒 = 0;
    std::string 数字错误码;    // errcode-number[:TARGET]: errcode as the number 0
    std::string 状态500;       // status-500[:TARGET]: status 500 with a valid body
    int 行数上限 = -1;         // few-rows=N: select_draw sends at most N rows
    bool 期号地址失败 = false; // newphase-fail
    bool 重复期号 = false;     // repeat-issue: newestdraw sends the draw before the newest
    bool 三字段 = false;       // three-fields: newestdraw sends a line of three fields
    bool 参差行 = false;       // ragged-row: one select_draw row has a field more
    std::string 坏十六进制;    // bad-hex[:TARGET]: `data` is not hex
    bool 无标记 = false;       // no-marker: select_draw sends its table without nesting it
    bool 错摘要 = false;       // wrong-digest: the manifest names other bytes, its ".sig" kept
    bool 外来签名 = false;     // foreign-signature: the ".sig" is by a key made for this run
    bool 改动更新 = false;     // altered-update: other bytes of the same size served
    bool 无签名 = false;       // no-signature: the ".sig" answers 404
    bool 截断签名 = false;     // truncated-signature: the ".sig" loses its second half
    bool 标记期号 = false;     // markup: the issues of newestdraw and select_draw carry markup
    std::string 标记错误;      // markup-error[:TARGET]: refused with markup as its message
    std::optional<std::string> 坏号码; // bad-numbers[:TARGET]=TEXT: these numbers instead
    std::string 坏号码目标;
    std::optional<std::string> 坏序号; // bad-serial[:TARGET]=TEXT: this serial instead
    std::string 坏序号目标;
    int 落后期数 = 0;      // older-issue=N: newestdraw and newphase lag N draws behind
    int 嵌套表格 = 0;      // nested-tables=N: the advert page is N tables, each inside the last
    bool 图片页 = false;   // image-page: the advert page shows images from everywhere
    bool 慢速更新 = false; // trickle: the update's files are sent a byte a second
    bool 重放旧版 = false; // replayed-build: an older release's signed manifest, version 1.3
    bool 同版更新 = false; // same-build: the running release's signed manifest, version 1.41
    bool 下载失败 = false; // fail-download: the build answers status 500
    bool 无尽下载 = false; // chunked-2g: the build is 2 GiB sent chunked, with no length
    long 长版本 = 0;       // long-version=N: "version" is N digits
};

// Switches one fault on ("NAME", "NAME:TARGET", "NAME=VALUE", "NAME:TARGET=VALUE"); false with a
// message for an unknown name, target or value.
bool 设置故障(故障设置& 设置, std::string_view 说明, std::string& 错误);

// Whether a fault set for `设定` applies to `当前`.
bool 故障命中(const std::string& 设定, std::string_view 当前);

// The names of the switches, for the help text.
const char* 故障说明();

} // namespace k3
