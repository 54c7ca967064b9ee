/*
 * Fills a `QTreeWidget` with one row per line of a `DiskTracksRequest` and one column per header,
 * and reports the picked row through `chosenLine`. The constructor sizes the columns to their
 * contents, selects the request's current line clamped into range, then sizes the list and the
 * window from the column widths, the font height and the title. `takeSelected`, reached from OK
 * and from a double click, stores the row and accepts. Cancel and the close box reject without
 * touching `m_chosen`, so a cancelled dialog still reports 0 and only the dialog's result tells
 * the two apart.
 */
#include "ui/sendfile/track_list_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

TrackListDialog::TrackListDialog(const DiskTracksRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_request(request) {
    setObjectName("DiskTracks");
    setWindowTitle(qs(request.title));
    setModal(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName("TrackList");
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    for (const auto& h : request.headers)
        headers << qs(h);
    // The column count comes from the headers alone.
    m_list->setColumnCount(static_cast<int>(headers.size()));
    m_list->setHeaderLabels(headers);
    for (const auto& line : request.lines) {
        QStringList texts;
        for (const auto& t : line)
            texts << qs(t);
        auto* item = new QTreeWidgetItem(m_list, texts);
        // The numbers line up on the right, as numbers do.
        for (int c = 0; c < item->columnCount(); ++c)
            if (!texts[c].isEmpty() && texts[c].front().isDigit())
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    if (m_list->topLevelItemCount() > 0) {
        // An out-of-range current line is pulled to the nearest end: 50 with 40 lines becomes 39,
        // a negative one becomes 0.
        const int current = std::clamp(request.current, 0, m_list->topLevelItemCount() - 1);
        m_list->setCurrentItem(m_list->topLevelItem(current));
    }

    m_ok = new QPushButton(trText(texts::kButtonOk), this);
    m_ok->setObjectName("BTN_Ok");
    m_ok->setDefault(true);
    m_cancel = new QPushButton(trText(texts::kButtonCancel), this);
    m_cancel->setObjectName("BTN_Cancel");
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &TrackListDialog::takeSelected);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { takeSelected(); });
    // Wide enough for every column, and high enough for a handful of lines
    // (a 930 disk has 40 tracks: the list scrolls).
    int width = m_list->frameWidth() * 2 + 24;
    // The minimum width is the sum of the columns just sized to their contents, plus both frame
    // sides and 24 pixels.
    for (int c = 0; c < m_list->columnCount(); ++c)
        width += m_list->columnWidth(c);
    m_list->setMinimumWidth(width);
    // The header plus ten text lines; longer lists scroll.
    m_list->setMinimumHeight(m_list->header()->sizeHint().height() + 10 * m_list->fontMetrics().height());
    // The title whole in the title bar, beside its icon and buttons.
    setMinimumWidth(titleBarWidth(*this));
}

void TrackListDialog::takeSelected() {
    // With no current item `indexOfTopLevelItem` gives -1, which the next check turns away.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // A bad row leaves the dialog open and `m_chosen` as it was.
    if (row < 0 || row >= static_cast<int>(m_request.lines.size())) return;
    m_chosen = row;
    accept();
}

} // namespace lorvan::ui
