// The update the bundled service publishes: the file at the announced address, its release
// manifest and signature, the switches that spoil them, and no update at all when none is given.
#include "service_process.h"

#include "hash/hash.h"
#include "service/draw_service.h"
#include "service/settings.h"
#include "signature/signature.h"
#include "tests/update/test_signing_key.h"
#include "update/release_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace k3 {
namespace {

namespace fs = std::filesystem;

// Bytes a text transfer would spoil: a NUL, a byte above 0x7F, a line feed.
const std::string 更新字节("MZ\0\377#!/bin/sh\n", 14);
// The digest that the manifest states for 更新字节. It is written out, not computed, so it has to be
// changed together with the bytes.
const std::string 更新摘要 = "2818de5a748ba1b4e88a3738cba869cc212ced1d890780ab041450847620715f";

// Gives each test three paths in the temporary folder, a service that is not yet started and a
// connection for plain requests. Only the update file is written in advance; a test adds the
// manifest and signature if it needs them and starts the service with its own options.
class 服务更新发布 : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time from sharing files.
        文件 = fs::temp_directory_path() / ("k3_update_release_" + std::to_string(::getpid()));
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the service is started.
        std::ofstream(文件, std::ios::binary) << 更新字节;
        签名文件 = 文件.string() + ".sig";
        清单文件 = 文件.string() + ".manifest";
    }
    void TearDown() override {
        fs::remove(文件);
        // Removing a file that was never written is no error, so tests without a signature or
        // manifest need no special case.
        fs::remove(签名文件);
        fs::remove(清单文件);
    }

    // 主端口 is 0 until 启动 has read the ready line, so this is of use only after a successful start.
    HTTP应答 取(const std::string& 路径) {
        HTTP请求 请求;
        请求.地址 = "http://127.0.0.1:" + std::to_string(服务.主端口) + 路径;
        return 连接->执行(请求);
    }

    fs::path 文件, 签名文件, 清单文件;
    // Declared before 平台 and 连接 and so destroyed after them: the connection is gone when the
    // destructor stops the service.
    服务进程 服务;
    std::unique_ptr<HTTP平台> 平台 = 新建系统HTTP平台();
    std::unique_ptr<HTTP连接> 连接 = 平台->新建连接(HTTP设置{});
};

