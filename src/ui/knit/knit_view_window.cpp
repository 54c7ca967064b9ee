/*
 * Shows the loaded pattern as knitted fabric. The needle range, repeats, machine side, float limit
 * and technique controls write into the shared knit state, and each change rebuilds a
 * `knit::KnitView` from a copy of the pattern, the back colour and the gauge. `follow()` takes in
 * a changed pattern; it skips the rebuild when nothing it depends on has changed, and it fits the
 * row height when the pattern's size changes. `KnitFabricCanvas` paints by asking the window for
 * its view and origin. The scroll place is kept as `m_fromMiddle` and `m_fromBottom`, offsets from
 * the fabric's middle and its first row, so that rebuilds, resizes and zooms keep the same part of
 * the fabric in view.
 */
#include "ui/knit/knit_view_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/knit_view_commands.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "knit/texts.h"
#include "pattern/texts.h"
#include "sendfile/pattern_check.h"
#include "sendfile/texts.h"
#include "ui/app/qt_util.h"

namespace lorvan::ui {
namespace {

// The window's own size at construction. It is also the size placed beside the main window, the
// fallback screen when none is known, and the cap on a docked panel's height.
constexpr QSize kStartSize(900, 560);
// The narrowest the window is made to stay beside the main window.
constexpr int kNarrowestBeside = 400;

// A QImage built on an external buffer shares the pixels instead of copying them, so `img` must
// outlive the result; each caller draws it at once. The stride is the row's byte length.
QImage wrap(const knit::RgbImage& img) {
    return QImage(reinterpret_cast<const uchar*>(img.pixels.data()), img.width, img.height,
                  img.width * static_cast<int>(sizeof(knit::Pixel)), QImage::Format_RGB32);
}

} // namespace

// The box counts bed indexes from 0, and the text shows needle names.
NeedleSpinBox::NeedleSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(0, knit::kBedNeedles - 1);
    setAccelerated(true);
}

// Turns the box's index back into the needle.
int NeedleSpinBox::needle() const {
    return knit::needleAtIndex(value());
}

void NeedleSpinBox::setNeedle(int needle) {
    setValue(knit::needleIndex(needle));
}

// Shows the needle's name in place of the index.
QString NeedleSpinBox::textFromValue(int value) const {
    return qs(knit::needleName(knit::needleAtIndex(value)));
}

// Text that does not parse as a needle keeps the current value.
int NeedleSpinBox::valueFromText(const QString& text) const {
    const auto needle = knit::parseNeedle(ss(text.trimmed()));
    return needle ? knit::needleIndex(*needle) : value();
}

// A complete needle name is Acceptable. Anything else is judged as input still being typed.
QValidator::State NeedleSpinBox::validate(QString& text, int&) const {
    const QString t = text.trimmed();
    if (knit::parseNeedle(ss(t))) return QValidator::Acceptable;
    // A side letter, perhaps with the first digits of a number.
    if (t.isEmpty()) return QValidator::Intermediate;
    // The side letter is accepted in either case.
    const QChar side = t.at(0).toUpper();
    if (side != 'L' && side != 'R') return QValidator::Invalid;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (!t.at(i).isDigit()) return QValidator::Invalid;
    // Up to three digits after the letter may still become a needle. For example, "R12" (size 3)
    // is Intermediate and "L12345" (size 6) is Invalid.
    return t.size() <= 4 ? QValidator::Intermediate : QValidator::Invalid;
}

