// Message boxes drawn by Qt: modal to the whole program, caption "信息：".
#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/qt/qt_text.h"

namespace k3 {

namespace {

const char* const 标题 = "信息：";

QMessageBox::Icon 到Q图标(消息图标 图标) {
    switch (图标) {
    case 消息图标::错误:
        return QMessageBox::Critical;
    case 消息图标::信息:
        return QMessageBox::Information;
    case 消息图标::无:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void 类_Qt消息框::提示(std::string_view 文本, 消息图标 图标) {
    QMessageBox 框(到Q图标(图标), QString::fromUtf8(标题), 到Q文本(文本), QMessageBox::Ok);
    // The texts carry the service's messages and versions: never taken as markup.
    框.setTextFormat(Qt::PlainText);
    框.setWindowModality(Qt::ApplicationModal);
    框.exec();
}

void 类_Qt消息框::告知(std::string_view 文本, 消息图标 图标) {
    // Shown and left: no nested event loop, and the box deletes itself once closed.
    auto* 框 =
        new QMessageBox(到Q图标(图标), QString::fromUtf8(标题), 到Q文本(文本), QMessageBox::Ok);
    框->setTextFormat(Qt::PlainText);
    框->setAttribute(Qt::WA_DeleteOnClose);
    框->setWindowModality(Qt::NonModal);
    框->show();
}

bool 类_Qt消息框::询问(std::string_view 文本) {
    QMessageBox 框(QMessageBox::Question, QString::fromUtf8(标题), 到Q文本(文本),
                   QMessageBox::Ok | QMessageBox::Cancel);
    框.setTextFormat(Qt::PlainText);
    框.setWindowModality(Qt::ApplicationModal);
    return 框.exec() == QMessageBox::Ok;
}

} // namespace k3
