/*
 * Runs one drive step at a time over the serial port, showing a DriveForm with progress and a stop
 * button while the step lasts. run builds the line, the transfer driver and a DriveSession on its
 * own stack and wires the session's progress, busy and stop callbacks to the form and to the
 * controller's hooks. It then waits in the driver until the session ends and returns the outcome,
 * the client and any failure.
 */
#include "ui/link/drive_controller.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/comm_port.h"
#include "link/texts.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

using namespace lorvan::link;

DriveForm::DriveForm(QWidget* mainWindow) : QDialog(mainWindow), m_main(mainWindow) {
    setObjectName("DriveForm");
    setWindowTitle(trText(texts::kDriveFormCaption));
    setWindowModality(Qt::ApplicationModal);
    m_label = new QLabel(trText(texts::kDriveStarting), this);
    m_label->setObjectName("DriveLabel");
    m_label->setMinimumWidth(360);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("DriveBar");
    // A range of 0 to 1 at 0 shows an empty bar until the first progress arrives, rather than Qt's
    // busy indicator for an empty range.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_stopButton = new QPushButton(trText(texts::kDriveFormStop), this);
    m_stopButton->setObjectName("DriveStop");
    connect(m_stopButton, &QPushButton::clicked, this, [this] {
        if (m_stop) m_stop();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(m_stopButton, 0, Qt::AlignHCenter);
}

// Escape and the close box only ask the session to stop; the dialog stays until run hides it.
void DriveForm::reject() {
    if (m_stop) m_stop();
}

void DriveForm::showProgress(const DriveProgress& p) {
    m_label->setText(QString::fromStdString(progressText(p)));
    // A total of 0 becomes 1 for the same reason as in the constructor.
    m_bar->setRange(0, std::max(1, p.total));
    m_bar->setValue(p.done);
}

void DriveForm::showCentred() {
    adjustSize();
    show();
    // Centred after show, when the size of the frame is known.
    centreOver(this, m_main);
}

DriveController::DriveController(const Globals& g, Prompter& prompter, SettingsStore& settings,
                                 QWidget* mainWindow)
    : m_g(g), m_prompter(prompter), m_settings(settings), m_main(mainWindow) {}

DriveStepRunner::Result DriveController::run(DriveClient client) {
    Result result;
    // A second call while a step runs gets a default Result without touching the port.
    if (m_running) return result; // one step at a time: the port is the drive's only cable
    m_running = true;
    QtSerialLine line;
    QtTransferDriver driver;
    DriveSession session(line, driver, m_prompter, platform::hostFacts());
    driver.setSession(&session);
    DriveForm form(m_main);
    // These lambdas capture locals by reference; they stay valid because the form and the session
    // live only until run returns.
    form.setStopHandler([&session] { session.stop(); });
    session.onProgress = [&form](const DriveProgress& p) { form.showProgress(p); };
    session.onBusy = onBusy;
    if (onFormCreated) onFormCreated(form);
    const PortTarget port = portTarget(m_settings, platform::hostFacts(), m_g.settings.ComPort);
    form.showCentred();
    // If the session does not begin there is nothing to wait for, and the outcome is read at once.
    if (session.begin(port, std::move(client))) driver.waitForEnd();
    form.hide();
    result.outcome = session.outcome();
    // The client is handed back only for a session that started.
    if (result.outcome != DriveSession::Outcome::NotStarted) result.client = session.client();
    result.failure = session.failure();
    m_running = false;
    return result;
}

} // namespace lorvan::ui