// Tries four placements in order: whole on the right, whole on the left, narrowed on the roomier
// side, then the main window moved aside. For example, a screen spanning x 0..1919 with the main
// frame ending at 1199 and a 900-wide window gives roomRight 720 and roomLeft 0. Neither side fits
// the whole window, but 720 >= 400, so the window is put at x 1200 with width 720.
KnitViewPlace placeBeside(const QRect& mainFrame, const QSize& size, const QRect& screen) {
    const int h = std::min(size.height(), screen.height());
    // `h` is capped to the screen's height, so the clamp's upper bound is never below its lower
    // one. The top follows the main window but stays on screen.
    const int y = std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - h);
    // `right()` is inclusive, so this is the count of free pixels to the right of the main frame.
    const int roomRight = screen.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - screen.left();
    const QPoint mainAt = mainFrame.topLeft();
    // The right side wins when both sides fit.
    if (roomRight >= size.width()) return {false, mainAt, {mainFrame.right() + 1, y, size.width(), h}};
    if (roomLeft >= size.width())
        return {false, mainAt, {mainFrame.left() - size.width(), y, size.width(), h}};
    // Neither side has room for the whole window: narrowed on the side with
    // more room, as long as the fabric keeps a useful width.
    if (std::max(roomRight, roomLeft) >= kNarrowestBeside) {
        if (roomRight >= roomLeft) return {false, mainAt, {mainFrame.right() + 1, y, roomRight, h}};
        return {false, mainAt, {screen.left(), y, roomLeft, h}};
    }
    // The main window moved aside, towards the side with less room, as far
    // as the view needs.
    const int room = screen.width() - mainFrame.width();
    if (room >= kNarrowestBeside) {
        const int w = std::min(room, size.width());
        if (roomRight >= roomLeft) {
            // Example: screen 0..1919, main frame at left 300 and width 1400, window 900. Then
            // roomRight is 220, roomLeft is 300 and room is 520. `w` becomes 520, and because
            // roomRight < roomLeft the code below runs instead. It gives left = 300 + (520 - 300)
            // = 520, so the main window moves to 520 and the view takes x 0..519.
            const int left = mainFrame.left() - (w - roomRight);
            return {false, {left, mainFrame.top()}, {left + mainFrame.width(), y, w, h}};
        }
        const int left = mainFrame.left() + (w - roomLeft);
        return {false, {left, mainFrame.top()}, {left - w, y, w, h}};
    }
    // No placement fits. `docked` asks the caller to dock the view, and the rect is left empty.
    return {true, mainAt, {}};
}

