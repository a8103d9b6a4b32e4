// MessageBoxW with the same caption and buttons as the Qt boxes.
#include "platform/win32/win32_message_box.h"

#include "text/code_page_win32.h"

#include <windows.h>

namespace k3 {
namespace {

const wchar_t* 标题() {
    static const std::wstring 文本 = 宽化("信息：");
    return 文本.c_str();
}

} // namespace

void 类_Win32消息框::提示(std::string_view 文本, 消息图标 图标) {
    const UINT 图标风格 = 图标 == 消息图标::错误   ? MB_ICONERROR
                          : 图标 == 消息图标::信息 ? MB_ICONINFORMATION
                                                   : 0u;
    MessageBoxW(nullptr, 宽化(文本).c_str(), 标题(), MB_OK | 图标风格 | MB_SETFOREGROUND);
}

bool 类_Win32消息框::询问(std::string_view 文本) {
    return MessageBoxW(nullptr, 宽化(文本).c_str(), 标题(),
                       MB_OKCANCEL | MB_ICONQUESTION | MB_SETFOREGROUND) == IDOK;
}

} // namespace k3
