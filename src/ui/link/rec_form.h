#pragma once
// `RecForm`: the window shown while the memory image travels to or from the
// machine. It tells the knitter what to do on the machine, shows how many of
// the 32 blocks have been moved, and offers "Stop Overdracht", which ends the
// transfer at any moment, also while the machine says nothing.
#include <QDialog>
#include <QImage>
#include <functional>

#include "app/transfer_session.h"

class QLabel;
class QPushButton;

namespace lorvan::ui {

// `Picture1`: the progress strip, a picture that keeps what is drawn on it.
class ProgressStrip : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressStrip(QWidget* parent = nullptr);
    // Block `block` (0..31) has been moved: the strip is filled 8 pixels a
    // block, in palette colour 9.
    void showBlock(int block);
    // How many pixels of the strip are filled (for tests).
    int filledWidth() const;
    const QImage& picture() const { return m_picture; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
};

class RecForm : public QDialog, public TransferWindow {
    Q_OBJECT
  public:
    explicit RecForm(QWidget* mainWindow);

    // What "Stop Overdracht" does.
    void setStopHandler(std::function<void()> handler) { m_stop = std::move(handler); }
    void RecForm_StopButt_Click();

    // TransferWindow
    void showCentred() override;
    void setInstruction(const std::string& text) override;
    void showProgress(int block) override;
    void hide() override;

    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    ProgressStrip* picture1() const { return m_picture1; }
    QPushButton* stopButt() const { return m_stopButt; }

  protected:
    // Escape and the window's close both mean "Stop Overdracht".
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* m_main;
    QLabel* m_label1;
    QLabel* m_label2;
    ProgressStrip* m_picture1;
    QPushButton* m_stopButt;
    std::function<void()> m_stop;
};

} // namespace lorvan::ui