// Builds three rows of controls, a note line, the send-file check, the canvas with scroll bars,
// and the position line. The controls are filled from the state before their signals are
// connected.
KnitViewWindow::KnitViewWindow(Globals& g, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_g(g), m_main(mainWindow) {
    setObjectName("Breiwerk");
    setWindowTitle(trText(texts::kKnitViewCaption));

    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    // Captures `controls` by reference. Because `controls` is reassigned to a new row below, each
    // call adds to whichever row is current at that moment.
    const auto label = [&](const char* text, QWidget* buddy) {
        auto* l = new QLabel(trText(text));
        l->setBuddy(buddy);
        controls->addWidget(l);
        controls->addWidget(buddy);
    };
    m_from = new NeedleSpinBox;
    m_from->setObjectName("NaaldenVan");
    m_to = new NeedleSpinBox;
    m_to->setObjectName("NaaldenTot");
    label(texts::kKnitNeedlesFrom, m_from);
    label(texts::kKnitNeedlesTo, m_to);
    controls->addSpacing(12);
    m_repeats = new QSpinBox;
    m_repeats->setObjectName("Herhalingen");
    m_repeats->setRange(1, knit::kMaxRepeats);
    label(texts::kKnitRepeats, m_repeats);
    controls->addSpacing(12);
    m_machineSide = new QCheckBox(trText(texts::kKnitMachineSide));
    m_machineSide->setObjectName("Machinekant");
    controls->addWidget(m_machineSide);
    controls->addStretch();
    layout->addLayout(controls);
    // The floats on a row of their own, so that the window fits beside the
    // main window on a common screen.
    controls = new QHBoxLayout;
    m_floatLimit = new QSpinBox;
    m_floatLimit->setObjectName("LangeDraden");
    m_floatLimit->setRange(1, 99);
    // The prefix and suffix make the box read as a phrase around the number.
    m_floatLimit->setPrefix(trText(texts::kKnitFloatsLonger) + " ");
    m_floatLimit->setSuffix(" " + trText(texts::kKnitFloatsStitches));
    label(texts::kKnitFloats, m_floatLimit);
    m_floatCount = new QLabel;
    m_floatCount->setObjectName("AantalDraden");
    m_floatCount->setMinimumWidth(60);
    controls->addWidget(m_floatCount);
    controls->addStretch();
    // The count of the technique's warnings beside the floats' (a float is
    // one of them): the technique's row keeps room for its settings.
    auto* warnings = new QLabel(trText(texts::kKnitWarnings));
    controls->addWidget(warnings);
    m_warningCount = new QLabel;
    m_warningCount->setObjectName("AantalWaarschuwingen");
    m_warningCount->setMinimumWidth(40);
    controls->addWidget(m_warningCount);
    layout->addLayout(controls);

    // The technique, with the settings that matter for it.
    controls = new QHBoxLayout;
    m_technique = new QComboBox;
    m_technique->setObjectName("Techniek");
    for (const knit::Technique t : knit::kAllTechniques)
        m_technique->addItem(qs(knit::techniqueName(t)), static_cast<int>(t));
    label(texts::kKnitTechnique, m_technique);
    m_both = new QCheckBox(trText(texts::kKnitBothDirections));
    m_both->setObjectName("BeideRichtingen");
    controls->addWidget(m_both);
    m_kc1 = new QCheckBox(trText(texts::kKnitKc1));
    m_kc1->setObjectName("KC1");
    controls->addWidget(m_kc1);
    m_reversed = new QCheckBox(trText(texts::kKnitReversed));
    m_reversed->setObjectName("Omgekeerd");
    controls->addWidget(m_reversed);
    m_plainRows = new QSpinBox;
    m_plainRows->setObjectName("GladdeToeren");
    m_plainRows->setRange(1, knit::kMaxLacePlainRows);
    m_plainRowsLabel = new QLabel(trText(texts::kKnitPlainRows));
    m_plainRowsLabel->setBuddy(m_plainRows);
    controls->addWidget(m_plainRowsLabel);
    controls->addWidget(m_plainRows);
    controls->addStretch();
    layout->addLayout(controls);
    m_reversedNote = new QLabel(trText(texts::kKnitReversedNote));
    m_reversedNote->setObjectName("OmgekeerdUitleg");
    m_reversedNote->setWordWrap(true);
    layout->addWidget(m_reversedNote);

    auto* notes = new QHBoxLayout;
    m_kind = new QLabel;
    m_kind->setObjectName("Breiwijze");
    notes->addWidget(m_kind);
    notes->addSpacing(12);
    m_note = new QLabel;
    m_note->setObjectName("Opmerking");
    m_note->setWordWrap(true);
    notes->addWidget(m_note, 1);
    m_gauge = new QPushButton(trText(texts::kKnitGaugeButton));
    m_gauge->setObjectName("StekenverhoudingButt");
    m_gauge->setAutoDefault(false);
    notes->addWidget(m_gauge);
    layout->addLayout(notes);
    // What "In  VerzendBestand" will say of the pattern, when it refuses it.
    m_sendCheck = new QLabel;
    m_sendCheck->setObjectName("VerzendControle");
    m_sendCheck->setWordWrap(true);
    // Dark red. The label stays hidden until `showSendFileCheck` finds a reason to show it.
    m_sendCheck->setStyleSheet("QLabel { color: #b00000; }");
    m_sendCheck->hide();
    layout->addWidget(m_sendCheck);

    auto* area = new QGridLayout;
    area->setSpacing(0);
    // The canvas reads the view, the origin and the scroll bars back from this window.
    m_canvas = new KnitFabricCanvas(*this);
    m_hScroll = new QScrollBar(Qt::Horizontal);
    m_hScroll->setObjectName("HScroll");
    m_vScroll = new QScrollBar(Qt::Vertical);
    m_vScroll->setObjectName("VScroll");
    area->addWidget(m_canvas, 0, 0);
    area->addWidget(m_vScroll, 0, 1);
    area->addWidget(m_hScroll, 1, 0);
    layout->addLayout(area, 1);

    m_position = new QLabel;
    m_position->setObjectName("Positie");
    layout->addWidget(m_position);

    showControls();
    showTechnique();
    // The casts give the initializer list one element type. Each box passes itself, so
    // `takeControls` knows which end of the range moved.
    for (QSpinBox* box :
         {static_cast<QSpinBox*>(m_from), static_cast<QSpinBox*>(m_to), m_repeats, m_floatLimit})
        connect(box, &QSpinBox::valueChanged, this, [this, box] { takeControls(box); });
    connect(m_machineSide, &QCheckBox::toggled, this, [this] { takeControls(m_machineSide); });
    connect(m_technique, &QComboBox::currentIndexChanged, this, [this] { takeTechnique(m_technique); });
    for (QCheckBox* box : {m_both, m_kc1, m_reversed})
        connect(box, &QCheckBox::toggled, this, [this, box] { takeTechnique(box); });
    connect(m_plainRows, &QSpinBox::valueChanged, this, [this] { takeTechnique(m_plainRows); });
    connect(m_gauge, &QPushButton::clicked, this, [this] {
        if (onGauge) onGauge();
    });
    // A scroll by the knitter moves the place the view keeps in the fabric.
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    resize(kStartSize);
}

KnitViewWindow::~KnitViewWindow() = default;

// The signal blockers keep the filling from calling `takeControls` and rebuilding.
void KnitViewWindow::showControls() {
    const auto& k = m_g.knit;
    const QSignalBlocker b1(m_from), b2(m_to), b3(m_repeats), b4(m_machineSide), b5(m_floatLimit);
    m_from->setNeedle(k.needles.left);
    m_to->setNeedle(k.needles.right);
    m_repeats->setValue(k.repeats);
    m_machineSide->setChecked(k.machineSide);
    m_floatLimit->setValue(k.floatLimit);
}

// Fills the technique controls and hides any setting that does not apply to the chosen technique.
void KnitViewWindow::showTechnique() {
    const knit::TechniqueSettings& t = m_g.knit.technique;
    const QSignalBlocker b1(m_technique), b2(m_both), b3(m_kc1), b4(m_reversed), b5(m_plainRows);
    m_technique->setCurrentIndex(m_technique->findData(static_cast<int>(t.technique)));
    m_both->setChecked(t.bothDirections);
    m_kc1->setChecked(t.kc1);
    m_reversed->setChecked(t.reversed);
    m_plainRows->setValue(t.lacePlainRows);
    m_both->setVisible(knit::usesDirections(t.technique));
    m_kc1->setVisible(knit::usesCarriage(t.technique));
    m_plainRows->setVisible(knit::usesPlainRows(t.technique));
    m_plainRowsLabel->setVisible(knit::usesPlainRows(t.technique));
    m_reversedNote->setVisible(knit::usesDirections(t.technique));
}

void KnitViewWindow::takeTechnique(QWidget* changed) {
    knit::TechniqueSettings t = m_g.knit.technique;
    if (changed == m_technique) {
        // Another technique starts from its usual settings.
        const int plainRows = t.lacePlainRows;
        t = knit::defaultSettings(static_cast<knit::Technique>(m_technique->currentData().toInt()));
        t.lacePlainRows = plainRows;
    } else {
        t.bothDirections = m_both->isChecked();
        t.kc1 = m_kc1->isChecked();
        t.reversed = m_reversed->isChecked();
        t.lacePlainRows = m_plainRows->value();
    }
    // With commands present, the choice goes through `chooseTechnique`; otherwise it is written
    // straight into the state. Either way, the controls are refreshed from the state afterwards.
    if (m_commands)
        m_commands->chooseTechnique(t);
    else
        m_g.knit.technique = t;
    showTechnique();
    rebuild();
}

void KnitViewWindow::takeControls(QWidget* changed) {
    auto& k = m_g.knit;
    const knit::NeedleRange before = k.needles;
    const int limitBefore = k.floatLimit;
    // The ends of the range keep their order: the other end follows.
    if (m_from->value() > m_to->value()) {
        if (changed == m_from) {
            const QSignalBlocker block(m_to);
            m_to->setValue(m_from->value());
        } else {
            const QSignalBlocker block(m_from);
            m_from->setValue(m_to->value());
        }
    }
    k.needles = {m_from->needle(), m_to->needle()};
    k.repeats = m_repeats->value();
    k.machineSide = m_machineSide->isChecked();
    k.floatLimit = m_floatLimit->value();
    rebuild();
    // Emitted only when the needle range or the float limit changed, not when only the repeats or
    // the machine side did.
    if (k.needles != before || k.floatLimit != limitBefore) Q_EMIT floatSettingsChanged();
}

// Works out the placement only on the first call. Later calls just show and raise the window or
// its dock.
void KnitViewWindow::showBeside() {
    if (!m_placed) {
        m_placed = true;
        const QScreen* screen = m_main ? m_main->screen() : QGuiApplication::primaryScreen();
        // With no screen known, the start size serves as the available area.
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kStartSize);
        const QRect mainFrame = m_main ? m_main->frameGeometry() : QRect();
        const QRect mainInside = m_main ? m_main->geometry() : QRect();
        // The window manager gives this window the frame it gives the main
        // window: the place is worked out for the frame.
        const QMargins frame(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                             mainFrame.right() - mainInside.right(),
                             mainFrame.bottom() - mainInside.bottom());
        const KnitViewPlace place = placeBeside(mainFrame, kStartSize.grownBy(frame), available);
        if (place.docked && qobject_cast<QMainWindow*>(m_main)) {
            // Docking happens only when the main window is a QMainWindow.
            dockInMain(available.marginsRemoved(frame));
        } else {
            // The main window is moved only when the placement shifted it aside.
            if (m_main && place.mainAt != mainFrame.topLeft()) m_main->move(place.mainAt);
            setGeometry(place.rect.marginsRemoved(frame));
        }
    }
    // Once docked, the dock is shown instead of this widget. It is activated only when floating,
    // that is, when it is a window of its own.
    if (m_dock) {
        m_dock->show();
        m_dock->raise();
        if (m_dock->isFloating()) m_dock->activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

// A panel along the bottom of the main window, as wide as the window; the
// main window grows by its height where the screen has room, so that the
// edit view keeps its size. The knitter may float the panel or dock it at
// another side.
void KnitViewWindow::dockInMain(const QRect& available) {
    auto* main = qobject_cast<QMainWindow*>(m_main);
    m_dock = new QDockWidget(windowTitle(), main);
    m_dock->setObjectName("BreiwerkPaneel");
    m_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                        QDockWidget::DockWidgetFloatable);
    // Turns this top-level window into a plain widget so the dock can hold it.
    setWindowFlags(Qt::Widget);
    m_dock->setWidget(this);
    main->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    // A maximised or full-screen main window keeps its geometry; the dock takes its height from
    // inside.
    if (main->isMaximized() || main->isFullScreen()) return;
    const QRect inside = main->geometry();
    // As high as the screen has room for below the main window.
    const int panel = std::max(minimumSizeHint().height(),
                               std::min(kStartSize.height(), available.height() - inside.height()));
    const int height = std::min(available.height(), inside.height() + panel);
    const int top = std::clamp(inside.top(), available.top(), available.bottom() + 1 - height);
    main->setGeometry(inside.left(), top, inside.width(), height);
    // Gives the dock exactly the height the main window grew by.
    main->resizeDocks({m_dock}, {height - inside.height()}, Qt::Vertical);
}

void KnitViewWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // While hidden the window does not follow the pattern: it catches up now.
    m_stitches = -1;
    follow();
}

