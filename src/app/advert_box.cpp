// The advert box's page, its images as they arrive, and the decoding of those images.
#include "app/advert_box.h"

#include <QBuffer>
#include <QImageReader>
#include <QScrollBar>

namespace k3 {

namespace {

constexpr int 图片边长上限 = 1024;

} // namespace

int 类_广告框::显示(精简广告页 页, const QString& 地址) {
    页_ = std::move(页);
    图片_.assign(页_.图片.size(), QImage());
    已到_.assign(页_.图片.size(), false);
    setProperty("地址", 地址);
    重排();
    return ++页号_;
}

void 类_广告框::加入图片(int 页号, std::size_t 序号, QImage 图) {
    if (页号 != 页号_ || 序号 >= 图片_.size() || 图.isNull()) {
        return;
    }
    图片_[序号] = std::move(图);
    已到_[序号] = true;
    // Keeps the reader where they were in the page.
    const int 位置 = verticalScrollBar()->value();
    重排();
    verticalScrollBar()->setValue(位置);
}

void 类_广告框::重排() {
    const std::string 标记 = 广告页标记(页_, 已到_);
    setHtml(QString::fromUtf8(标记.data(), static_cast<qsizetype>(标记.size())));
}

QVariant 类_广告框::loadResource(int 类型, const QUrl& 名) {
    if (类型 == QTextDocument::ImageResource && 名.scheme() == "k3img") {
        bool 是数 = false;
        const qulonglong 序号 = 名.path().toULongLong(&是数);
        if (是数 && 序号 < 图片_.size() && 已到_[序号]) {
            return 图片_[序号];
        }
    }
    // Anything else the markup could name stays unread: an empty image answers it, so that the
    // document does not look for it itself.
    return QImage();
}

QImage 解码广告图片(const std::string& 字节, const std::string& 内容类型) {
    const QByteArray 类型 = QByteArray::fromStdString(内容类型).trimmed().toLower();
    QByteArray 格式;
    for (const char* 可用 : {"png", "jpeg", "gif"}) {
        if (类型.startsWith(QByteArray("image/") + 可用)) {
            格式 = 可用;
        }
    }
    if (格式.isEmpty() || 字节.empty()) {
        return {};
    }
    QByteArray 数据 = QByteArray::fromStdString(字节);
    QBuffer 缓冲(&数据);
    缓冲.open(QIODevice::ReadOnly);
    QImageReader 读者(&缓冲, 格式);
    // The bytes must be what the type says, and the image small enough to hold.
    读者.setDecideFormatFromContent(false);
    if (!读者.canRead() || 读者.format() != 格式) {
        return {};
    }
    const QSize 尺寸 = 读者.size();
    if (!尺寸.isValid() || 尺寸.width() > 图片边长上限 || 尺寸.height() > 图片边长上限) {
        return {};
    }
    return 读者.read();
}

} // namespace k3
