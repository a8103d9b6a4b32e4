// The fonts the windows draw with, loaded on a thread of their own while the event loop runs: the
// first look-up reads every fontconfig file and cache and resolves the Chinese fallback, which
// would otherwise hold the GUI thread in the first window's first paint.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

namespace k3 {

class 类_字体预热 {
public:
    // Starts at once: each font is resolved and `样本` shaped in it.
    类_字体预热(std::vector<QFont> 字体, QString 样本);
    // Waits for the thread, which ends by itself.
    ~类_字体预热();
    类_字体预热(const 类_字体预热&) = delete;
    类_字体预热& operator=(const 类_字体预热&) = delete;

    // Runs `完成` once on the GUI thread when the fonts are loaded, unless `接收者` has gone.
    void 完成后(QObject* 接收者, std::function<void()> 完成);

private:
    std::unique_ptr<QThread> 线程_;
};

} // namespace k3