void KnitViewWindow::follow() {
    if (!isVisible()) return;
    const auto& p = m_g.pattern;
    const auto& gauge = m_g.gauge;
    // A rebuild is skipped only when the view exists and the loaded flag, back colour and gauge
    // all match. The revision counts only while a pattern is loaded.
    if (m_view && m_loaded == p.PatLoaded() && m_back == p.BackColor && m_stitches == gauge.StitchesPer10cm &&
        m_rows == gauge.RowsPer10cm && (!p.PatLoaded() || m_revision == p.revision()))
        return;
    m_revision = p.revision();
    m_loaded = p.PatLoaded();
    m_back = p.BackColor;
    m_stitches = gauge.StitchesPer10cm;
    m_rows = gauge.RowsPer10cm;
    // The view works on this copy. Without a pattern, an empty grid is used.
    m_pattern = p.PatLoaded() ? p.Pattern() : PatternGrid();
    if (m_commands) m_commands->followPattern();
    showTechnique();
    rebuild();
    // Fits only when the pattern's size changes, so edits that keep the size also keep the
    // knitter's zoom.
    if (m_loaded && m_fittedFor != QSize(m_pattern.width(), m_pattern.height())) {
        m_fittedFor = QSize(m_pattern.width(), m_pattern.height());
        fitRowHeight();
    }
    showSendFileCheck();
}

