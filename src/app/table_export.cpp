// Asking for the export's file and writing it off the GUI thread.
#include "app/table_export.h"

#include <QDir>
#include <QFileDialog>

#include "platform/file.h"

namespace k3 {

void 导出表格(QWidget& 窗口, 类_后台线程& 线程, const QString& 默认名,
              std::function<std::string()> 取内容, QLabel& 状态) {
    if (auto* 旧 = 窗口.findChild<QFileDialog*>("导出对话框")) {
        旧->raise();
        旧->activateWindow();
        return;
    }
    auto* 对话框 =
        new QFileDialog(&窗口, "导出", QDir::current().filePath(默认名), "CSV 文件 (*.csv)");
    对话框->setObjectName("导出对话框");
    对话框->setAcceptMode(QFileDialog::AcceptSave);
    对话框->setDefaultSuffix("csv");
    // Qt's own dialog on every system: the native ones run a modal loop of their own, and so
    // does the question whether to overwrite; the file is replaced whole, or not at all.
    对话框->setOption(QFileDialog::DontUseNativeDialog);
    对话框->setOption(QFileDialog::DontConfirmOverwrite);
    对话框->setAttribute(Qt::WA_DeleteOnClose);
    QLabel* 状态标签 = &状态;
    QObject::connect(对话框, &QFileDialog::fileSelected, &窗口,
                     [&线程, 取内容 = std::move(取内容), 状态标签](const QString& 路径) {
                         状态标签->setText("正在导出……");
                         线程.执行(
                             状态标签,
                             [路径 = 路径.toStdString(), 内容 = 取内容()](
                                 const std::atomic<bool>&) { return 原子写文件(路径, 内容); },
                             [状态标签, 路径](bool 成功) {
                                 状态标签->setText(
                                     成功 ? "已导出到 " + QDir::toNativeSeparators(路径)
                                          : "导出失败：无法写入 " + QDir::toNativeSeparators(路径));
                             });
                     });
    对话框->open();
}

} // namespace k3
