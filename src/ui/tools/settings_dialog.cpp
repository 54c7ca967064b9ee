/*
 * Builds the settings window from the core's option tables and keeps it in step with a
 * SettingsForm that holds the values. Each radio click and each colour click calls the form's
 * matching handler at once. The colour clicks then call showValues, which reads the values back,
 * checks the matching buttons and paints the two colour boxes. Device boxes pass their text to the
 * form when editing finishes and again on accept, and show back whatever the form kept. The form
 * is held by reference, so it must outlive the dialog.
 */
#include "ui/tools/settings_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tools/settings.h"
#include "tools/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {
namespace {

// A flat, fixed-size button that shows a colour. It is not auto-default, so Enter in the window
// still goes to OK rather than to a colour box that has the focus.
QPushButton* colourBox(const char* name) {
    auto* b = new QPushButton;
    b->setObjectName(name);
    b->setFixedSize(30, 29);
    b->setAutoDefault(false);
    b->setFlat(true);
    return b;
}

// Paints the box in the palette colour, given as a #rrggbb name, inside a one-pixel black border.
void fill(QPushButton* box, Rgb colour) {
    box->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(qcolor(colour).name()));
}

} // namespace

SettingsDialog::SettingsDialog(SettingsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_form(form) {
    setObjectName("Settings");
    setWindowTitle(trText(texts::kSettingsCaption));
    // Two columns, so that the window fits the smallest screen the program
    // runs on (640 x 480) with its title bar: at the left the option groups
    // and the colours, at the right the language and the devices.
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* groups = new QHBoxLayout;
    left->addLayout(groups);

    // The option groups, in the order "Comm poort", "Vergroting", "Raster soort".
    int count = 0;
    // settingsOptionGroups reports through count how many groups it has. At most three are built,
    // one for each entry in buttons and objectNames.
    const tools::OptionGroup* defs = tools::settingsOptionGroups(count);
    std::array<QRadioButton*, 4>* buttons[] = {&m_ports, &m_enlarge, &m_raster};
    const char* objectNames[] = {"Com_Port", "Enlarge", "Raster"};
    for (int gi = 0; gi < count && gi < 3; ++gi) {
        const tools::OptionGroup& def = defs[gi];
        auto* frame = new QGroupBox(trText(def.frame));
        auto* inner = new QVBoxLayout(frame);
        auto* exclusive = new QButtonGroup(frame);
        for (int i = 0; i < def.count; ++i) {
            auto* option = new QRadioButton(trText(def.captions[i]));
            // The number in the object name and the one sent to the handler is firstIndex plus the
            // position. With firstIndex 1, the second option is named Com_Port2 and sends 2, while
            // its array slot stays the position, 1.
            const int index = def.firstIndex + i;
            option->setObjectName(QString("%1%2").arg(objectNames[gi]).arg(index));
            exclusive->addButton(option);
            inner->addWidget(option);
            (*buttons[gi])[static_cast<std::size_t>(i)] = option;
            // gi and index are captured by value, so each button calls its own group's handler
            // with its own number.
            connect(option, &QRadioButton::clicked, this, [this, gi, index] {
                if (gi == 0) m_form.Settings_Com_Port_Click(index);
                if (gi == 1) m_form.Settings_Enlarge_Click(index);
                if (gi == 2) m_form.Settings_Raster_Click(index);
            });
        }
        groups->addWidget(frame);
    }

    // The language, with a word on when it takes effect: the texts of the
    // windows already built stay as they are.
    auto* languageFrame = new QGroupBox(trText(texts::kSettingsLanguageFrame));
    languageFrame->setObjectName("LanguageFrame");
    auto* languageLayout = new QVBoxLayout(languageFrame);
    auto* languageGroup = new QButtonGroup(languageFrame);
    int languageCount = 0;
    const tools::LanguageOption* languages = tools::languageOptions(languageCount);
    // Each language button is stored at the slot of its UiLanguage value rather than its position,
    // so languageOption and showValues find it by language.
    for (int i = 0; i < languageCount && i < static_cast<int>(m_languages.size()); ++i) {
        const UiLanguage language = languages[i].language;
        auto* option = new QRadioButton(QString::fromUtf8(languages[i].caption));
        option->setObjectName(QString("Language%1").arg(static_cast<int>(language)));
        languageGroup->addButton(option);
        languageLayout->addWidget(option);
        m_languages[static_cast<std::size_t>(language)] = option;
        connect(option, &QRadioButton::clicked, this,
                [this, language] { m_form.Settings_Language_Click(language); });
    }
    auto* note = new QLabel(trText(texts::kSettingsLanguageNote));
    note->setObjectName("LanguageNote");
    note->setWordWrap(true);
    languageLayout->addWidget(note);
    right->addWidget(languageFrame);

    // The machine a new send file is made for.
    auto* machineFrame = new QGroupBox(trText(texts::kSettingsMachineFrame));
    machineFrame->setObjectName("MachineFrame");
    auto* machineLayout = new QHBoxLayout(machineFrame);
    auto* machineGroup = new QButtonGroup(machineFrame);
    int machineCount = 0;
    const tools::MachineOption* machines = tools::machineOptions(machineCount);
    // Machine buttons are stored by position. showValues finds the one to check by comparing each
    // table entry's family with the form's KnitMachine.
    for (int i = 0; i < machineCount && i < static_cast<int>(m_machines.size()); ++i) {
        const std::int16_t family = machines[i].family;
        auto* option = new QRadioButton(QString::fromUtf8(machines[i].caption));
        option->setObjectName(QString("Machine%1").arg(family));
        machineGroup->addButton(option);
        machineLayout->addWidget(option);
        m_machines[static_cast<std::size_t>(i)] = option;
        connect(option, &QRadioButton::clicked, this,
                [this, family] { m_form.Settings_Machine_Click(family); });
    }
    right->addWidget(machineFrame);

    auto* colours = new QGridLayout;
    m_voorCol = colourBox("VoorCol");
    m_achterCol = colourBox("AchterCol");
    colours->addWidget(m_voorCol, 0, 0);
    colours->addWidget(new QLabel(trText(texts::kSettingsForeLabel)), 0, 1);
    colours->addWidget(m_achterCol, 1, 0);
    colours->addWidget(new QLabel(trText(texts::kSettingsBackLabel)), 1, 1);
    colours->setColumnStretch(2, 1);
    left->addLayout(colours);
    left->addStretch();
    // A colour click may change the form's colour, so showValues repaints both boxes afterwards.
    // Radio clicks need no refresh, because Qt has already checked the clicked button.
    connect(m_voorCol, &QPushButton::clicked, this, [this] {
        m_form.Settings_VoorCol_Click();
        showValues();
    });
    connect(m_achterCol, &QPushButton::clicked, this, [this] {
        m_form.Settings_AchterCol_Click();
        showValues();
    });

    // Device boxes exist only when the form shows them. Otherwise every m_devices slot stays null
    // and accept skips every port.
    if (m_form.devicesShown()) {
        auto* frame = new QGroupBox(trText(texts::kSettingsDevicesFrame));
        auto* grid = new QGridLayout(frame);
        for (int port = 1; port <= 4; ++port) {
            auto* box = new QLineEdit(qs(m_form.device(port)));
            box->setObjectName(QString("Device%1").arg(port));
            box->setMinimumWidth(160);
            grid->addWidget(new QLabel(texts::kSettingsPortOptions[port - 1]), port - 1, 0);
            grid->addWidget(box, port - 1, 1);
            m_devices[static_cast<std::size_t>(port - 1)] = box;
            // After the edit, the form's stored device is written back into the box, so the box
            // shows what the form kept of the typed text.
            connect(box, &QLineEdit::editingFinished, this, [this, box, port] {
                m_form.setDevice(port, ss(box->text()));
                box->setText(qs(m_form.device(port)));
            });
        }
        right->addWidget(frame);
    }
    right->addStretch();

    auto* buttonsRow = new QHBoxLayout;
    auto* ok = new QPushButton(trText(texts::kSettingsOk));
    ok->setObjectName("OKButt");
    ok->setDefault(true);
    auto* cancel = new QPushButton(trText(texts::kSettingsCancel));
    cancel->setObjectName("StopButt");
    // Not auto-default, so Cancel does not take over Enter when it has the focus.
    cancel->setAutoDefault(false);
    buttonsRow->addStretch();
    buttonsRow->addWidget(ok);
    buttonsRow->addWidget(cancel);
    layout->addLayout(buttonsRow);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);

    // The current values are checked before the fixed size is taken, so the window opens showing
    // the form's settings and cannot be resized.
    showValues();
    setFixedSize(sizeHint());
}

