// Check list box entries as QListWidgetItems, the handle kept under Qt::UserRole.
#include "broadcast/check_list_widget.h"

#include <QListWidget>

namespace k3 {

类_Qt勾选列表框::类_Qt勾选列表框(QListWidget& 列表) : 列表_(列表) {}

int 类_Qt勾选列表框::项数() const {
    return 列表_.count();
}

std::string 类_Qt勾选列表框::项文本(int 位置) const {
    const QListWidgetItem* 项 = 列表_.item(位置);
    return 项 ? 项->text().toStdString() : std::string();
}

窗口标识 类_Qt勾选列表框::项值(int 位置) const {
    const QListWidgetItem* 项 = 列表_.item(位置);
    return 项 ? 项->data(Qt::UserRole).value<窗口标识>() : 0;
}

bool 类_Qt勾选列表框::已勾选(int 位置) const {
    const QListWidgetItem* 项 = 列表_.item(位置);
    return 项 && 项->checkState() == Qt::Checked;
}

void 类_Qt勾选列表框::加入项(const std::string& 文本, 窗口标识 值) {
    // Made whole before it joins the list, so that the list reports no change of a half-made
    // entry.
    auto* 项 = new QListWidgetItem(QString::fromStdString(文本));
    项->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    项->setCheckState(Qt::Unchecked);
    项->setData(Qt::UserRole, QVariant::fromValue(值));
    列表_.addItem(项);
    if (加入后) {
        加入后(*项);
    }
}

void 类_Qt勾选列表框::删除项(int 位置) {
    delete 列表_.takeItem(位置);
}

} // namespace k3
