#pragma once
#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

#include "model/palette.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ss(const QString& s) {
    return s.toStdString();
}
inline QColor qcolor(Rgb c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// A text of the program for a label or a message box: in the knitter's
// language (looked up whole), and with new lines where the text keeps
// carriage returns as its line breaks.
inline QString displayText(const std::string& s) {
    QString t = trText(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

// Places `dialog` centred over `owner`: top = owner's top + (owner's height -
// dialog's height) / 2, left likewise.
void centreOver(QWidget* dialog, const QWidget* owner);

} // namespace lorvan::ui
