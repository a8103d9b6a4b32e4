// Reading a draw table written one draw per line with fields separated by "|+|".
#pragma once

#include <string>
#include <string_view>

#include "records/records.h"

namespace k3 {

struct 历史读取结果 {
    bool 成功 = false;
    int 错误行 = 0; // 1-based number of the first line without exactly five fields
    开奖历史 历史;  // in file order: newest first
};

// Lines are separated by CR LF (a bare LF is accepted too); an empty last line is ignored. The
// fields of a line are 期号前缀, 期号, 开奖时间, 开奖号, 序号.
历史读取结果 读开奖表(std::string_view 内容);

} // namespace k3
