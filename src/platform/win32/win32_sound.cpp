// The system's notification sound on Windows: MessageBeep queues it and returns at once.
#include "platform/sound.h"

#include <windows.h>

namespace k3 {

namespace {

class 类_Win32提示音 final : public 类_提示音 {
public:
    void 播放新消息音() override { MessageBeep(MB_ICONASTERISK); }
};

} // namespace

std::unique_ptr<类_提示音> 新建系统提示音() {
    return std::make_unique<类_Win32提示音>();
}

} // namespace k3