// Goes through `kRowPixelSteps`, moving to each step that is larger than the current height and
// still fits all rows in the view. It never makes the rows lower. Example: with 100 rows in 500
// pixels, a step of 5 fits and a step of 6 does not.
void KnitViewWindow::fitRowHeight() {
    if (!m_view || m_view->fabric().rows <= 0) return;
    // The layouts give the canvas its size (and the main window its panel)
    // only once they have run.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* l = layout()) l->activate();
    const int h = m_canvas->fabricViewHeight();
    const int rows = m_view->fabric().rows;
    int fitted = m_g.knit.rowPixels;
    for (int step : knit::kRowPixelSteps)
        if (step > fitted && step * rows <= h) fitted = step;
    if (fitted == m_g.knit.rowPixels) return;
    m_g.knit.rowPixels = fitted;
    // The view jumps back to the fabric's first row at the new height.
    m_fromBottom = 0;
    m_view.reset();
    rebuild();
}

void KnitViewWindow::showSendFileCheck() {
    QString text;
    if (m_loaded) {
        const sendfile::SendFileCheck check = sendfile::analyseForSendFile(m_pattern, m_back);
        std::string reason;
        // A refusal takes precedence over the more-than-eight-colours reason.
        if (check.refusal)
            reason = lorvan::tr(check.refusal->text.c_str());
        else if (check.moreThan8Colours())
            reason = lorvan::tr(texts::kMoreThan8);
        if (!reason.empty()) {
            // Carriage returns in a translated reason become spaces so the label reads as one
            // line.
            std::replace(reason.begin(), reason.end(), '\r', ' ');
            text = trText(texts::kKnitSendFileRefuses) + " " + qs(reason);
        }
    }
    m_sendCheck->setText(text);
    m_sendCheck->setVisible(!text.isEmpty());
}

