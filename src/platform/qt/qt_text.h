// The program's UTF-8 texts handed to Qt.
#pragma once

#include <QString>
#include <string_view>

namespace k3 {

inline QString 到Q文本(std::string_view 文本) {
    return QString::fromUtf8(文本.data(), static_cast<qsizetype>(文本.size()));
}

} // namespace k3
