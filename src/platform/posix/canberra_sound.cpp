// The theme's new-message sound through libcanberra, on a thread of its own: opening the sound
// system (PulseAudio, ALSA) can take long, and the caller is the GUI thread, which never waits.
#include "platform/sound.h"

#include <atomic>
#include <canberra.h>
#include <memory>
#include <thread>

namespace k3 {

namespace {

// Shared with the player's thread, which outlives the player when the sound system is slow:
// nobody ever waits for that thread.
struct 播放状态 {
    std::atomic<unsigned> 请求{0};
    std::atomic<bool> 结束{false};
};

void 播放线程(std::shared_ptr<播放状态> 状态) {
    ca_context* 上下文 = nullptr;
    unsigned 已播 = 0;
    for (;;) {
        状态->请求.wait(已播);
        if (状态->结束) {
            break;
        }
        已播 = 状态->请求.load();
        if (上下文 == nullptr && ca_context_create(&上下文) != CA_SUCCESS) {
            上下文 = nullptr;
            continue; // no sound system: nothing to play this time
        }
        // Asynchronous: the sound plays while this thread waits for the next request. A
        // failure (no device, no theme) leaves the desktop silent, as it is.
        ca_context_play(上下文, 0, CA_PROP_EVENT_ID, "message-new-instant",
                        CA_PROP_EVENT_DESCRIPTION, "开奖", nullptr);
    }
    if (上下文 != nullptr) {
        ca_context_destroy(上下文);
    }
}

class 类_Canberra提示音 final : public 类_提示音 {
public:
    类_Canberra提示音() { std::thread(播放线程, 状态_).detach(); }
    ~类_Canberra提示音() override {
        状态_->结束 = true;
        状态_->请求.fetch_add(1);
        状态_->请求.notify_one();
    }

    void 播放新消息音() override {
        状态_->请求.fetch_add(1);
        状态_->请求.notify_one();
    }

private:
    std::shared_ptr<播放状态> 状态_ = std::make_shared<播放状态>();
};

} // namespace

std::unique_ptr<类_提示音> 新建系统提示音() {
    return std::make_unique<类_Canberra提示音>();
}

} // namespace k3
