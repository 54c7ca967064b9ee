#include "link/disk_drive_dialogue.h"

#include <algorithm>
#include <cstring>

#include "link/texts.h"

namespace lorvan::link {
using namespace lorvan::sendfile;
namespace {
constexpr std::uint8_t kCarriageReturn = 13;
constexpr int kWakeUpBytes = 10;
constexpr int kRecordBytes = 12;
} // namespace

DiskDriveDialogue::DiskDriveDialogue(Function f) : m_function(f), m_image(std::make_unique<ImageBytes>()) {
    m_image->fill(0);
}

std::unique_ptr<DiskDriveDialogue> DiskDriveDialogue::load(const ImageBytes& image) {
    std::unique_ptr<DiskDriveDialogue> d(new DiskDriveDialogue(Function::Load551));
    *d->m_image = image;
    return d;
}

std::unique_ptr<DiskDriveDialogue> DiskDriveDialogue::save() {
    return std::unique_ptr<DiskDriveDialogue>(new DiskDriveDialogue(Function::Save552));
}

DialogueActions DiskDriveDialogue::start() {
    DialogueActions out;
    if (m_step != Step::NotStarted) return out;
    m_count = 0;
    if (m_function == Function::Save552) {
        // The knitter needs a moment to read the instruction before the
        // machine is listened to; what arrives meanwhile waits its turn.
        instruction(texts::kChooseFunction552, out);
        m_step = Step::Pausing;
        out.push_back({DialogueAction::Kind::Pause, {}, {}, kReceivePauseMs});
    } else {
        instruction(texts::kChooseFunction551, out);
        m_step = Step::WakeUp;
    }
    return out;
}

DialogueActions DiskDriveDialogue::pauseElapsed() {
    DialogueActions out;
    if (m_step != Step::Pausing) return out;
    m_step = Step::WakeUp;
    std::vector<std::uint8_t> held;
    held.swap(m_held);
    process(held.data(), held.size(), out);
    return out;
}

DialogueActions DiskDriveDialogue::feed(const std::uint8_t* data, std::size_t count) {
    DialogueActions out;
    if (m_step == Step::Pausing) {
        m_held.insert(m_held.end(), data, data + count);
        return out;
    }
    process(data, count, out);
    return out;
}

void DiskDriveDialogue::process(const std::uint8_t* data, std::size_t count, DialogueActions& out) {
    for (std::size_t i = 0; i < count && m_step != Step::Finished; ++i) {
        // A whole data block that has arrived at once is taken in one step.
        if (m_step == Step::SectorData) {
            const std::size_t want = static_cast<std::size_t>(kBlockSize - m_count);
            const std::size_t n = std::min(want, count - i);
            std::memcpy(m_image->data() + m_block * kBlockSize + m_count, data + i, n);
            m_count += static_cast<int>(n);
            i += n - 1;
            if (m_count == kBlockSize) blockReceived(out);
            continue;
        }
        take(data[i], out);
    }
}

void DiskDriveDialogue::writeStatus(DialogueActions& out) {
    out.push_back({DialogueAction::Kind::Write, {kDriveStatus.begin(), kDriveStatus.end()}, {}, 0});
}

void DiskDriveDialogue::writeIdentity(DialogueActions& out) {
    out.push_back({DialogueAction::Kind::Write, {kDriveIdentity.begin(), kDriveIdentity.end()}, {}, 0});
}

void DiskDriveDialogue::instruction(const char* text, DialogueActions& out) {
    // The label only changes when the text does; the same instruction given
    // again (every sector says "Overdracht loopt") shows nothing new.
    if (m_instruction == text) return;
    m_instruction = text;
    out.push_back({DialogueAction::Kind::Instruction, {}, text, 0});
}

void DiskDriveDialogue::startCommand() {
    m_command.clear();
    m_commandLength = 0;
}

bool DiskDriveDialogue::ReadCommand(std::uint8_t byte) {
    if (m_command.size() < kKeptCommandBytes) m_command.push_back(static_cast<char>(byte));
    ++m_commandLength;
    return byte == kCarriageReturn;
}

bool DiskDriveDialogue::commandIs(const char* text) const {
    return m_commandLength == std::strlen(text) && m_command == text;
}

void DiskDriveDialogue::take(std::uint8_t byte, DialogueActions& out) {
    const bool saving = m_function == Function::Save552;
    switch (m_step) {
    case Step::NotStarted:
    case Step::Pausing:
    case Step::Finished:
        return;

    case Step::WakeUp:
        // Ten bytes that begin with "Z"; anything before the "Z" is dropped,
        // the nine bytes after it are taken whatever they are. Line noise
        // (a cable plugged in while the machine is on) would otherwise put
        // the whole dialogue out of step, in either direction.
        if (m_count == 0 && byte != 'Z') return;
        if (++m_count < kWakeUpBytes) return;
        writeStatus(out);
        m_step = Step::HandshakeByte;
        return;

    case Step::HandshakeByte:
        writeIdentity(out);
        startCommand();
        m_step = Step::HandshakeCommand;
        return;

    case Step::HandshakeCommand:
        if (!ReadCommand(byte)) return;
        if (!commandIs(saving ? "S\r" : "R00\r")) {
            // Any other command: the handshake once more.
            writeStatus(out);
            m_step = Step::HandshakeByte;
            return;
        }
        if (saving) {
            writeStatus(out);
            m_count = 0;
            m_step = Step::HandshakeRecord;
        } else {
            instruction(texts::kTransferRunning, out);
            m_block = 0;
            writeStatus(out);
            startCommand();
            m_step = Step::SectorCommand;
        }
        return;

    case Step::HandshakeRecord:
        if (++m_count < kRecordBytes) return;
        instruction(texts::kPressStep, out);
        m_block = 0;
        writeStatus(out);
        startCommand();
        m_step = Step::SectorCommand;
        return;

    case Step::SectorCommand:
        if (!ReadCommand(byte)) return;
        if (saving) {
            writeStatus(out);
            m_count = 0;
            m_step = Step::SectorRecord;
            return;
        }
        out.push_back(
            {DialogueAction::Kind::Write,
             {m_image->begin() + m_block * kBlockSize, m_image->begin() + (m_block + 1) * kBlockSize},
             {},
             0});
        m_blocksMoved = m_block + 1;
        out.push_back({DialogueAction::Kind::Progress, {}, {}, m_block});
        if (m_block == kBlockCount - 1) {
            // After the last block the machine says nothing more.
            m_step = Step::Finished;
            out.push_back({DialogueAction::Kind::Done, {}, {}, 0});
            return;
        }
        startCommand();
        m_step = Step::NextCommand;
        return;

    case Step::NextCommand:
        if (!ReadCommand(byte)) return;
        ++m_block;
        writeStatus(out);
        startCommand();
        m_step = Step::SectorCommand;
        return;

    case Step::SectorRecord:
        if (++m_count < kRecordBytes) return;
        instruction(texts::kTransferRunning, out);
        writeStatus(out);
        startCommand();
        m_step = Step::DataCommand;
        return;

    case Step::DataCommand:
        if (!ReadCommand(byte)) return;
        writeStatus(out);
        m_count = 0;
        m_step = Step::SectorData;
        return;

    case Step::SectorData:
        // Data bytes are taken whole blocks at a time by process().
        return;
    }
}

void DiskDriveDialogue::blockReceived(DialogueActions& out) {
    m_blocksMoved = m_block + 1;
    out.push_back({DialogueAction::Kind::Progress, {}, {}, m_block});
    ++m_block;
    writeStatus(out);
    if (m_block == kBlockCount) {
        m_step = Step::Finished;
        out.push_back({DialogueAction::Kind::Done, {}, {}, 0});
        return;
    }
    startCommand();
    m_step = Step::SectorCommand;
}

} // namespace lorvan::link
