#pragma once
// The default-settings window `Settings`: three option groups, the two colour
// boxes, the language of the texts (from the next start on) and, where the
// system names serial devices by path, the device of each port number. Every
// choice goes to the core's handlers at once.
#include <QDialog>
#include <array>

#include "ports/dialog_host.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lorvan::ui {

class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SettingsDialog(SettingsForm& form, QWidget* parent = nullptr);

    QRadioButton* portOption(int port) const { return m_ports[static_cast<std::size_t>(port - 1)]; }
    QRadioButton* enlargeOption(int index) const { return m_enlarge[static_cast<std::size_t>(index)]; }
    QRadioButton* rasterOption(int index) const { return m_raster[static_cast<std::size_t>(index)]; }
    QRadioButton* languageOption(UiLanguage language) const {
        return m_languages[static_cast<std::size_t>(language)];
    }
    QPushButton* voorCol() const { return m_voorCol; }
    QPushButton* achterCol() const { return m_achterCol; }
    QLineEdit* deviceBox(int port) const { return m_devices[static_cast<std::size_t>(port - 1)]; }

  public Q_SLOTS:
    void accept() override;

  private:
    void showValues();

    SettingsForm& m_form;
    std::array<QRadioButton*, 4> m_ports{};
    std::array<QRadioButton*, 4> m_enlarge{};
    std::array<QRadioButton*, 4> m_raster{};
    std::array<QRadioButton*, 2> m_languages{};
    std::array<QRadioButton*, 2> m_machines{};
    std::array<QLineEdit*, 4> m_devices{};
    QPushButton* m_voorCol = nullptr;
    QPushButton* m_achterCol = nullptr;
};

} // namespace lorvan::ui