// Makes a new view every time, from the knit state and the gauge last taken by `follow()`, then
// refreshes the labels and the scroll bars.
void KnitViewWindow::rebuild() {
    const auto& k = m_g.knit;
    knit::KnitViewOptions o;
    o.needles = k.needles;
    o.repeats = k.repeats;
    o.machineSide = k.machineSide;
    o.StitchesPer10cm = m_stitches;
    o.RowsPer10cm = m_rows;
    o.floatLimit = k.floatLimit;
    o.rowPixels = k.rowPixels;
    o.technique = k.technique;
    o.limits = k.limits;
    m_view = std::make_unique<knit::KnitView>(m_pattern, m_back, o);
    // The warning count stays blank without a pattern.
    m_warningCount->setText(m_loaded ? QString::number(m_view->warnings().size()) : QString());

    if (!m_loaded) {
        m_kind->setText(trText(texts::kNoPattern));
        m_floatCount->clear();
        m_note->clear();
    } else {
        switch (m_view->fabric().kind) {
        case knit::KnitKind::TwoColours:
            m_kind->setText(trText(texts::kKindTwoColours));
            break;
        case knit::KnitKind::ColourChanger:
            m_kind->setText(trText(texts::kKindColourChanger));
            break;
        case knit::KnitKind::MultiColourRows:
            m_kind->setText(trText(texts::kKindMultiColourRows));
            break;
        }
        // When floats are not counted, multi-colour rows say so; the other kinds read as "none".
        if (!m_view->floatsCounted())
            m_floatCount->setText(trText(m_view->fabric().kind == knit::KnitKind::MultiColourRows
                                             ? texts::kKnitFloatsNotCounted
                                             : texts::kKnitFloatsNone));
        else if (m_view->longFloats() == 0)
            m_floatCount->setText(trText(texts::kKnitFloatsNone));
        else
            m_floatCount->setText(QString::number(m_view->longFloats()));
        m_note->setText(m_view->square() ? trText(texts::kKnitSquareNote) : QString());
    }
    updateScrollRanges();
    m_canvas->update();
}

