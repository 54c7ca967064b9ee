#include "ui/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

#include "app/edit_view.h"
#include "app/menu_enabling.h"
#include "app/open_file.h"
#include "common/translate.h"
#include "disk/send_file_source.h"
#include "pattern/texts.h"
#include "ports/prompter.h"
#include "sendfile/patterns_list.h"
#include "ui/app/edit_pic.h"
#include "ui/app/qt_util.h"

namespace lorvan::ui {
namespace {

// The one file of a drag that the program opens: a local file of a kind
// "&Openen" of one of its menus opens; empty otherwise.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
    const QString path = urls.first().toLocalFile();
    // A name of no known kind is still a send file or a disk when its
    // content is one (a folder, or a file of their sizes), as "&Openen" and
    // the command line take it.
    const QFileInfo info(path);
    if (fileKindOf(info.fileName().toStdString()) == FileKind::Unknown && !info.isDir() &&
        disk::sourceKindOfSize(static_cast<std::size_t>(std::max<qint64>(info.size(), 0))) ==
            disk::SourceKind::Neither)
        return {};
    return path;
}

void styleFramedLabel(QLabel* label, const char* colour) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setStyleSheet(QString("QLabel { color: %1; background: white; }").arg(colour));
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(8);
    label->setFont(f);
}

} // namespace

QSize MainWindow::startSize(int menuBarHeight) {
    return {669, 373 + menuBarHeight};
}

MainWindow::MainWindow(Globals& g, QWidget* parent) : QMainWindow(parent), m_g(g) {
    setObjectName("Main");
    setWindowTitle(trText(kAppTitle));
    QFont f = font();
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);

    m_canvas = new QWidget(this);
    m_canvas->setObjectName("canvas");
    m_canvas->setMouseTracking(true);
    m_canvas->installEventFilter(this);
    setCentralWidget(m_canvas);

    m_tools = new ToolsPalette(g, m_canvas);
    m_tools->setGeometry(0, 0, 65, 225);

    m_patternLabel = new QLabel(m_canvas);
    m_patternLabel->setObjectName("Patternlabel");
    styleFramedLabel(m_patternLabel, "red");
    m_pattern = new PatternPicture(g, m_canvas);
    m_pattern->move(64, 18);

    m_editPic = new EditPic(g, m_canvas);
    m_editPic->move(kEditPicLeft, kEditPicTop);
    m_editPic->hide();
    m_editPicLabel = new QLabel(m_canvas);
    m_editPicLabel->setObjectName("EditPiclabel");
    styleFramedLabel(m_editPicLabel, "red");
    m_editPicLabel->setGeometry(kEditPicLeft, 0, 200, 19);
    m_editPicLabel->setMouseTracking(true);
    m_editPicLabel->installEventFilter(this);
    m_editPicLabel->hide();
    m_memoLabel = new QLabel(m_canvas);
    m_memoLabel->setObjectName("MemoLabel");
    styleFramedLabel(m_memoLabel, "black");
    m_memoLabel->setGeometry(466, 0, 180, 19);
    m_memoLabel->setMouseTracking(true);
    m_memoLabel->installEventFilter(this);
    m_memoLabel->hide();

    m_hScroll = new QScrollBar(Qt::Horizontal, m_canvas);
    m_hScroll->setObjectName("HScroll");
    m_hScroll->hide();
    m_vScroll = new QScrollBar(Qt::Vertical, m_canvas);
    m_vScroll->setObjectName("VScroll");
    m_vScroll->hide();
    m_filler = new QWidget(m_canvas);
    m_filler->setObjectName("Filler");
    m_filler->setAutoFillBackground(true);
    QPalette pal = m_filler->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    m_filler->setPalette(pal);
    m_filler->resize(17, 17);
    m_filler->hide();

    // The send file's line: its name, machine and free memory.
    m_sendFileLabel = new QLabel(this);
    m_sendFileLabel->setObjectName("SendFilelabel");
    statusBar()->addWidget(m_sendFileLabel);
    statusBar()->setSizeGripEnabled(false);

    setAcceptDrops(true);
    buildMenus();
    resize(startSize(menuBar()->sizeHint().height()) + QSize(0, statusBar()->sizeHint().height()));
}

MainWindow::~MainWindow() = default;

