// The update the bundled service publishes: the file at the announced address, its digest line,
// the wrong-digest switch, and no update at all when none is given.
#include "service_process.h"

#include "service/draw_service.h"
#include "service/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace k3 {
namespace {

namespace fs = std::filesystem;

// Bytes a text transfer would spoil: a NUL, a byte above 0x7F, a line feed.
const std::string 更新字节("MZ\0\377#!/bin/sh\n", 14);
const std::string 更新摘要 = "2818de5a748ba1b4e88a3738cba869cc212ced1d890780ab041450847620715f";

class 服务更新发布 : public ::testing::Test {
protected:
    void SetUp() override {
        文件 = fs::temp_directory_path() / ("k3_update_release_" + std::to_string(::getpid()));
        std::ofstream(文件, std::ios::binary) << 更新字节;
    }
    void TearDown() override { fs::remove(文件); }

    HTTP应答 取(const std::string& 路径) {
        HTTP请求 请求;
        请求.地址 = "http://127.0.0.1:" + std::to_string(服务.主端口) + 路径;
        return 连接->执行(请求);
    }

    fs::path 文件;
    服务进程 服务;
    std::unique_ptr<HTTP平台> 平台 = 新建系统HTTP平台();
    std::unique_ptr<HTTP连接> 连接 = 平台->新建连接(HTTP设置{});
};

TEST_F(服务更新发布, TheAnnouncedAddressServesTheFileAndItsDigestWhichTheSwitchSpoils) {
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--version", "1.5", "--update-file", 文件.string()}, 错误)) << 错误;
    服务设置 设置;
    ASSERT_TRUE(读服务设置(程序目录() / 服务设置文件名, {}, 设置, 错误)) << 错误;
    类_开奖服务 客户端(std::make_shared<JSON设施>(), *平台, 设置);
    ASSERT_TRUE(客户端.连接(服务.主地址(), 2001)) << 客户端.取错误();
    EXPECT_EQ(客户端.取初始化数据().proupurl,
              "http://127.0.0.1:" + std::to_string(服务.主端口) + "/update/k3-new");

    const HTTP应答 程序 = 取("/update/k3-new");
    EXPECT_EQ(程序.状态, 200);
    EXPECT_EQ(程序.正文, 更新字节);
    EXPECT_EQ(取("/update/k3-new.sha256").正文, 更新摘要 + "  k3-new\n");

    ASSERT_TRUE(服务.控制("/fault", "wrong-digest"));
    const std::string 错摘要 = 取("/update/k3-new.sha256").正文;
    EXPECT_EQ(错摘要.size(), 更新摘要.size() + 9);
    EXPECT_TRUE(错摘要.ends_with("  k3-new\n"));
    EXPECT_NE(错摘要.substr(0, 64), 更新摘要);
    EXPECT_EQ(取("/update/k3-new").正文, 更新字节);

    ASSERT_TRUE(服务.控制("/reset"));
    EXPECT_EQ(取("/update/k3-new.sha256").正文, 更新摘要 + "  k3-new\n");
    EXPECT_EQ(服务.次数("update"), 2);
    EXPECT_EQ(服务.次数("update-digest"), 3);
}

TEST_F(服务更新发布, WithoutAnUpdateFileNothingIsServed) {
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--version", "1.5"}, 错误)) << 错误;
    EXPECT_EQ(取("/update/k3-new").状态, 404);
    EXPECT_EQ(取("/update/k3-new.sha256").状态, 404);
}

TEST_F(服务更新发布, AnUpdateFileThatCannotBeReadStopsTheServiceAtStart) {
    for (const std::string 坏 : {"/nonexistent/k3-new", "/tmp", ""}) {
        const 程序结果 结果 = 运行程序({K3_DRAW_SERVICE, "--port", "0", "--fallback-port", "0",
                                        "--control-port", "0", "--update-file", 坏},
                                       {});
        EXPECT_EQ(结果.退出码, 2) << 坏;
        EXPECT_NE(结果.标准错误.find("update file"), std::string::npos) << 结果.标准错误;
    }
}

} // namespace
} // namespace k3