// The build, its manifest and the signature as the publisher gave them, and each way a server in
// the publisher's place would answer: another digest in the manifest, its own key's signature,
// other bytes, none, half a signature, a byte a second.
TEST_F(服务更新发布, TheReleaseIsServedAsGivenAndTheSwitchesSpoilItAsAHostileServerWould) {
    测试::类_测试签名密钥 发布者;
    const std::vector<签名公钥> 公钥表{发布者.公钥()};
    const std::string 清单 =
        写发布清单({"宸衡安徽快3计划全能版", "1.5", 更新字节.size(), 更新摘要});
    // The signature covers the manifest's text, and the manifest gives the size and digest of the
    // bytes. Only both together tie the download to the publisher's key.
    const std::string 签名 = 发布者.签名(清单);
    std::ofstream(签名文件, std::ios::binary) << 签名;
    std::ofstream(清单文件, std::ios::binary) << 清单;
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--version", "1.5", "--update-file", 文件.string(), "--update-manifest",
                           清单文件.string(), "--update-signature", 签名文件.string()},
                          错误))
        << 错误;
    服务设置 设置;
    ASSERT_TRUE(读服务设置(程序目录() / 服务设置文件名, {}, 设置, 错误)) << 错误;
    类_开奖服务 客户端(std::make_shared<JSON设施>(), *平台, 设置);
    ASSERT_TRUE(客户端.连接(服务.主地址(), 2001)) << 客户端.取错误();
    EXPECT_EQ(客户端.取初始化数据().proupurl,
              "http://127.0.0.1:" + std::to_string(服务.主端口) + "/update/k3-new");
    // A signature that cannot be read as DER counts as not valid, just like one that does not
    // match.
    const auto 验证 = [&](const std::string& 字节, const std::string& 签名文本) {
        const auto 原始 = 读DER签名(签名文本);
        return 原始 && 签名有效(字节, *原始, 公钥表);
    };
    EXPECT_EQ(取("/update/k3-new").正文, 更新字节);
    EXPECT_EQ(取("/update/k3-new.manifest").正文, 清单);
    EXPECT_TRUE(验证(取("/update/k3-new.manifest").正文, 取("/update/k3-new.sig").正文));

    ASSERT_TRUE(服务.控制("/fault", "wrong-digest"));
    const auto 改过的清单 = 读发布清单(取("/update/k3-new.manifest").正文);
    ASSERT_TRUE(改过的清单);
    // The altered manifest can still be read and the signature is the original one, so only the
    // digest gives the change away.
    EXPECT_NE(改过的清单->SHA256, 更新摘要);
    EXPECT_EQ(取("/update/k3-new.sig").正文, 签名);

    // Each switch is cleared before the next, so that every answer shows the effect of one alone.
    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "foreign-signature"));
    const std::string 外来 = 取("/update/k3-new.sig").正文;
    EXPECT_TRUE(读DER签名(外来)) << "well formed, so that a client gets as far as checking it";
    // Checked against the local, unaltered manifest, so the failure can only come from the
    // signature.
    EXPECT_FALSE(验证(清单, 外来));

    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "altered-update"));
    const std::string 改过 = 取("/update/k3-new").正文;
    // The size stays the same, so a comparison of lengths would miss the change and only the
    // digest shows it.
    EXPECT_EQ(改过.size(), 更新字节.size());
    EXPECT_NE(取SHA256(改过), 更新摘要);
    EXPECT_EQ(取("/update/k3-new.manifest").正文, 清单);

    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "no-signature"));
    EXPECT_EQ(取("/update/k3-new.sig").状态, 404);

    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "truncated-signature"));
    EXPECT_EQ(取("/update/k3-new.sig").正文, 签名.substr(0, 签名.size() / 2));

    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "fail-download"));
    EXPECT_EQ(取("/update/k3-new").状态, 500);

    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "long-version=200000"));
    // The version comes with the start-up reply, so the client has to connect again to see the new
    // one.
    ASSERT_TRUE(客户端.连接(服务.主地址(), 2001)) << 客户端.取错误();
    EXPECT_EQ(客户端.取初始化数据().version, std::string(200000, '9'));
    // Two fetches before the first switch, one under wrong-digest and one under altered-update.
    // The count includes those made before a /reset, so that call leaves this counter alone.
    EXPECT_EQ(服务.次数("update-manifest"), 4);
}

TEST_F(服务更新发布, WithoutAnUpdateFileNothingIsServed) {
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--version", "1.5"}, 错误)) << 错误;
    EXPECT_EQ(取("/update/k3-new").状态, 404);
    EXPECT_EQ(取("/update/k3-new.manifest").状态, 404);
    EXPECT_EQ(取("/update/k3-new.sig").状态, 404);
}

// Only the build is given here: its bytes are served, while the signature's address answers 404.
TEST_F(服务更新发布, AnUnsignedUpdateHasNoSignatureEvenWhenTheForeignSwitchIsOff) {
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--version", "1.5", "--update-file", 文件.string()}, 错误)) << 错误;
    EXPECT_EQ(取("/update/k3-new").状态, 200);
    EXPECT_EQ(取("/update/k3-new.sig").状态, 404);
}

TEST_F(服务更新发布, AnUpdateFileThatCannotBeReadStopsTheServiceAtStart) {
    // Three options with three bad values each make nine runs, among them a missing file and a
    // folder in place of a file.
    for (const std::string 选项 : {"--update-file", "--update-signature", "--signing-key"}) {
        for (const std::string 坏 : {"/nonexistent/k3-new", "/tmp", ""}) {
            // 运行程序 is used instead of 服务.启动 because the exit code and the error output are what is
            // checked.
            const 程序结果 结果 = 运行程序({K3_DRAW_SERVICE, "--port", "0", "--fallback-port", "0",
                                            "--control-port", "0", 选项, 坏},
                                           {});
            EXPECT_EQ(结果.退出码, 2) << 坏;
            EXPECT_NE(结果.标准错误.find(选项 == "--update-file"        ? "update file"
                                         : 选项 == "--update-signature" ? "update signature"
                                                                        : "signing key"),
                      std::string::npos)
                << 结果.标准错误;
        }
    }
}

} // namespace
} // namespace k3
