// Fuzzes the settings-file reader on whatever a damaged or hand-edited 配置.ini may hold, and
// checks that a value just written reads back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_file.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    static const k3::fuzz::临时文件 文件("/tmp/k3-ini-fuzz-XXXXXX");
    if (std::FILE* f = std::fopen(文件.路径.c_str(), "wb")) {
        std::fwrite(数据, 1, 长度, f);
        std::fclose(f);
    }
    k3::类_INI文件 ini;
    (void)ini.读文本(文件.路径, "宸衡", "公式期数", "5");
    (void)ini.读文本(文件.路径, "A", "b", "");
    (void)ini.读文本(文件.路径, "", "", "默认");
    if (ini.写文本(文件.路径, "宸衡", "公式期数", "12") &&
        ini.读文本(文件.路径, "宸衡", "公式期数", "x") != "12") {
        std::abort(); // a written value must read back whatever else the file held
    }
    return 0;
}
