// A stand-in chat window written with Qt, so that pastes are fetched the way a Qt program fetches
// them: chat_stub_qt CLASS TITLE OUTPUT enter|ctrl-enter
// It prints its window id once shown. Its send key appends the input box's text to OUTPUT,
// followed by "\x1e", and empties the box; every other key does what a text box does.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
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

int main(int argc, char** argv) {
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
