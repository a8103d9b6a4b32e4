// Writing the main window's draw labels, history list, title and timer.
#include "app/main_display.h"

#include "app/main_window.h"
#include "text/numbers.h"

namespace k3 {

namespace {

// Copies draw data into the main window's controls. Each setter returns without effect while 窗口_
// is null, and the period count then reads as 0.
QString Q(std::string_view 文本) {
    return QString::fromUtf8(文本.data(), static_cast<qsizetype>(文本.size()));
}

} // namespace

void 类_主窗口显示::置开奖时间(std::string_view 文本) {
    if (窗口_) {
        窗口_->透明标签_开奖时间->setText(Q(文本));
    }
}

void 类_主窗口显示::加入历史行(std::string_view 期号, std::string_view 开奖号) {
    if (!窗口_) {
        return;
    }
    // The list takes ownership of the row when it is inserted.
    auto* 行 = new QTreeWidgetItem(QStringList{Q(期号), Q(开奖号)});
    窗口_->超级列表框_历史开奖->insertTopLevelItem(0, 行);
}

void 类_主窗口显示::置当前开奖(std::string_view 标签文本, std::string_view 开奖号) {
    if (!窗口_) {
        return;
    }
    窗口_->透明标签_当前期号->setText(Q(标签文本));
    QLabel* const 号码标签[] = {窗口_->透明标签_开奖1, 窗口_->透明标签_开奖3,
                                窗口_->透明标签_开奖5};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t 位置 = 2 * i;
        // "3,5,1" is read at positions 0, 2 and 4. The size test matters because substr throws
        // when it starts beyond the end of the text.
        const std::string_view 字 =
            位置 < 开奖号.size() ? 开奖号.substr(位置, 1) : std::string_view();
        号码标签[i]->setText(Q(整数到文本(到整数(字))));
    }
}

void 类_主窗口显示::置标题(std::string_view 文本) {
    if (窗口_) {
        窗口_->透明标签_窗口标题->setText(Q(文本));
        窗口_->setWindowTitle(Q(文本));
    }
}

void 类_主窗口显示::置时钟(bool 停止) {
    if (!窗口_) {
        return;
    }
    if (停止) {
        窗口_->时钟_剩余开奖时间->stop();
    } else {
        // Starting a timer that already runs restarts its 100 ms interval.
        窗口_->时钟_剩余开奖时间->start(100);
    }
}

int 类_主窗口显示::取公式期数() const {
    if (!窗口_) {
        return 0;
    }
    return 到整数(窗口_->组合框_公式期数->currentText().toStdString());
}

} // namespace k3
