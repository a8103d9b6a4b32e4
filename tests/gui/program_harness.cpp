// The test harness of the desktop program.
#include "tests/gui/program_harness.h"

#include <QThread>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include "app/composition.h"
#include "app/hookups.h"
#include "app/qt_translation.h"
#include "engine/plan_loader.h"
#include "platform/http.h"
#include "platform/ini_file.h"
#include "platform/system_clock.h"
#include "service/service_source.h"
#include "update/updater_image.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace k3::gui {
namespace {

void 置环境变量(const char* 名, const std::string& 值) {
#ifdef _WIN32
    _putenv_s(名, 值.c_str());
#else
    setenv(名, 值.c_str(), 1);
#endif
}

long 进程号() {
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
}

} // namespace

QApplication& 应用() {
    static int 参数个数 = 1;
    static char 名[] = "k3_gui_tests";
    static char* 参数[] = {名, nullptr};
    // The test's own entry may have made it already (on a private display). Made here, it is
    // never destroyed: among the statics at exit, its clean-up would run after Qt's own caches it
    // clears (the icon cache a message box fills) are gone.
    static auto* 实例 = QCoreApplication::instance()
                            ? static_cast<QApplication*>(QCoreApplication::instance())
                            : new QApplication(参数个数, 参数);
    // Qt's own texts in Chinese, as the program's entry loads them.
    static auto* 翻译 = new QTranslator;
    static const bool 已装入 = 装入Qt中文翻译(*翻译);
    (void)已装入;
    return *实例;
}

bool 等到(const std::function<bool()>& 条件, int 毫秒) {
    QElapsedTimer 计时;
    计时.start();
    while (!条件()) {
        if (计时.elapsed() > 毫秒) {
            return 条件();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

程序实例::程序实例(const std::string& 初始化地址, const std::string& 备用地址) {
    应用();
    置环境变量("K3_INIT_URL", 初始化地址);
    置环境变量("K3_INIT_FALLBACK_URL", 备用地址);
    原目录_ = std::filesystem::current_path();
    const auto* 测试 = ::testing::UnitTest::GetInstance()->current_test_info();
    static int 序号 = 0;
    目录 = std::filesystem::temp_directory_path() / ("k3_gui_" + std::to_string(进程号()) + "_" +
                                                     测试->name() + "_" + std::to_string(++序号));
    std::filesystem::remove_all(目录);
    std::filesystem::create_directories(目录);
    std::filesystem::current_path(目录);

    平台部件 平台;
    auto 消息 = std::make_unique<fakes::类_记录消息框>();
    auto 浏览 = std::make_unique<fakes::类_记录浏览器>();
    消息框 = 消息.get();
    浏览器 = 浏览.get();
    平台.消息框 = std::move(消息);
    平台.浏览器 = std::move(浏览);
    平台.更新器映像 = 更新器映像();
    平台.配置文件 = std::make_unique<类_INI文件>();
    平台.时钟 = std::make_unique<类_系统时钟>();
    std::string 错误;
    平台.开奖服务 = 新建服务数据源(新建系统HTTP平台(), 错误);
    EXPECT_NE(平台.开奖服务, nullptr) << 错误;
    平台.广告服务 = 新建服务数据源(新建系统HTTP平台(), 错误);
    上下文 = 组装程序(std::move(平台));
    运行初始化(*上下文, QCoreApplication::applicationDirPath().toStdString());
    窗口 = std::make_unique<MainWindow>(*上下文);
    接上钩子(上下文->刷新周期()->计划板(), *窗口, {});
}

bool 程序实例::等结果(const std::function<void(MainWindow::完成处理)>& 步骤) {
    auto 结果 = std::make_shared<std::optional<bool>>();
    步骤([结果](bool 继续) { *结果 = 继续; });
    // Longer than any step can take with the shipped time-outs: ten refused start-up calls on
    // each address, or a poll and a table that each run into the request time-out.
    等到([&] { return 结果->has_value() || 上下文->已请求结束(); }, 120000);
    return 结果->value_or(false);
}

bool 程序实例::创建() {
    return 等结果([this](MainWindow::完成处理 完成) { 窗口->创建(std::move(完成)); });
}

bool 程序实例::首次激活() {
    return 等结果([this](MainWindow::完成处理 完成) { 窗口->首次激活(std::move(完成)); });
}

程序实例::~程序实例() {
    窗口.reset();
    上下文.reset();
    std::filesystem::current_path(原目录_);
    std::filesystem::remove_all(目录);
}

std::unique_ptr<重算引擎> 重算历史(const 程序实例& 程序, const std::string& 计划员, int 期数) {
    auto 重算 = std::make_unique<重算引擎>();
    auto& 引擎 = 重算->引擎;
    载入计划(程序.上下文->版本().默认计划, 程序.上下文->版本().玩法列表, 引擎);
    引擎.选择计划员(计划员);
    引擎.清空周期();
    引擎.置计划期数(期数, "", true);
    const auto& 历史 = 程序.上下文->刷新周期()->历史();
    for (auto r = 历史.rbegin(); r != 历史.rend(); ++r) {
        引擎.录入开奖(r->期号, r->开奖号, r->序号);
    }
    return 重算;
}

} // namespace k3::gui
