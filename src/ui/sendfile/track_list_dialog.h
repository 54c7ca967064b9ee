#pragma once
// `DiskTracks`: the tracks of a disk in a list with a column per fact (the
// track's number, the machine whose memory it holds, its patterns, and when
// saving whether it is in use), to pick one. "OK" (Enter, or a double click
// on a line) takes the selected track; "Annuleer" (Escape, or closing the
// window) picks none.
#include <QDialog>

#include "ports/dialog_host.h"

class QPushButton;
class QTreeWidget;

namespace lorvan::ui {

class TrackListDialog : public QDialog {
    Q_OBJECT
  public:
    TrackListDialog(const DiskTracksRequest& request, QWidget* parent = nullptr);

    // The line selected (from 0), once "OK" accepted it.
    int chosenLine() const { return m_chosen; }

    QTreeWidget* list() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

  private:
    void takeSelected();

    DiskTracksRequest m_request;
    QTreeWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    int m_chosen = 0;
};

} // namespace lorvan::ui
