// The lock is a QLockFile beside 配置.ini; the word is a line appended to a file the first
// program watches, which works alike on Linux and Windows without a network module.
#include "app/single_instance.h"

#include <QDir>
#include <QFile>

#ifdef _WIN32
#include <windows.h>
#endif

namespace k3 {

类_单实例::类_单实例(const QString& 设置目录)
    : 唤醒文件_(QDir(设置目录).filePath(".k3-plan.wake")),
      锁_(QDir(设置目录).filePath(".k3-plan.lock")) {
    // A program that runs for hours still holds its lock: only a lock whose process is gone is
    // stale, never one that is merely old.
    锁_.setStaleLockTime(0);
}

类_单实例::~类_单实例() {
    if (锁_.isLocked()) {
        观察_.removePath(唤醒文件_);
        QFile::remove(唤醒文件_);
    }
}

bool 类_单实例::占用(std::function<void()> 唤醒时) {
    if (!锁_.tryLock(0)) {
        // A folder where no lock can be written at all leaves the program to run alone.
        return 锁_.error() != QLockFile::LockFailedError;
    }
    唤醒时_ = std::move(唤醒时);
    QFile 文件(唤醒文件_);
    if (文件.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        文件.close();
    }
    观察_.addPath(唤醒文件_);
    QObject::connect(&观察_, &QFileSystemWatcher::fileChanged, &观察_, [this](const QString&) {
        // A watch can end with the file's change: it is set again for the next start.
        if (!观察_.files().contains(唤醒文件_)) {
            观察_.addPath(唤醒文件_);
        }
        if (唤醒时_) {
            唤醒时_();
        }
    });
    return true;
}

void 类_单实例::唤醒其他() {
#ifdef _WIN32
    // The program the user just started may hand the foreground on; the first could not take it.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    // Only while the first is there to watch it: a file made now would outlive both.
    QFile 文件(唤醒文件_);
    if (文件.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        文件.write("wake\n");
    }
}

} // namespace k3
