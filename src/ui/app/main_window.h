#pragma once
// The main window `Main`: the menu bar built from the menu table, the tool
// palette at the left, the pattern at 1:1 under its title label, and the
// zoomed edit view with its read-outs and scroll bars. It shows the
// application state and turns Qt's events into calls on the controllers.
#include <QHash>
#include <QMainWindow>
#include <array>

#include "app/app.h"
#include "ports/main_view.h"
#include "state/globals.h"
#include "ui/editor/tools_palette.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QKeyEvent;
class QLabel;
class QMenu;
class QScrollBar;

namespace lorvan::ui {

class EditPic;
class PatternPicture;

class MainWindow : public QMainWindow, public MainView {
    Q_OBJECT
  public:
    explicit MainWindow(Globals& g, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Connects the window to the application once both exist.
    void attach(App& app);

    // MainView
    int innerWidth() const override;
    int innerHeight() const override;
    void PaintEditPic() override;
    void refresh() override;
    void invertLine(int x0, int y0, int x1, int y1) override;
    void invertBox(int x0, int y0, int x1, int y1, bool filled) override;
    void invertEllipse(int cx, int cy, int radius, int aspect, bool filled) override;
    void paintCell(int left, int top, int width, int height, Rgb colour) override;
    void setEditPointer(EditPointer pointer) override;
    void Tools_Paint() override;

    QAction* action(MenuId id) const { return m_actions[static_cast<std::size_t>(id)]; }
    QMenu* menu(MenuId id) const { return m_menus.value(static_cast<int>(id)); }
    EditPic* editPic() const { return m_editPic; }
    QLabel* patternLabel() const { return m_patternLabel; }
    QScrollBar* hScroll() const { return m_hScroll; }
    QScrollBar* vScroll() const { return m_vScroll; }
    QWidget* filler() const { return m_filler; }
    PatternPicture* patternPicture() const { return m_pattern; }
    ToolsPalette* tools() const { return m_tools; }

    // The menu's shortcuts also work while `other`, a window of the program
    // beside the main window, is the active one.
    void shareShortcutsWith(QWidget* other);

    // The size that gives the inner area of the original 677 x 420 window.
    static QSize startSize(int menuBarHeight);

  Q_SIGNALS:
    // The window has shown the state again (after a command, a repaint of
    // the edit view or a stitch of the pencil): the windows that follow the
    // pattern look whether it changed.
    void stateShown();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // A pattern, picture or send file dropped on the window opens as
    // "&Openen" of its menu would.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void buildMenus();
    // Shows the enabled and checked state of every item as the state gives
    // it now.
    void syncMenus();
    // Brings the items up to the state when the key is one of the menu's
    // shortcuts.
    void syncForShortcut(const QKeyEvent* key);
    void refreshAfterMove();

    Globals& m_g;
    App* m_app = nullptr;
    QWidget* m_canvas = nullptr;
    ToolsPalette* m_tools = nullptr;
    QLabel* m_patternLabel = nullptr;
    PatternPicture* m_pattern = nullptr;
    EditPic* m_editPic = nullptr;
    QLabel* m_editPicLabel = nullptr;
    QLabel* m_sendFileLabel = nullptr;
    QLabel* m_memoLabel = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QWidget* m_filler = nullptr;
    std::array<QAction*, kMenuCount> m_actions{};
    QHash<int, QMenu*> m_menus;
    bool m_closing = false;
    QList<QObject*> m_shortcutPeers;
    int m_memoLabelColour = -1;
};

// The 1:1 pattern picture with its 1-pixel frame.
class PatternPicture : public QWidget {
    Q_OBJECT
  public:
    explicit PatternPicture(const Globals& g, QWidget* parent = nullptr);
    std::function<void(int x, int y)> onMouseDown;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    const Globals& m_g;
};

} // namespace lorvan::ui