void MainWindow::attach(App& app) {
    m_app = &app;
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this](int v) {
        m_app->editView().HScroll_Change(v);
        refresh();
    });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this](int v) {
        m_app->editView().VScroll_Change(v);
        refresh();
    });
    m_pattern->onMouseDown = [this](int x, int y) {
        if (!m_g.pattern.PatLoaded()) return;
        m_app->editView().Pattern_MouseDown(x, y);
        refresh();
    };
    m_tools->onMouseDown = [this](int button, int shift, int x, int y) {
        m_app->toolPalette().Tools_MouseDown(button, shift, x, y);
        refresh();
    };
    m_tools->onVoorCol = [this] {
        m_app->colourBoxes().VoorCol_Click();
        refresh();
    };
    m_tools->onAchterCol = [this] {
        m_app->colourBoxes().AchterCol_Click();
        refresh();
    };
    m_editPic->onMouseMove = [this](int buttons, int shift, int x, int y) {
        m_app->editPicMouse().EditPic_MouseMove(buttons, shift, x, y);
        refreshAfterMove();
    };
    m_editPic->onMouseDown = [this](int button, int shift, int x, int y) {
        m_app->editPicMouse().EditPic_MouseDown(button, shift, x, y);
        refresh();
    };
    m_editPic->onMouseUp = [this](int button, int shift, int x, int y) {
        m_app->editPicMouse().EditPic_MouseUp(button, shift, x, y);
        refresh();
    };
    // The wheel scrolls the view (Shift: across) and Ctrl+wheel zooms, through
    // the same handlers as the scroll bars and the zoom menu; never while a
    // button is held on the view.
    m_editPic->onWheel = [this](int notches, bool ctrl, bool shift) {
        if (m_app->editPicMouse().operationRunning()) return;
        if (ctrl) {
            for (int i = 0; i < std::abs(notches); ++i)
                m_app->shortcut(notches > 0 ? MenuId::IDM_Groter : MenuId::IDM_Kleiner);
        } else {
            QScrollBar* bar = shift ? m_hScroll : m_vScroll;
            if (!bar->isVisible()) return;
            bar->setValue(bar->value() - notches * QApplication::wheelScrollLines());
        }
        refresh();
    };
}

void MainWindow::buildMenus() {
    QMenu* current = nullptr;
    for (const auto& item : kMenuTable) {
        const auto index = static_cast<std::size_t>(item.id);
        if (lorvan::isTopLevel(item.id)) {
            current = menuBar()->addMenu(trText(std::string(item.caption)));
            current->setObjectName(qs(std::string(item.name)));
            current->menuAction()->setObjectName(qs(std::string(item.name)));
            m_actions[index] = current->menuAction();
            m_menus.insert(static_cast<int>(item.id), current);
            const MenuId id = item.id;
            connect(current, &QMenu::aboutToShow, this, [this, id] {
                if (m_app) m_app->menuOpened(id);
                syncMenus();
            });
            continue;
        }
        QAction* action = current->addAction(trText(std::string(item.caption)));
        action->setObjectName(qs(std::string(item.name)));
        if (!item.shortcut.empty()) action->setShortcut(QKeySequence(qs(std::string(item.shortcut))));
        action->setCheckable(item.checkable);
        m_actions[index] = action;
        const MenuId id = item.id;
        // A shortcut reaches the handler only when the state offers the item
        // at that moment (see `event`); a click in an open menu passes the
        // same test.
        connect(action, &QAction::triggered, this, [this, id] {
            if (!m_app) return;
            m_app->shortcut(id);
            if (m_app->quitRequested()) {
                m_closing = true;
                QApplication::closeAllWindows();
                QApplication::quit();
            }
            refresh();
        });
        if (item.separatorAfter) current->addSeparator();
    }
    syncMenus();
}

void MainWindow::syncMenus() {
    const MenuState state = menuStateOf(m_g);
    for (const auto& item : kMenuTable) {
        QAction* a = m_actions[static_cast<std::size_t>(item.id)];
        if (!a) continue;
        a->setEnabled(state.isEnabled(item.id));
        if (item.checkable) a->setChecked(state.isChecked(item.id));
    }
}

