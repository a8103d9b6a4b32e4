// Asking the program to end: what the splash and the start-up sequence call back into.
#pragma once

namespace k3 {

class 类_结束请求 {
public:
    类_结束请求() = default;
    virtual ~类_结束请求() = default;
    类_结束请求(const 类_结束请求&) = delete;
    类_结束请求& operator=(const 类_结束请求&) = delete;

    // Ends the program with exit code 0, at once: work under way is dropped, answers still on
    // their way are not delivered, and the event loop ends.
    virtual void 请求结束() = 0;
    virtual bool 已请求结束() const = 0;
};

} // namespace k3
