// The text matrix: building from texts and arrays, range-checked access, search and iteration.
#include "widgets/text_matrix.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

namespace {

std::string 数(std::int64_t 值) {
    return 整数到文本(值);
}

const std::string 空文本;

} // namespace

void 类_文本矩阵操作::报错(std::string_view 消息) {
    消息框().提示("类_文本矩阵操作:" + std::string(消息), 消息图标::错误);
}

void 类_文本矩阵操作::清除() {
    行表.clear();
    行文本表.clear();
    列数 = 行数 = 已初始化 = 迭代索引x = 迭代索引y = 固定列 = 固定行 = 0;
}

bool 类_文本矩阵操作::初始化(std::string_view 文本, std::string_view 列分隔,
                             std::string_view 行分隔, int 补齐) {
    清除();
    列分隔符 = std::string(列分隔);
    行分隔符 = std::string(行分隔);
    // A derived 清除 may keep its cells, so everything below is assigned, not appended.
    std::vector<std::string> 源行 = 分割文本(文本, 行分隔符);
    std::vector<std::vector<std::string>> 单元行;
    单元行.reserve(源行.size());
    std::int32_t 最多列 = 0;
    for (const std::string& 行 : 源行) {
        单元行.push_back(分割文本(行, 列分隔符));
        最多列 = std::max(最多列, static_cast<std::int32_t>(单元行.back().size()));
    }
    行文本表.clear();
    行表.clear();
    for (std::size_t i = 0; i < 源行.size(); ++i) {
        if (!源行[i].empty()) {
            行文本表.push_back(std::move(源行[i]));
            行表.push_back(std::move(单元行[i]));
        }
    }
    列数 = 最多列;
    行数 = static_cast<std::int32_t>(行表.size());
    for (auto& 行 : 行表) {
        if (static_cast<std::int32_t>(行.size()) < 列数) {
            if (补齐 != 1) {
                报错("初始化:固定列文本矩阵出现列数差异");
                已初始化 = 0;
                return false;
            }
            行.resize(static_cast<std::size_t>(列数));
        }
    }
    已初始化 = 1;
    return true;
}

bool 类_文本矩阵操作::初始化_数组(const std::vector<std::string>& 数组, int 列数参数, int 补齐) {
    if (已初始化 == 1) {
        报错("初始化_数组:初始化被重复调用");
        return false;
    }
    if (列数参数 < 1) {
        报错("初始化_数组:列数小于1");
        return false;
    }
    const auto 个数 = static_cast<std::int64_t>(数组.size());
    if (个数 % 列数参数 != 0 && 补齐 == 0) {
        报错("初始化_数组:固定列文本矩阵出现列数差异");
        return false;
    }
    列数 = 列数参数;
    行数 = static_cast<std::int32_t>((个数 + 列数参数 - 1) / 列数参数);
    行表.assign(static_cast<std::size_t>(行数),
                std::vector<std::string>(static_cast<std::size_t>(列数)));
    for (std::size_t i = 0; i < 数组.size(); ++i) {
        行表[i / static_cast<std::size_t>(列数)][i % static_cast<std::size_t>(列数)] = 数组[i];
    }
    已初始化 = 1;
    return true;
}

bool 类_文本矩阵操作::初始化_数组_二维(const std::vector<std::vector<std::string>>& 数组) {
    if (已初始化 == 1) {
        报错("初始化_数组_二维:初始化被重复调用");
        return false;
    }
    // A ragged array has no second dimension of its own, so it is refused like a flat one.
    const bool 是二维 = !数组.empty() && !数组.front().empty() &&
                        std::all_of(数组.begin(), 数组.end(), [&](const auto& 行) {
                            return 行.size() == 数组.front().size();
                        });
    if (!是二维) {
        报错("初始化_数组_二维:数组不为二维数组!");
        return false;
    }
    行表 = 数组;
    行数 = static_cast<std::int32_t>(数组.size());
    列数 = static_cast<std::int32_t>(数组.front().size());
    已初始化 = 1;
    return true;
}

const std::string& 类_文本矩阵操作::单元(int 行索引, int 列索引) const {
    // A failed 初始化 leaves short rows behind while 行数 and 列数 already count them in full.
    const auto i = static_cast<std::size_t>(行索引 - 1);
    const auto j = static_cast<std::size_t>(列索引 - 1);
    if (i >= 行表.size() || j >= 行表[i].size()) {
        return 空文本;
    }
    return 行表[i][j];
}

bool 类_文本矩阵操作::检查行(std::string_view 操作名, int 行索引, int 最大行) {
    const std::string 名(操作名);
    if (行索引 < 1) {
        报错(名 + ":行索引小于1 行索引=" + 数(行索引));
    } else if (行索引 > 最大行) {
        报错(名 + ":行索引(" + 数(行索引) + ")超出最大行" + 数(最大行));
    } else {
        return true;
    }
    return false;
}

// The low-column message names 行索引 too, as it always has.
bool 类_文本矩阵操作::检查列(std::string_view 操作名, int 列索引, int 最大列) {
    const std::string 名(操作名);
    if (列索引 < 1) {
        报错(名 + ":列索引小于1 行索引=" + 数(列索引));
    } else if (列索引 > 最大列) {
        报错(名 + ":列索引(" + 数(列索引) + ")超出最大列" + 数(最大列));
    } else {
        return true;
    }
    return false;
}

