// Loading the windows' fonts on a thread of their own.
#include "app/font_warmup.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace k3 {

类_字体预热::类_字体预热(std::vector<QFont> 字体, QString 样本) {
    线程_.reset(QThread::create([字体 = std::move(字体), 样本 = std::move(样本)] {
        // The font database and each family's list of fallbacks are shared by every thread; the
        // engines made here are this thread's own, so nothing is drawn.
        QFontDatabase::families();
        for (const QFont& 一种 : 字体) {
            (void)QFontMetrics(一种).horizontalAdvance(样本);
        }
    }));
    线程_->setObjectName("k3-fonts");
    线程_->start();
}

类_字体预热::~类_字体预热() {
    线程_->wait();
}

void 类_字体预热::完成后(QObject* 接收者, std::function<void()> 完成) {
    auto 一次 = std::make_shared<std::function<void()>>(std::move(完成));
    auto 交付 = [一次] {
        if (*一次) {
            auto 这次 = std::move(*一次);
            *一次 = nullptr;
            这次();
        }
    };
    // Connected before asking, so that an end between the two is not missed.
    QObject::connect(线程_.get(), &QThread::finished, 接收者, 交付, Qt::QueuedConnection);
    if (线程_->isFinished()) {
        QMetaObject::invokeMethod(接收者, 交付, Qt::QueuedConnection);
    }
}

} // namespace k3
