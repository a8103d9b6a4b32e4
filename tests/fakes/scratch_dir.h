// A fresh folder for the running test, named after it, removed when the test ends.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "platform/path_text.h"

namespace k3::fakes {

struct 测试目录 {
    explicit 测试目录(std::string_view 前缀) {
        const auto* 测试 = ::testing::UnitTest::GetInstance();
        路径 = std::filesystem::temp_directory_path() /
               (std::string(前缀) + std::to_string(测试->random_seed()) + "_" +
                测试->current_test_info()->name());
        std::filesystem::remove_all(路径);
        std::filesystem::create_directories(路径);
    }
    ~测试目录() {
        std::error_code 错误;
        std::filesystem::remove_all(路径, 错误);
    }
    测试目录(const 测试目录&) = delete;
    测试目录& operator=(const 测试目录&) = delete;

    // The UTF-8 path of a file in the folder.
    std::string 文件(std::string_view 名) const { return 路径文本(路径 / 文本路径(名)); }

    std::filesystem::path 路径;
};

} // namespace k3::fakes
