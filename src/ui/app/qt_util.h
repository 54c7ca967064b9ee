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

// Where a window whose frame has `size` goes when it is centred over a window
// whose frame is `owner`: top = owner's top + (owner's height - its height) /
// 2, left likewise; then moved, as little as needed, onto `area` (the
// available area of a screen), so that all of it can be seen and reached. A
// window larger than the area keeps its top-left corner on it, where its
// title bar is.
QPoint centredWithin(const QRect& owner, const QSize& size, const QRect& area);

// The width a window needs to show its whole title in the title bar: the
// title in the bold face title bars use, with room beside it for the
// window's icon and the buttons a window manager puts there.
int titleBarWidth(const QWidget& window);
int titleBarWidth(const QWidget& window, const QString& title);

// Places `dialog` centred over `owner` and wholly on the screen that shows
// the owner's middle (its available area, without panels and docks). Every
// window the program centres goes through here.
void centreOver(QWidget* dialog, const QWidget* owner);

} // namespace lorvan::ui
