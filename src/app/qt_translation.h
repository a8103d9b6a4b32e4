// Qt's own texts (the buttons of message boxes and questions, the standard dialogs) in Chinese.
#pragma once

#include <QString>
#include <QTranslator>

namespace k3 {

// Where the program's copy of Qt's Chinese catalogue sits: built into the program as a resource.
inline constexpr char Qt中文翻译资源[] = ":/k3/translations/qtbase_zh_CN.qm";

// Loads Qt's Chinese catalogue into `翻译` and installs it in the application: the program's own
// copy, else the one in Qt's translations folder. False, with the English texts left, when
// neither loads. `翻译` must outlive the application's use of it.
bool 装入Qt中文翻译(QTranslator& 翻译);

} // namespace k3
