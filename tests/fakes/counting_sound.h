// A sound that counts how often it was asked to play.
#pragma once

#include "platform/sound.h"

namespace k3::fakes {

class 类_计数提示音 final : public 类_提示音 {
public:
    void 播放新消息音() override { ++次数; }
    int 次数 = 0;
};

} // namespace k3::fakes
