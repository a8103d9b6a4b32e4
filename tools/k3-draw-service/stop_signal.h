// The service runs until it is asked to stop: by a signal on POSIX systems, by a console event
// (Ctrl+C, the window closed, the user logging off) on Windows.
#pragma once

#include <string>

namespace k3 {

// Arms the handlers; false with `错误` when it cannot.
bool 准备停止信号(std::string& 错误);

// Returns once a stop was asked for.
void 等待停止信号();

} // namespace k3
