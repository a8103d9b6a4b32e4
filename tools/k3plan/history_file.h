// Reading a draw table written one draw per line with fields separated by "|+|".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace k3 {

// One draw of a history file as the engine and the trend table take it, its texts seen in place
// in the file's contents. The draw time is read past: a long history is thousands of these, and
// every 4 KB of them is a fresh page.
struct 开奖行 {
    std::string_view 期号;
    std::string_view 开奖号;
    std::int32_t 序号 = 0;
    std::string_view 期号前缀;
};

struct 历史读取结果 {
    bool 成功 = false;
    int 错误行 = 0;           // 1-based number of the first line without exactly five fields
    std::vector<开奖行> 历史; // in file order: newest first
};

// Lines are separated by CR LF (a bare LF is accepted too); an empty last line is ignored. The
// fields of a line are 期号前缀, 期号, 开奖时间, 开奖号, 序号. The draws point into `内容`, which
// must outlive them: a long history is read without a copy of any text.
历史读取结果 读开奖表(std::string_view 内容);

// The draws 读开奖表 reads, handed to `处理` from the last line to the first (oldest first, as the
// engine takes them) without a list of them: a long history's list is a megabyte of fresh pages.
// Returns the number 读开奖表 gives as 错误行, 0 when every line has five fields. The draws below
// a wrong line are handed over before it is found, so a caller throws away what it made of them
// when the result is not 0.
int 倒序读开奖表(std::string_view 内容, const std::function<void(const 开奖行&)>& 处理);

} // namespace k3
