// The desktop's own sounds: the one the user's theme plays for a new message, played without
// waiting for it.
#pragma once

#include <memory>

namespace k3 {

class 类_提示音 {
public:
    类_提示音() = default;
    virtual ~类_提示音() = default;
    类_提示音(const 类_提示音&) = delete;
    类_提示音& operator=(const 类_提示音&) = delete;

    // Returns at once; the sound is played elsewhere. A desktop without sound plays nothing.
    virtual void 播放新消息音() = 0;
};

// The system's: the sound theme's "message-new-instant" through libcanberra on Linux, the
// notification sound on Windows.
std::unique_ptr<类_提示音> 新建系统提示音();

} // namespace k3
