// Painting a play's results as marks that wrap onto further rows when they outgrow the width.
#include "app/result_strip.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace k3 {

namespace {

// A mark is 18 pixels square with a gap of 3, so marks repeat every 21 pixels both ways.
constexpr int 边 = 18;
constexpr int 间距 = 3;
constexpr int 步 = 边 + 间距;

} // namespace

ResultStrip::ResultStrip(QWidget* 父) : QWidget(父) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ResultStrip::置结果(std::vector<周期结果> 结果) {
    结果_ = std::move(结果);
    updateGeometry();
    update();
}

QColor ResultStrip::颜色(周期结果 结果) {
    return 结果 == 周期结果::中 ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x70, 0x80, 0x90);
}

int ResultStrip::每行个数() const {
    // At width 400, (400 - 3) / 21 gives 18 marks. The floor of 1 keeps a very narrow widget from
    // yielding zero, which callers divide by.
    return std::max(1, (width() - 间距) / 步);
}

QRect ResultStrip::标记矩形(std::size_t 序) const {
    const int 每行 = 每行个数();
    const int i = static_cast<int>(序);
    // With 18 marks a row, index 20 falls in column 2 of row 1, at x = 45 and y = 24.
    return {间距 + (i % 每行) * 步, 间距 + (i / 每行) * 步, 边, 边};
}

int ResultStrip::heightForWidth(int 宽) const {
    // Must stay the same sum as in 每行个数, or the height would not fit the rows painted.
    const int 每行 = std::max(1, (宽 - 间距) / 步);
    // Rounds up: 19 results at 18 a row take 2 rows, 45 pixels high. An empty strip keeps one row.
    const int 行 = std::max(1, (static_cast<int>(结果_.size()) + 每行 - 1) / 每行);
    return 间距 + 行 * 步;
}

QSize ResultStrip::sizeHint() const {
    const int 每行 = 每行个数();
    const int 行 = std::max(1, (static_cast<int>(结果_.size()) + 每行 - 1) / 每行);
    return {400, 间距 + 行 * 步};
}

void ResultStrip::paintEvent(QPaintEvent* 事件) {
    QPainter 画(this);
    画.setRenderHint(QPainter::Antialiasing);
    QFont 字 = font();
    字.setPixelSize(12);
    画.setFont(字);
    // Only the rows in view: a range of many days has tens of thousands of cycles.
    const int 每行 = 每行个数();
    const int 首行 = std::max(0, (事件->rect().top() - 间距) / 步);
    const int 末行 = std::max(0, (事件->rect().bottom() - 间距) / 步);
    const std::size_t 首 = static_cast<std::size_t>(首行) * static_cast<std::size_t>(每行);
    // The last row may be only partly filled, so the end is capped at the number of results.
    const std::size_t 尾 =
        std::min(结果_.size(), static_cast<std::size_t>(末行 + 1) * static_cast<std::size_t>(每行));
    for (std::size_t 序 = 首; 序 < 尾; ++序) {
        const QRect 框 = 标记矩形(序);
        画.setPen(Qt::NoPen);
        画.setBrush(颜色(结果_[序]));
        画.drawRoundedRect(框, 3, 3);
        画.setPen(Qt::white);
        画.drawText(框, Qt::AlignCenter, 结果_[序] == 周期结果::中 ? "中" : "挂");
    }
}

} // namespace k3
