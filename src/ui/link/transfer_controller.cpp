#include "ui/link/transfer_controller.h"

#include <QWidget>

#include "app/transfer_session.h"
#include "common/translate.h"
#include "link/comm_port.h"
#include "link/texts.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "ui/link/rec_form.h"

namespace lorvan::ui {

using namespace lorvan::link;
using namespace lorvan::sendfile;

TransferController::TransferController(Globals& g, Prompter& prompter, SettingsStore& settings,
                                       SendFileDocument& sendFile, QWidget* mainWindow)
    : m_g(g), m_prompter(prompter), m_settings(settings), m_sendFile(sendFile), m_main(mainWindow) {}

TransferController::~TransferController() = default;

void TransferController::IDM_VB_ToKH_Click() {
    transfer(false);
}

void TransferController::IDM_Vb_FromKH_Click() {
    transfer(true);
}

void TransferController::transfer(bool receive) {
    // One transfer at a time: the port is the machine's only cable.
    if (m_running) return;
    // A memory of the other family than the machine set is sent only when
    // the knitter confirms it.
    if (!receive && !m_sendFile.confirmMachineForSend()) return;
    m_running = true;

    QtSerialLine line;
    RecForm form(m_main);
    QtTransferDriver driver;
    TransferSession session({m_g.link}, m_prompter, line, form, driver, platform::hostFacts(),
                            SendFileSteps{[this] { return m_sendFile.AskSaveSendFile(); },
                                          [this](std::span<const std::uint8_t> memory) {
                                              m_sendFile.takeReceivedMemory(memory);
                                          }});
    session.drive.memory = m_g.sendFile.memImage();
    // A send file opened from a track of a disk is served as that track, with
    // the rest of the disk around it.
    if (const auto& origin = m_g.sendFile.diskOrigin()) {
        session.drive.track = origin->track;
        session.drive.disk = m_sendFile.diskAround();
    }
    // A receive follows the track map of the machine the knitter has.
    session.drive.receiveMachine = sendfile::machineOfSetting(m_g.settings.KnitMachine);
    driver.setSession(&session);
    form.setStopHandler([&session] { session.stop(); });
    m_form = &form;
    if (onFormCreated) onFormCreated(form);

    const PortTarget port = portTarget(m_settings, platform::hostFacts(), m_g.settings.ComPort);
    {
        // Held from the cable prompt to the end, however the transfer ends.
        KeptAwake awake(m_keepAwake, tr(texts::kTransferRunning));
        if (receive ? session.beginReceive(port) : session.beginSend(port)) driver.waitForEnd();
    }

    m_form = nullptr;
    m_running = false;
}

} // namespace lorvan::ui
