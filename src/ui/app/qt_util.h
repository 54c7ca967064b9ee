#pragma once
#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

#include "model/palette.h"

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

// Texts keep carriage returns as their line breaks; a label wants new lines.
inline QString displayText(const std::string& s) {
    QString t = qs(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

// Places `dialog` centred over `owner`: top = owner's top + (owner's height -
// dialog's height) / 2, left likewise.
void centreOver(QWidget* dialog, const QWidget* owner);

} // namespace lorvan::ui