void SettingsDialog::showValues() {
    const SettingsValues& v = m_form.values();
    // A value outside what the arrays hold is ignored and leaves its group as it was. ComPort
    // counts from 1, so port 3 checks m_ports[2], while Enlarge and Raster count from 0.
    if (v.ComPort >= 1 && v.ComPort <= 4) m_ports[static_cast<std::size_t>(v.ComPort - 1)]->setChecked(true);
    if (v.Enlarge >= 0 && v.Enlarge <= 3) m_enlarge[static_cast<std::size_t>(v.Enlarge)]->setChecked(true);
    if (v.Raster >= 0 && v.Raster <= 3) m_raster[static_cast<std::size_t>(v.Raster)]->setChecked(true);
    // A language without a button leaves a null slot, and then nothing is checked.
    if (QRadioButton* language = m_languages[static_cast<std::size_t>(v.Language)])
        language->setChecked(true);
    int machineCount = 0;
    const tools::MachineOption* machines = tools::machineOptions(machineCount);
    for (int i = 0; i < machineCount && i < static_cast<int>(m_machines.size()); ++i)
        if (machines[i].family == v.KnitMachine) m_machines[static_cast<std::size_t>(i)]->setChecked(true);
    fill(m_voorCol, PaletteColor(v.ForeCol));
    fill(m_achterCol, PaletteColor(v.BackCol));
}

void SettingsDialog::accept() {
    // A device typed without leaving its box counts too.
    for (int port = 1; port <= 4; ++port)
        if (QLineEdit* box = m_devices[static_cast<std::size_t>(port - 1)])
            m_form.setDevice(port, ss(box->text()));
    // The dialog is accepted only after the devices have been passed on, so the form holds them
    // before the result is seen.
    QDialog::accept();
}

} // namespace lorvan::ui