// Each range is the fabric's length minus the view's, and is 0 when the fabric fits. The blockers
// keep `scrolled()` from overwriting the kept offsets with clamped values.
void KnitViewWindow::updateScrollRanges() {
    if (!m_view) return;
    const int w = m_canvas->fabricViewWidth(), h = m_canvas->fabricViewHeight();
    const int fw = m_view->fabricWidth(), fh = m_view->fabricHeight();
    const QSignalBlocker bh(m_hScroll), bv(m_vScroll);
    m_hScroll->setRange(0, std::max(0, fw - w));
    m_hScroll->setPageStep(std::max(1, w));
    m_hScroll->setSingleStep(std::max(1, w / 20));
    m_vScroll->setRange(0, std::max(0, fh - h));
    m_vScroll->setPageStep(std::max(1, h));
    m_vScroll->setSingleStep(std::max(1, m_view->rowPixels() * 3));
    // The place kept: the view's middle against the fabric's middle, and its
    // bottom edge against the fabric's first row.
    m_hScroll->setValue(m_fromMiddle + fw / 2 - w / 2);
    // Example: fw 1000 and w 400 with `m_fromMiddle` 0 give 300, so the view is centred. fh 800
    // and h 300 with `m_fromBottom` 0 give 500, the range's end, where the bottom edge rests on
    // the first row.
    m_vScroll->setValue(fh - h - m_fromBottom);
    m_canvas->update();
}

void KnitViewWindow::scrolled() {
    if (!m_view) return;
    const int w = m_canvas->fabricViewWidth(), h = m_canvas->fabricViewHeight();
    // Each offset is updated only on an axis where the fabric is larger than the view. On the
    // other axis the old offset is kept until the fabric grows.
    if (m_view->fabricWidth() > w) m_fromMiddle = m_hScroll->value() + w / 2 - m_view->fabricWidth() / 2;
    if (m_view->fabricHeight() > h) m_fromBottom = m_view->fabricHeight() - h - m_vScroll->value();
    m_canvas->update();
    // The pointer stands still over another stitch now.
    if (m_pointer.x() >= 0) pointerAt(m_pointer);
}

// The fabric x at the view's left edge.
int KnitViewWindow::originX() const {
    const int fw = m_view ? m_view->fabricWidth() : 0;
    const int w = m_canvas->fabricViewWidth();
    // A fabric narrower than the view stands in its middle.
    return fw <= w ? (fw - w) / 2 : m_hScroll->value();
}

int KnitViewWindow::originY() const {
    const int fh = m_view ? m_view->fabricHeight() : 0;
    const int h = m_canvas->fabricViewHeight();
    // A fabric lower than the view stands on the needle numbers.
    return fh <= h ? fh - h : m_vScroll->value();
}

void KnitViewWindow::zoom(int steps, QPoint at) {
    auto& k = m_g.knit;
    const int rowPixels = knit::zoomedRowPixels(k.rowPixels, steps);
    if (rowPixels == k.rowPixels || !m_view) return;
    // The point of the fabric under the pointer stays under it.
    const double fx = at.x() - knit::kRowRulerWidth + originX();
    const double fy = at.y() + originY();
    const double sx = m_view->fabricWidth() > 0 ? fx / m_view->fabricWidth() : 0.5;
    // An empty fabric zooms about its middle horizontally and its bottom vertically.
    const double sy = m_view->fabricHeight() > 0 ? fy / m_view->fabricHeight() : 1;
    k.rowPixels = rowPixels;
    m_view.reset();
    rebuild();
    const int w = m_canvas->fabricViewWidth(), h = m_canvas->fabricViewHeight();
    const int fw = m_view->fabricWidth(), fh = m_view->fabricHeight();
    // New left edge such that the same fraction stays under the pointer. Example: sx 0.5, new fw
    // 2000 and the pointer 100 pixels into the view give left 900.
    const int left = static_cast<int>(std::lround(sx * fw)) - (at.x() - knit::kRowRulerWidth);
    const int top = static_cast<int>(std::lround(sy * fh)) - at.y();
    // The new edges are turned back into the kept offsets, which `updateScrollRanges` applies.
    m_fromMiddle = left + w / 2 - fw / 2;
    m_fromBottom = fh - h - top;
    updateScrollRanges();
    if (m_pointer.x() >= 0) pointerAt(m_pointer);
}

