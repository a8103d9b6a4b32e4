// The system's new-message sound through libcanberra: asked from one thread many times and let go
// at once, its own thread must neither touch freed state nor keep the caller waiting; where no
// sound system runs (a test machine) it plays nothing and fails nothing.
#include "platform/sound.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace k3;

TEST(系统提示音, BurstsOfRequestsAndAnEarlyReleaseEndCleanly) {
    for (int 轮 = 0; 轮 < 3; ++轮) {
        auto 提示音 = 新建系统提示音();
        for (int i = 0; i < 50; ++i) {
            提示音->播放新消息音();
        }
        if (轮 == 1) {
            // Long enough for its thread to open the sound system and play once.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    // The players' threads end on their own; this one outlives them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}
