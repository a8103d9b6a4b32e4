// One program at a time per settings folder: a lock file held for the whole run, and a wake-up
// word that a second start leaves for the first.
#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QString>

#include <functional>

namespace k3 {

class 类_单实例 {
public:
    // `设置目录`: the folder of 配置.ini, which each running program has to itself.
    explicit 类_单实例(const QString& 设置目录);
    // The word's file goes with the lock: a program that ended leaves nothing behind.
    ~类_单实例();
    类_单实例(const 类_单实例&) = delete;
    类_单实例& operator=(const 类_单实例&) = delete;

    // True when no other program runs on this folder: the lock is held from now on, and each
    // later start's word runs `唤醒时` from the event loop. A lock left by a program that ended
    // without letting go (a crash, a kill) is taken over.
    bool 占用(std::function<void()> 唤醒时);
    // Leaves the word for the program that holds the lock, and lets it take the foreground.
    void 唤醒其他();

private:
    QString 唤醒文件_;
    QLockFile 锁_;
    QFileSystemWatcher 观察_;
    std::function<void()> 唤醒时_;
};

} // namespace k3
