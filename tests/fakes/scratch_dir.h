// A fresh folder for the running test, named after it, removed when the test ends.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "platform/path_text.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace k3::fakes {

struct 测试目录 {
    explicit 测试目录(std::string_view 前缀) {
        // The process id keeps apart the tests ctest runs side by side; the random seed that
        // stood here comes from the clock and was equal for two tests started in one millisecond.
        const auto* 测试 = ::testing::UnitTest::GetInstance()->current_test_info();
        路径 = std::filesystem::temp_directory_path() /
               文本路径(std::string(前缀) + std::to_string(进程号()) + "_" +
                        测试->test_suite_name() + "_" + 测试->name());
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

private:
    static long 进程号() {
#ifdef _WIN32
        return _getpid();
#else
        return ::getpid();
#endif
    }
};

} // namespace k3::fakes
