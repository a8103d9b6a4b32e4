// The button matrix: copies of a template laid out in rows and columns with fixed gaps.
#include "widgets/button_matrix.h"

#include <QString>
#include <QVariant>

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

void 类_按钮矩阵::报错(std::string_view 消息) {
    消息框().提示("类_按钮矩阵:" + std::string(消息), 消息图标::错误);
}

void 类_按钮矩阵::清除() {
    for (auto& 行 : 按钮表) {
        for (auto& 按钮 : 行) {
            delete 按钮.data(); // a button already gone with its window is null here
        }
    }
    for (auto& 按钮 : 新建按钮_) {
        delete 按钮.data();
    }
    按钮表.clear();
    新建按钮_.clear();
    按钮行数 = 按钮列数 = 0;
    模板按钮 = nullptr;
}

void 类_按钮矩阵::复制矩阵(QPushButton* 模板, const 复制参数& 参数) {
    if (是否已初始化() == 0) {
        报错("复制矩阵:未初始化标题矩阵");
        return;
    }
    清除();
    类_文本矩阵操作 标记表(消息框());
    if (参数.标记文本) {
        标记表.初始化(*参数.标记文本, 列分隔符, 行分隔符, 1);
    }
    模板按钮 = 模板;
    按钮行数 = 行数;
    按钮列数 = 列数;
    const int 模板高 = 模板 ? 模板->height() : 0;
    int 顶边 = 参数.起始顶边;
    for (int i = 1; i <= 行数; ++i) {
        int 左边 = 参数.起始左边;
        for (int j = 1; j <= 列数; ++j) {
            const std::string 标题 = 取文本(i, j);
            const std::string 标记 = 标记表.是否已初始化() != 0
                                         ? 标记表.取文本(i, j)
                                         : 整数到文本(j) + "," + 整数到文本(i);
            const bool 可视 = !(参数.隐藏空白 == 1 && 标题.empty());
            左边 = 创建按钮(标题, 左边, 顶边, 可视, 标记) + 参数.列间距;
        }
        顶边 += 模板高 + 参数.行间距;
    }
    const auto 格数 = static_cast<std::size_t>(行数) * static_cast<std::size_t>(列数);
    if (新建按钮_.size() != 格数) {
        // Without a template no button was made: a table of no cell says so, and every lookup
        // meets the error rule rather than a cell that is not there.
        按钮行数 = 按钮列数 = 0;
    } else if (格数 > 0) {
        按钮表.assign(static_cast<std::size_t>(行数), {});
        for (std::size_t k = 0; k < 新建按钮_.size(); ++k) {
            按钮表[k / static_cast<std::size_t>(列数)].push_back(新建按钮_[k]);
        }
    }
    新建按钮_.clear();
}

int 类_按钮矩阵::创建按钮(const std::string& 标题, int 左边, int 顶边, bool 可视,
                          const std::string& 标记) {
    QPushButton* 模板 = 模板按钮.data();
    if (模板 == nullptr) {
        return 左边;
    }
    // Qt cannot clone a widget, so the copy takes over what makes the template look and behave.
    auto* 按钮 = new QPushButton(模板->parentWidget());
    按钮->setObjectName(模板->objectName() + "_" + QString::fromUtf8(标记.c_str()));
    按钮->setCheckable(模板->isCheckable());
    按钮->setAutoExclusive(false);
    按钮->setFlat(模板->isFlat());
    按钮->setFont(模板->font());
    按钮->setPalette(模板->palette());
    按钮->setStyleSheet(模板->styleSheet());
    按钮->setCursor(模板->cursor());
    按钮->setFocusPolicy(模板->focusPolicy());
    按钮->resize(模板->size());
    按钮->setText(QString::fromUtf8(标题.c_str()));
    按钮->move(左边, 顶边);
    按钮->setEnabled(true);
    按钮->setVisible(可视);
    按钮->setProperty(标记属性, QString::fromUtf8(标记.c_str()));
    QObject::connect(按钮, &QPushButton::clicked, &连接守_, [this, 按钮] {
        if (处理_) {
            处理_(按钮);
        }
    });
    新建按钮_.emplace_back(按钮);
    return 按钮->x() + 按钮->width();
}

bool 类_按钮矩阵::取按钮_索引(int 行索引, int 列索引, QPushButton*& 按钮) {
    if (!检查行("取按钮_索引", 行索引, 按钮行数) || !检查列("取按钮_索引", 列索引, 按钮列数)) {
        return false;
    }
    按钮 = 按钮于(行索引, 列索引);
    return true;
}

QPushButton* 类_按钮矩阵::取按钮_文本(std::string_view 标题) {
    int 行 = 0, 列 = 0;
    if (!查找文本(标题, 行, 列)) {
        return nullptr;
    }
    return 按钮于(行, 列);
}

QPushButton* 类_按钮矩阵::按钮于(int 行, int 列) const {
    if (行 < 1 || 列 < 1 || static_cast<std::size_t>(行) > 按钮表.size()) {
        return nullptr;
    }
    const auto& 该行 = 按钮表[static_cast<std::size_t>(行 - 1)];
    return static_cast<std::size_t>(列) <= 该行.size() ? 该行[static_cast<std::size_t>(列 - 1)]
                                                       : nullptr;
}

bool 类_按钮矩阵::取按钮坐标(const QPushButton* 按钮, int& 行索引, int& 列索引) const {
    for (std::size_t i = 0; i < 按钮表.size(); ++i) {
        for (std::size_t j = 0; j < 按钮表[i].size(); ++j) {
            if (按钮 != nullptr && 按钮表[i][j] == 按钮) {
                行索引 = static_cast<int>(i + 1);
                列索引 = static_cast<int>(j + 1);
                return true;
            }
        }
    }
    行索引 = 列索引 = 0;
    return false;
}

bool 类_按钮矩阵::取按钮坐标_标记(std::string_view 按钮标记, int& 行索引, int& 列索引) {
    const auto 部分 = 分割文本(按钮标记, ",");
    if (部分.size() != 2) {
        报错("取按钮坐标_标记:按钮标记分割数量为（" +
             整数到文本(static_cast<std::int64_t>(部分.size())) + "）不等于2");
        return false;
    }
    列索引 = 到整数(部分[0]);
    行索引 = 到整数(部分[1]);
    return true;
}

int 类_按钮矩阵::取右下角(int* 底边, int* 右边) const {
    // Without buttons there is no corner: both edges read as 0.
    const QPushButton* 末个 = nullptr;
    if (!按钮表.empty() && !按钮表.back().empty()) {
        末个 = 按钮表.back().back().data();
    }
    const int 下 = 末个 ? 末个->y() + 末个->height() : 0;
    const int 右 = 末个 ? 末个->x() + 末个->width() : 0;
    if (底边) {
        *底边 = 下;
    }
    if (右边) {
        *右边 = 右;
    }
    return 右;
}

} // namespace k3
