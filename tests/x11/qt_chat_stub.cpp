// A stand-in chat window written with Qt, so that pastes are fetched the way a Qt program fetches
// them: chat_stub_qt CLASS TITLE OUTPUT enter|ctrl-enter
// It prints its window id once shown. Its send key appends the input box's text to OUTPUT,
// followed by "\x1e", and empties the box; every other key does what a text box does.
// chat_stub_qt own-image: puts a 3x2 picture on the clipboard, prints "ready" and stays.
// chat_stub_qt print-image: prints the clipboard's picture as "WxH #rrggbb" of its first pixel.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

class ChatBox : public QPlainTextEdit {
public:
    ChatBox(std::string 输出, bool 回车发送) : 输出_(std::move(输出)), 回车发送_(回车发送) {}

protected:
    void keyPressEvent(QKeyEvent* 事件) override {
        const bool 回车 = 事件->key() == Qt::Key_Return || 事件->key() == Qt::Key_Enter;
        const bool 控制 = 事件->modifiers() & Qt::ControlModifier;
        if (回车 && 控制 != 回车发送_) {
            std::string 消息 = toPlainText().toStdString();
            while (!消息.empty() && 消息.back() == '\n') {
                消息.pop_back();
            }
            if (!消息.empty()) {
                std::ofstream(输出_, std::ios::app | std::ios::binary) << 消息 << '\x1e';
            }
            clear();
            return;
        }
        if (回车) {
            insertPlainText("\n");
            return;
        }
        QPlainTextEdit::keyPressEvent(事件);
    }

private:
    std::string 输出_;
    bool 回车发送_;
};

} // namespace

// The two clipboard modes for the tests of what a broadcast gives back.
int 剪贴板图片(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication 应用(argc, argv);
    if (std::string(argv[1]) == "own-image") {
        QImage 图(3, 2, QImage::Format_RGB32);
        图.fill(QColor(0x12, 0x34, 0x56));
        QGuiApplication::clipboard()->setImage(图);
        std::printf("ready\n");
        std::fflush(stdout);
        return QApplication::exec();
    }
    const QImage 图 = QGuiApplication::clipboard()->image();
    std::printf("%dx%d %s\n", 图.width(), 图.height(),
                图.isNull() ? "none" : qPrintable(QColor(图.pixel(0, 0)).name()));
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 2 &&
        (std::string(argv[1]) == "own-image" || std::string(argv[1]) == "print-image")) {
        return 剪贴板图片(argc, argv);
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: chat_stub_qt CLASS TITLE OUTPUT enter|ctrl-enter\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt names the window class after the application.
    QApplication::setApplicationName(QString::fromUtf8(argv[1]));
    QApplication 应用(argc, argv);
    ChatBox 窗口(argv[3], std::string(argv[4]) == "enter");
    窗口.setWindowTitle(QString::fromUtf8(argv[2]));
    窗口.resize(240, 120);
    窗口.show();
    while (!窗口.windowHandle() || !窗口.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    std::printf("%llu\n", static_cast<unsigned long long>(窗口.winId()));
    std::fflush(stdout);
    return QApplication::exec();
}
