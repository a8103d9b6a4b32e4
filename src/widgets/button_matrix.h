// A grid of buttons, one per cell of a text matrix, each a copy of one template button.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QPushButton>

#include "widgets/text_matrix.h"

namespace k3 {

using 按钮引用 = QPointer<QPushButton>;
using 按钮表格 = std::vector<std::vector<按钮引用>>;

struct 复制参数 {
    int 起始顶边 = 12;
    int 起始左边 = 8;
    int 行间距 = 8;
    int 列间距 = 8;
    int 隐藏空白 = 0;
    std::optional<std::string> 标记文本;
};

// The inherited cells are the captions. The buttons belong to the template's parent: destroying
// the matrix leaves them alone, 清除 destroys them.
class 类_按钮矩阵 : public 类_文本矩阵操作 {
public:
    using 点击处理 = std::function<void(QPushButton* 按钮)>;

    explicit 类_按钮矩阵(类_消息框& 消息框) : 类_文本矩阵操作(消息框) {}

    void 报错(std::string_view 消息) override;
    void 清除() override;

    void 复制矩阵(QPushButton* 模板, const 复制参数& 参数 = {});
    // Returns the new button's right edge.
    int 创建按钮(const std::string& 标题, int 左边, int 顶边, bool 可视, const std::string& 标记);
    bool 取按钮_索引(int 行索引, int 列索引, QPushButton*& 按钮);
    QPushButton* 取按钮_文本(std::string_view 标题);
    bool 取按钮坐标(const QPushButton* 按钮, int& 行索引, int& 列索引) const;
    bool 取按钮坐标_标记(std::string_view 按钮标记, int& 行索引, int& 列索引);
    按钮表格 取所有按钮() const { return 按钮表; }
    // Bottom-right corner of the last button; the result is the right edge.
    int 取右下角(int* 底边 = nullptr, int* 右边 = nullptr) const;

    // The one handler that every copy answers; the clicked copy is passed as the source.
    void 置点击处理(点击处理 处理) { 处理_ = std::move(处理); }

    // Name of the dynamic property that holds each button's mark.
    static constexpr const char* 标记属性 = "按钮标记";

private:
    // The button of a 1-based cell; null outside the table.
    QPushButton* 按钮于(int 行, int 列) const;

    按钮引用 模板按钮;
    按钮表格 按钮表;
    std::int32_t 按钮行数 = 0;
    std::int32_t 按钮列数 = 0;
    std::vector<按钮引用> 新建按钮_; // buttons made by the current 复制矩阵, in order
    点击处理 处理_;
    // The buttons outlive the matrix: their clicks reach it only while this lives.
    QObject 连接守_;
};

} // namespace k3