bool 类_文本矩阵操作::检查坐标(std::string_view 操作名, int 行索引, int 列索引) {
    return 检查行(操作名, 行索引, 行数) && 检查列(操作名, 列索引, 列数);
}

std::string 类_文本矩阵操作::取行文本(int 行索引) {
    if (!检查行("取行文本", 行索引, 行数)) {
        return {};
    }
    // Matrices built from arrays keep no source rows.
    const auto i = static_cast<std::size_t>(行索引 - 1);
    return i < 行文本表.size() ? 行文本表[i] : std::string();
}

std::string 类_文本矩阵操作::取列文本(int 列索引) {
    if (!检查列("取列文本", 列索引, 列数)) {
        return {};
    }
    std::string 结果;
    for (std::int32_t i = 0; i < 行数; ++i) {
        if (i > 0) {
            结果 += "\r\n";
        }
        结果 += 单元(i + 1, 列索引);
    }
    return 结果;
}

std::string 类_文本矩阵操作::取文本(int 行索引, int 列索引) {
    if (!检查坐标("取文本", 行索引, 列索引)) {
        return {};
    }
    return 单元(行索引, 列索引);
}

std::string 类_文本矩阵操作::一维_取文本(int 一维索引) {
    const std::int64_t 最大 = static_cast<std::int64_t>(行数) * 列数;
    if (一维索引 > 最大) {
        报错("一维_取文本:一维索引(" + 数(一维索引) + ")超出最大索引" + 数(最大));
        return {};
    }
    int 行 = 0, 列 = 0;
    一维索引转坐标(一维索引, 行, 列);
    return 取文本(行, 列);
}

std::string 类_文本矩阵操作::取矩阵文本() const {
    std::string 结果;
    for (std::size_t i = 0; i < 行表.size(); ++i) {
        if (i > 0) {
            结果 += "\r\n";
        }
        for (std::size_t j = 0; j < 行表[i].size(); ++j) {
            if (j > 0) {
                结果 += " ";
            }
            结果 += 行表[i][j];
        }
    }
    return 结果;
}

int 类_文本矩阵操作::取一维索引(int 行索引, int 列索引) {
    if (!检查坐标("取一维索引", 行索引, 列索引)) {
        return -1;
    }
    return (行索引 - 1) * 列数 + 列索引;
}

bool 类_文本矩阵操作::查找文本(std::string_view 文本) {
    int 行 = 0, 列 = 0;
    return 查找文本(文本, 行, 列);
}

bool 类_文本矩阵操作::查找文本(std::string_view 文本, int& 行索引, int& 列索引) {
    for (std::int32_t j = 0; j < 列数; ++j) {
        for (std::int32_t i = 0; i < 行数; ++i) {
            if (单元(i + 1, j + 1) == 文本) {
                行索引 = i + 1;
                列索引 = j + 1;
                return true;
            }
        }
    }
    行索引 = 列索引 = 0;
    return false;
}

int 类_文本矩阵操作::一维索引转坐标(int 一维索引, int& 行索引, int& 列索引) const {
    if (列数 == 0) {
        行索引 = 列索引 = 0;
        return 0;
    }
    const double 余数 = std::fmod(static_cast<double>(一维索引), static_cast<double>(列数));
    if (余数 != 0) {
        列索引 = static_cast<int>(余数);
        行索引 = 一维索引 / 列数 + 1;
    } else {
        列索引 = 列数;
        行索引 = 一维索引 / 列数;
    }
    return 行索引;
}

int 类_文本矩阵操作::查找一维索引(std::string_view 文本) {
    int 行 = 0, 列 = 0;
    if (!查找文本(文本, 行, 列)) {
        return -1;
    }
    return 取一维索引(行, 列);
}

void 类_文本矩阵操作::迭代_初始化(int 行索引, int 列索引) {
    固定行 = 行索引;
    固定列 = 列索引;
    迭代索引x = 迭代索引y = 0;
}

bool 类_文本矩阵操作::迭代() {
    const int 首行 = 固定行 != 0 ? 固定行 : 1;
    const int 末行 = 固定行 != 0 ? 固定行 : 行数;
    const int 首列 = 固定列 != 0 ? 固定列 : 1;
    const int 末列 = 固定列 != 0 ? 固定列 : 列数;
    if (首行 < 1 || 首列 < 1 || 末行 > 行数 || 末列 > 列数 || 首行 > 末行 || 首列 > 末列) {
        return false;
    }
    if (迭代索引y == 0) {
        迭代索引y = 首行;
        迭代索引x = 首列;
        return true;
    }
    if (迭代索引x < 末列) {
        ++迭代索引x;
        return true;
    }
    if (迭代索引y < 末行) {
        ++迭代索引y;
        迭代索引x = 首列;
        return true;
    }
    return false;
}

std::string 类_文本矩阵操作::迭代_取数据() {
    const int y = 迭代索引y, x = 迭代索引x;
    if (y < 1) {
        报错("迭代_取数据:迭代索引y小于1 迭代索引y=" + 数(y));
    } else if (y > 行数) {
        报错("迭代_取数据:迭代索引y(" + 数(y) + ")超出最大行" + 数(行数));
    } else if (x < 1) {
        报错("迭代_取数据:迭代索引x小于1 迭代索引x=" + 数(x));
    } else if (x > 列数) {
        报错("迭代_取数据:迭代索引x(" + 数(x) + ")超出最大列" + 数(列数));
    } else {
        return 单元(y, x);
    }
    return {};
}

} // namespace k3