void KnitViewWindow::pointerAt(QPoint p) {
    m_pointer = p;
    QString text, tip;
    if (m_view && m_loaded) {
        const int column = m_view->columnAt(p.x() - knit::kRowRulerWidth + originX());
        const int row = m_view->rowAt(p.y() + originY());
        if (column >= 0 && row >= 0) {
            // Maps the fabric column to its needle on the bed.
            const int needle = m_view->fabric().needleOfColumn[static_cast<std::size_t>(column)];
            text = qs(lorvan::tr(texts::kKnitNeedle) + knit::needleName(needle) +
                      lorvan::tr(texts::kKnitRow) + Str(m_view->fabric().rowNumber(row)));
            if (const knit::RuleWarning* w = m_view->warningAt(column, row)) {
                // Where the pointer rests on a mark: its rule and why.
                tip = qs(knit::warningLine(*w));
            }
        }
    }
    // Each label and tip is set only when its text changed.
    if (m_position->text() != text) m_position->setText(text);
    if (m_canvas->toolTip() != tip) m_canvas->setToolTip(tip);
}

KnitFabricCanvas::KnitFabricCanvas(KnitViewWindow& window) : QWidget(&window), m_window(window) {
    setObjectName("BreiwerkDoek");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Leaves room for both rulers plus a small area of fabric.
    setMinimumSize(knit::kRowRulerWidth + 100, knit::kNeedleRulerHeight + 60);
}

int KnitFabricCanvas::fabricViewWidth() const {
    return std::max(0, width() - knit::kRowRulerWidth);
}

int KnitFabricCanvas::fabricViewHeight() const {
    return std::max(0, height() - knit::kNeedleRulerHeight);
}

// Keeps `m_shown` unless the size changed and fills it with the ruler colour. It then paints the
// fabric at the window's origin, the row ruler to its left and the needle ruler below it.
void KnitFabricCanvas::render() {
    if (m_shown.size() != size()) m_shown = QImage(size(), QImage::Format_RGB32);
    m_shown.fill(QColor::fromRgb(knit::kRulerPixel));
    const knit::KnitView* view = m_window.view();
    const int w = fabricViewWidth(), h = fabricViewHeight();
    // With no view, or no room for fabric, only the ruler colour is shown.
    if (!view || w == 0 || h == 0) return;
    const int left = m_window.originX(), top = m_window.originY();
    m_fabric.resize(w, h);
    view->paintFabric(m_fabric, left, top);
    QPainter p(&m_shown);
    p.drawImage(knit::kRowRulerWidth, 0, wrap(m_fabric));
    const knit::RgbImage rows = view->rowRuler(top, h);
    p.drawImage(0, 0, wrap(rows));
    const knit::RgbImage needles = view->needleRuler(left, w);
    p.drawImage(knit::kRowRulerWidth, h, wrap(needles));
}

void KnitFabricCanvas::paintEvent(QPaintEvent*) {
    render();
    QPainter p(this);
    p.drawImage(0, 0, m_shown);
}

void KnitFabricCanvas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A new size changes the ranges, and the kept offsets put the same place back in view.
    m_window.updateScrollRanges();
}

void KnitFabricCanvas::wheelEvent(QWheelEvent* e) {
    e->accept();
    const QPoint delta = e->angleDelta();
    // Collects partial deltas from fine-grained wheels until they add up to 120 units, one notch.
    // Example: four events of 30 make one notch. A delta of -130 gives -1 notch (division
    // truncates) and a remainder of -10.
    m_wheelRest += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = m_wheelRest / 120;
    m_wheelRest -= notches * 120;
    if (notches == 0) return;
    // Ctrl zooms about the pointer instead of scrolling.
    if (e->modifiers() & Qt::ControlModifier) {
        m_window.zoom(notches, e->position().toPoint());
        return;
    }
    // Shift, or a purely horizontal wheel, scrolls across.
    const bool across = (e->modifiers() & Qt::ShiftModifier) || delta.y() == 0;
    QScrollBar* bar = across ? m_window.hScroll() : m_window.vScroll();
    // A positive delta moves towards the start of the range.
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
}

void KnitFabricCanvas::mouseMoveEvent(QMouseEvent* e) {
    m_window.pointerAt(e->position().toPoint());
}

void KnitFabricCanvas::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    // An x of -1 marks that no pointer is over the fabric, so `scrolled()` and `zoom()` do not
    // re-read a position.
    m_window.m_pointer = QPoint(-1, -1);
}

} // namespace lorvan::ui
