// Joining the plan board to the plan box, the broadcast and the draw notice.
#include "app/hookups.h"

#include <QPointer>

#include "app/main_window.h"

namespace k3 {

void 接上钩子(类_计划板& 计划板, MainWindow& 主窗口, std::function<void()> 群发,
              类_计划板::开奖处理 开奖通知) {
    计划板.置显示目标([窗口 = QPointer<MainWindow>(&主窗口)](const std::string& 文本) {
        if (窗口) {
            窗口->显示计划文本(文本);
        }
    });
    if (群发) {
        计划板.置群发处理([群发 = std::move(群发)](const 类_计划板&) { 群发(); });
    }
    if (开奖通知) {
        计划板.置开奖处理(std::move(开奖通知));
    }
}

} // namespace k3
