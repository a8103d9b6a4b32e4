// The theme's new-message sound through libcanberra, on a thread of its own: opening the sound
// system (PulseAudio, ALSA) can take long, and the caller is the GUI thread, which never waits.
// libcanberra and the codecs and databases it brings are loaded there at the first sound, not
// on the way to the first window.
#include "platform/sound.h"

#include <atomic>
#include <canberra.h>
#include <dlfcn.h>
#include <memory>
#include <thread>
#include <utility>

namespace k3 {

namespace {

// Shared with the player's thread, which outlives the player when the sound system is slow:
// nobody ever waits for that thread.
struct 播放状态 {
    std::atomic<unsigned> 请求{0};
    std::atomic<bool> 结束{false};
};

// libcanberra's three calls the player makes, from the library loaded by its soname.
struct 声音库 {
    decltype(&ca_context_create) 创建 = nullptr;
    decltype(&ca_context_play) 播放 = nullptr;
    decltype(&ca_context_destroy) 销毁 = nullptr;

    // False when the library or one of its calls is missing: the desktop stays silent. The
    // library stays loaded for the life of the process, as the sound system's threads may.
    bool 载入() {
        void* 库 = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (库 == nullptr) {
            return false;
        }
        创建 = reinterpret_cast<decltype(创建)>(::dlsym(库, "ca_context_create"));
        播放 = reinterpret_cast<decltype(播放)>(::dlsym(库, "ca_context_play"));
        销毁 = reinterpret_cast<decltype(销毁)>(::dlsym(库, "ca_context_destroy"));
        return 创建 != nullptr && 播放 != nullptr && 销毁 != nullptr;
    }
};

void 播放线程(std::shared_ptr<播放状态> 状态) {
    声音库 库;
    bool 已试载入 = false;
    bool 有库 = false;
    ca_context* 上下文 = nullptr;
    unsigned 已播 = 0;
    for (;;) {
        状态->请求.wait(已播);
        if (状态->结束) {
            break;
        }
        已播 = 状态->请求.load();
        if (!std::exchange(已试载入, true)) {
            有库 = 库.载入();
        }
        if (!有库) {
            continue; // no libcanberra: nothing to play
        }
        if (上下文 == nullptr && 库.创建(&上下文) != CA_SUCCESS) {
            上下文 = nullptr;
            continue; // no sound system: nothing to play this time
        }
        // Asynchronous: the sound plays while this thread waits for the next request. A
        // failure (no device, no theme) leaves the desktop silent, as it is.
        库.播放(上下文, 0, CA_PROP_EVENT_ID, "message-new-instant", CA_PROP_EVENT_DESCRIPTION,
                "开奖", nullptr);
    }
    if (上下文 != nullptr) {
        库.销毁(上下文);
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