// Qt offers a key to the window (ShortcutOverride) before it looks the key
// up among the shortcuts, and passes it only to an enabled action. The items
// are therefore brought up to the state first when the key is one of the
// menu's shortcuts: a shortcut works when the state offers its item, whether
// or not its menu has been opened since the state changed.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) syncForShortcut(static_cast<QKeyEvent*>(event));
    return QMainWindow::event(event);
}

void MainWindow::syncForShortcut(const QKeyEvent* key) {
    const QKeySequence pressed(key->keyCombination());
    for (const auto& item : kMenuTable) {
        const QAction* a = m_actions[static_cast<std::size_t>(item.id)];
        if (a && !item.shortcut.empty() && a->shortcut() == pressed) {
            syncMenus();
            break;
        }
    }
}

// An action's shortcut works in every window the action is added to; the
// key reaches the other window's event filter here before Qt looks it up.
void MainWindow::shareShortcutsWith(QWidget* other) {
    for (const auto& item : kMenuTable) {
        QAction* a = m_actions[static_cast<std::size_t>(item.id)];
        if (a && !item.shortcut.empty()) other->addAction(a);
    }
    m_shortcutPeers.append(other);
    other->installEventFilter(this);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (m_app && !droppedFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    const QString path = droppedFile(e->mimeData());
    if (!m_app || path.isEmpty()) return;
    e->acceptProposedAction();
    // Opened once the drop has ended: the save question and the colour
    // window are modal, and the file manager waits for the drop's answer.
    QTimer::singleShot(0, this, [this, path] {
        m_app->openFile(QFileInfo(path).absoluteFilePath().toStdString());
        refresh();
    });
}

int MainWindow::innerWidth() const {
    return m_canvas->width();
}
int MainWindow::innerHeight() const {
    return m_canvas->height();
}

void MainWindow::PaintEditPic() {
    m_editPic->PaintEditPic();
    Q_EMIT stateShown();
}

void MainWindow::invertLine(int x0, int y0, int x1, int y1) {
    m_editPic->invertLine(x0, y0, x1, y1);
}

void MainWindow::invertBox(int x0, int y0, int x1, int y1, bool filled) {
    m_editPic->invertBox(x0, y0, x1, y1, filled);
}

void MainWindow::invertEllipse(int cx, int cy, int radius, int aspect, bool filled) {
    m_editPic->invertEllipse(cx, cy, radius, aspect, filled);
}

void MainWindow::paintCell(int left, int top, int width, int height, Rgb colour) {
    // The float marks may change anywhere in the row: the view is painted
    // whole while they are shown.
    if (m_g.knit.showFloats)
        m_editPic->PaintEditPic();
    else
        m_editPic->paintCell(left, top, width, height, colour);
    // The stitch in the 1:1 picture (inside its frame).
    const auto& v = m_g.view;
    const int column = v.hValue + left / std::max<int>(1, v.CellWidth);
    const int row = v.vValue + top / std::max<int>(1, v.CellHeight);
    m_pattern->update(column + 1, row + 1, 1, 1);
    Q_EMIT stateShown();
}

void MainWindow::setEditPointer(EditPointer pointer) {
    m_editPic->setPointer(pointer);
}

void MainWindow::Tools_Paint() {
    m_tools->update();
}

void MainWindow::refreshAfterMove() {
    // A move changes at most the read-outs (the pencil paints its own cell
    // and the 1:1 picture): the rest of the window stays as it is.
    const auto& v = m_g.view;
    if (m_editPicLabel->text() != qs(v.posLabelText)) m_editPicLabel->setText(qs(v.posLabelText));
    m_editPicLabel->setVisible(v.editVisible);
    const bool memoShown = m_g.sendFile.memoLabelShown() && v.editVisible;
    if (m_memoLabel->isVisible() != memoShown) m_memoLabel->setVisible(memoShown);
    if (m_memoLabel->text() != qs(m_g.sendFile.memoLabelText))
        m_memoLabel->setText(qs(m_g.sendFile.memoLabelText));
}

void MainWindow::refresh() {
    const auto& v = m_g.view;
    const auto& p = m_g.pattern;

    m_patternLabel->setText(trText(p.label()));
    m_patternLabel->adjustSize();
    const auto& sf = m_g.sendFile;
    m_sendFileLabel->setText(
        qs(sendfile::sendFileLine(sf.memImage(), sendFileShownName(sf), lorvan::tr(texts::kUntitled))));
    m_patternLabel->move(64, 0);
    const int pw = p.PatLoaded() ? p.PatWidth() + 2 : 102;
    const int ph = p.PatLoaded() ? p.PatHeight() + 2 : 102;
    m_pattern->resize(pw, ph);
    m_pattern->update();
    m_tools->update();

    m_editPic->resize(v.ViewWidth + 2, v.ViewHeight + 2);
    m_editPic->setVisible(v.editVisible);
    m_editPicLabel->setVisible(v.editVisible);
    m_editPicLabel->setText(qs(v.posLabelText));
    m_memoLabel->setVisible(m_g.sendFile.memoLabelShown() && v.editVisible);
    m_memoLabel->setText(qs(m_g.sendFile.memoLabelText));
    if (m_memoLabelColour != m_g.sendFile.memoLabelColour()) {
        m_memoLabelColour = m_g.sendFile.memoLabelColour();
        m_memoLabel->setStyleSheet(QString("QLabel { color: %1; background: white; }")
                                       .arg(qcolor(PaletteColor(m_memoLabelColour)).name()));
    }

    {
        const QSignalBlocker bh(m_hScroll);
        m_hScroll->setGeometry(kEditPicLeft, kEditPicTop + v.ViewHeight + 2, v.ViewWidth + 2, 17);
        m_hScroll->setRange(0, std::max(0, v.hMax));
        m_hScroll->setPageStep(std::max(1, v.hLarge));
        m_hScroll->setSingleStep(1);
        m_hScroll->setValue(v.hValue);
    }
    {
        const QSignalBlocker bv(m_vScroll);
        m_vScroll->setGeometry(kEditPicLeft + v.ViewWidth + 2, kEditPicTop, 17, v.ViewHeight + 2);
        m_vScroll->setRange(0, std::max(0, v.vMax));
        m_vScroll->setPageStep(std::max(1, v.vLarge));
        m_vScroll->setSingleStep(1);
        m_vScroll->setValue(v.vValue);
    }
    m_hScroll->setVisible(v.hScrollVisible && v.editVisible);
    m_vScroll->setVisible(v.vScrollVisible && v.editVisible);
    m_filler->move(kEditPicLeft + v.ViewWidth + 2, kEditPicTop + v.ViewHeight + 2);
    m_filler->setVisible(v.fillerVisible && v.editVisible);
    syncMenus();
    Q_EMIT stateShown();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The layout follows the inner area (see eventFilter), which also
    // changes when a docked panel takes room from it.
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!m_app) return;
    m_app->editView().Form_Resize(isMinimized());
    refresh();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (m_closing || !m_app) {
        e->accept();
        return;
    }
    bool cancel = false;
    m_app->Form_Unload(cancel);
    refresh();
    if (cancel) {
        e->ignore();
        return;
    }
    m_closing = true;
    e->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_canvas && m_app) {
        m_app->editView().Form_Resize(isMinimized() || !isVisible());
        refresh();
    }
    if (event->type() == QEvent::ShortcutOverride && m_shortcutPeers.contains(watched))
        syncForShortcut(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseMove && m_app &&
        (watched == m_canvas || watched == m_editPicLabel || watched == m_memoLabel)) {
        if (!m_g.view.posLabelText.empty() || !m_g.sendFile.memoLabelText.empty()) {
            m_app->editView().ClearPosLabels();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

PatternPicture::PatternPicture(const Globals& g, QWidget* parent) : QWidget(parent), m_g(g) {
    setObjectName("Pattern");
    resize(102, 102);
}

void PatternPicture::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
    const auto& pat = m_g.pattern;
    if (!pat.PatLoaded()) {
        p.fillRect(1, 1, width() - 2, height() - 2, Qt::white);
        return;
    }
    // Only the stitches exposed (the pencil changes one at a time).
    const QRect area = e->rect().translated(-1, -1).intersected(QRect(0, 0, pat.PatWidth(), pat.PatHeight()));
    if (area.isEmpty()) return;
    QImage img(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const Rgb c = pat.Pattern().at(area.left() + x, area.top() + y);
            line[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
        }
    }
    p.drawImage(area.topLeft() + QPoint(1, 1), img);
}

void PatternPicture::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (onMouseDown) onMouseDown(pos.x() - 1, pos.y() - 1);
}

} // namespace lorvan::ui
