// Test entry for the X11 tests and the desktop tests of the program: each process runs its tests
// on a private Xvfb, so that keys typed, focus taken and notification areas started here never
// reach another test's windows.
#include "tests/x11/x11_session.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    k3::测试::类_私有X服务器 服务器;
    // A run may ask for another screen (K3_TEST_SCREEN, "1366x768x24"): a small laptop's.
    const char* 屏幕 = std::getenv("K3_TEST_SCREEN");
    if (!服务器.启动(屏幕 != nullptr ? 屏幕 : "1024x768x24")) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The session bus, if any, is the desktop's of whoever runs the tests, not this display's: its
    // notification area or accessibility bridge must not reach into the tests.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const auto 目录 =
            std::filesystem::temp_directory_path() / ("k3-runtime-" + std::to_string(getpid()));
        std::filesystem::create_directories(目录);
        std::filesystem::permissions(目录, std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", 目录.string().c_str());
    }
    QApplication 应用(argc, argv);
    return RUN_ALL_TESTS();
}
