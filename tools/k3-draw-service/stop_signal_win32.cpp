// The stop request on Windows: a console event, which the system delivers on a thread of its own.
#include "stop_signal.h"

#include <windows.h>

namespace k3 {
namespace {

HANDLE 停止事件 = nullptr;

BOOL WINAPI 收到控制台事件(DWORD) {
    SetEvent(停止事件);
    // The system ends the process once this returns from a close, log-off or shut-down event:
    // give the main thread a moment to stop the listeners first.
    Sleep(2000);
    return TRUE;
}

} // namespace

bool 准备停止信号(std::string& 错误) {
    停止事件 = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (停止事件 == nullptr || !SetConsoleCtrlHandler(收到控制台事件, TRUE)) {
        错误 = "cannot watch for the console's stop events";
        return false;
    }
    return true;
}

void 等待停止信号() {
    WaitForSingleObject(停止事件, INFINITE);
}

} // namespace k3
