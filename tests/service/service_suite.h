// A test suite's own bundled draw service: started once for the suite, stopped by its id and
// waited for when the suite ends (on Windows, attached to the host's that `with_service` started).
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "service_process.h"

namespace k3 {

class 服务套件夹具 : public ::testing::Test {
protected:
    // Called from the suite's SetUpTestSuite with the service's own options and environment.
    static void 启动服务(const std::vector<std::string>& 参数 = {},
                         const std::vector<std::string>& 环境 = {}) {
        服务 = new 服务进程;
        std::string 错误;
        ASSERT_TRUE(服务->启动(参数, 错误, 环境)) << 错误;
    }
    static void TearDownTestSuite() {
        delete 服务;
        服务 = nullptr;
    }

    static inline 服务进程* 服务 = nullptr;
};

} // namespace k3
