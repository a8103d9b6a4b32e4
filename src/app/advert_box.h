// The advert box: a text browser that shows a reduced page and only the images the program
// fetched for it, never a resource it would load by itself (a local file, data: or qrc:).
#pragma once

#include <QImage>
#include <QTextBrowser>
#include <vector>

#include "service/advert_page.h"

namespace k3 {

class 类_广告框 final : public QTextBrowser {
public:
    explicit 类_广告框(QWidget* 父) : QTextBrowser(父) {}

    // Shows `页`, fetched from `地址`, without its images; its links are relative to `地址`. The
    // number it returns names this page for 加入图片.
    int 显示(精简广告页 页, const QString& 地址);
    // Image `序号` of page `页号` arrived: shown in its place, unless another page came since.
    void 加入图片(int 页号, std::size_t 序号, QImage 图);
    const 精简广告页& 页面() const { return 页_; }

protected:
    QVariant loadResource(int 类型, const QUrl& 名) override;

private:
    void 重排();

    精简广告页 页_;
    std::vector<QImage> 图片_;
    std::vector<bool> 已到_;
    int 页号_ = 0;
};

// An image fetched for the box decoded, or a null image when its bytes are no PNG, JPEG or GIF
// as their type says, or larger than the box could ever show. Safe on any thread.
QImage 解码广告图片(const std::string& 字节, const std::string& 内容类型);

} // namespace k3
