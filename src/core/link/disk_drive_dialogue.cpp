#include "link/disk_drive_dialogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/translate.h"
#include "link/texts.h"

namespace lorvan::link {
namespace {
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kPreamble = 'Z';
constexpr std::uint8_t kRequestFdcMode = 0x08;
// The letters of the commands the drive carries out.
constexpr std::string_view kCommandLetters = "ARSBCWXFG";

std::string hexOf(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// The numbers of a command after its letter: an optional blank, then up to
// two decimal numbers separated by a comma. Missing numbers are 0. False
// when the rest is anything else.
bool parseNumbers(const std::string& rest, int numbers[2]) {
    numbers[0] = numbers[1] = 0;
    std::size_t i = 0;
    if (i < rest.size() && rest[i] == ' ') ++i;
    for (int k = 0; k < 2 && i < rest.size(); ++k) {
        if (k == 1) {
            if (rest[i] != ',') return false;
            ++i;
        }
        const std::size_t from = i;
        int value = 0;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && i - from < 3)
            value = value * 10 + (rest[i++] - '0');
        if (i == from) return false;
        numbers[k] = value;
    }
    return i == rest.size();
}

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// The instruction naming the keys for `machine` and the track.
std::string keysFor(const char* text, disk::Machine machine, int track) {
    std::string s = tr(text);
    replaceAll(s, "%1", std::to_string(track));
    replaceAll(s, "%2", disk::machineName(machine));
    return s;
}

} // namespace

std::string trackNotOnDiskText(const disk::Disk& disk, disk::Machine machine, int asked) {
    std::string held;
    int count = 0;
    for (int t = 1; t <= disk::trackMap(machine).trackCount; ++t) {
        if (!disk::trackPresent(disk, machine, t)) continue;
        held += (count++ ? ", " : "") + std::to_string(t);
    }
    std::string s = tr(count == 0   ? texts::kTrackAskedNoneOnDisk
                       : count == 1 ? texts::kTrackAskedOneOnDisk
                                    : texts::kTrackAskedSomeOnDisk);
    replaceAll(s, "%1", std::to_string(asked));
    replaceAll(s, "%2", count == 0 ? std::string(disk::machineName(machine)) : held);
    return s;
}

std::string otherMachineText(disk::Machine machine, disk::Machine expected, bool load) {
    std::string s = tr(load ? texts::kOtherMachineLoad : texts::kOtherMachineSave);
    replaceAll(s, "%1", disk::machineName(machine));
    replaceAll(s, "%2", disk::machineName(expected));
    return s;
}

DiskDriveDialogue::DiskDriveDialogue(Function f, const disk::Disk& disk, disk::Machine machine, int track)
    : m_function(f), m_machine(machine), m_track(track), m_disk(disk) {}

std::unique_ptr<DiskDriveDialogue> DiskDriveDialogue::load(const disk::Disk& disk, disk::Machine machine,
                                                           int track) {
    return std::unique_ptr<DiskDriveDialogue>(new DiskDriveDialogue(Function::Load551, disk, machine, track));
}

std::unique_ptr<DiskDriveDialogue> DiskDriveDialogue::save(const disk::Disk& disk, disk::Machine machine,
                                                           int track) {
    return std::unique_ptr<DiskDriveDialogue>(new DiskDriveDialogue(Function::Save552, disk, machine, track));
}

DialogueActions DiskDriveDialogue::start() {
    DialogueActions out;
    if (m_step != Step::NotStarted) return out;
    toOperationMode();
    if (m_function == Function::Save552) {
        // The knitter needs a moment to read the instruction before the
        // machine is listened to; what arrives meanwhile waits its turn.
        instruction(keysFor(texts::kChooseFunction552OnTrack, m_machine, m_track), out);
        m_step = Step::Pausing;
        out.push_back({DialogueAction::Kind::Pause, {}, {}, kReceivePauseMs, {}});
    } else {
        instruction(keysFor(texts::kChooseFunction551OnTrack, m_machine, m_track), out);
    }
    return out;
}

DialogueActions DiskDriveDialogue::pauseElapsed() {
    DialogueActions out;
    if (m_quietCheck) {
        m_quietCheck = false;
        if (!m_heardSince && m_step == Step::Command) machineQuiet(out);
        return out;
    }
    if (m_step != Step::Pausing) return out;
    m_step = Step::Request;
    std::vector<std::uint8_t> held;
    held.swap(m_held);
    process(held.data(), held.size(), out);
    return out;
}

DialogueActions DiskDriveDialogue::feed(const std::uint8_t* data, std::size_t count) {
    DialogueActions out;
    if (m_step == Step::Pausing) {
        if (m_held.size() + count > kHeldDuringPauseLimit) {
            fail("more than " + std::to_string(kHeldDuringPauseLimit) + " bytes during the pause", false,
                 out);
            m_held.clear();
            m_held.shrink_to_fit();
            return out;
        }
        m_held.insert(m_held.end(), data, data + count);
        return out;
    }
    process(data, count, out);
    return out;
}

void DiskDriveDialogue::process(const std::uint8_t* data, std::size_t count, DialogueActions& out) {
    for (std::size_t i = 0; i < count && m_step != Step::Finished && m_step != Step::Failed; ++i) {
        // Any byte after a whole 930 track: the machine goes on.
        if (m_quietCheck) m_heardSince = true;
        // A record that has arrived at once is taken in one step.
        if (m_step == Step::DataBlock || m_step == Step::IdRecord || m_step == Step::SearchId) {
            const std::size_t n = std::min(m_recordLength - m_recordHave, count - i);
            std::memcpy(m_record.data() + m_recordHave, data + i, n);
            m_recordHave += n;
            i += n - 1;
            if (m_recordHave == m_recordLength) recordComplete(out);
            continue;
        }
        take(data[i], out);
    }
}

void DiskDriveDialogue::write(const std::uint8_t* bytes, std::size_t count, DialogueActions& out) {
    out.push_back({DialogueAction::Kind::Write, {bytes, bytes + count}, {}, 0, {}});
}

void DiskDriveDialogue::instruction(const std::string& text, DialogueActions& out) {
    // The label only changes when the text does; the same instruction given
    // again (every sector says "Overdracht loopt") shows nothing new.
    if (m_instruction == text) return;
    m_instruction = text;
    out.push_back({DialogueAction::Kind::Instruction, {}, text, 0, {}});
}

void DiskDriveDialogue::fail(const std::string& why, bool answer, DialogueActions& out) {
    if (answer) write(kDriveRefused.data(), kDriveRefused.size(), out);
    m_step = Step::Failed;
    out.push_back({DialogueAction::Kind::Failed, {}, why, 0, {}});
}

void DiskDriveDialogue::toOperationMode() {
    m_step = Step::Request;
    m_requestPart = RequestPart::Preamble1;
}

void DiskDriveDialogue::take(std::uint8_t byte, DialogueActions& out) {
    switch (m_step) {
    case Step::Request:
        requestByte(byte, out);
        return;
    case Step::Command:
        commandByte(byte, out);
        return;
    case Step::GoAhead: {
        // The machine is ready: the ID or the data of the sector follows.
        const disk::Sector& s = m_disk.sector(m_sector);
        if (m_letter == 'A') {
            write(s.id.data(), s.id.size(), out);
        } else {
            write(s.data.data(), s.data.size(), out);
            if (m_function == Function::Load551) {
                sectorMoved(m_sector, out);
                if (!m_otherMachine.empty()) {
                    fail("a machine of the other family", false, out);
                    out.back().told = m_otherMachine;
                    return;
                }
                if (m_complete) {
                    // After the last sector of its track the machine says
                    // nothing more.
                    m_step = Step::Finished;
                    out.push_back({DialogueAction::Kind::Done, {}, {}, 0, {}});
                    return;
                }
            }
        }
        m_command.clear();
        m_step = Step::Command;
        return;
    }
    default:
        return;
    }
}

void DiskDriveDialogue::requestByte(std::uint8_t byte, DialogueActions& out) {
    switch (m_requestPart) {
    case RequestPart::Preamble1:
        // Anything before the preamble is line noise (a cable plugged in,
        // the machine switched on) and is passed over.
        if (byte == kPreamble) m_requestPart = RequestPart::Preamble2;
        return;
    case RequestPart::Preamble2:
        m_requestPart = byte == kPreamble ? RequestPart::Code : RequestPart::Preamble1;
        return;
    case RequestPart::Code:
        if (byte == kPreamble) return; // a longer run of Z's ends the same preamble
        m_requestCode = byte;
        m_requestSum = byte;
        m_requestPart = RequestPart::Length;
        return;
    case RequestPart::Length:
        m_requestSum += byte;
        m_requestLeft = byte;
        m_requestPart = m_requestLeft > 0 ? RequestPart::Data : RequestPart::Checksum;
        return;
    case RequestPart::Data:
        m_requestSum += byte;
        if (--m_requestLeft == 0) m_requestPart = RequestPart::Checksum;
        return;
    case RequestPart::Checksum: {
        const auto want = static_cast<std::uint8_t>((m_requestSum & 0xFF) ^ 0xFF);
        char what[64];
        if (byte != want) {
            std::snprintf(what, sizeof what, "request %02X with checksum %02X instead of %02X", m_requestCode,
                          byte, want);
            fail(what, false, out);
            return;
        }
        if (m_requestCode != kRequestFdcMode) {
            std::snprintf(what, sizeof what, "unknown request %02X", m_requestCode);
            fail(what, false, out);
            return;
        }
        // No answer: the drive now takes commands.
        m_command.clear();
        m_step = Step::Command;
        return;
    }
    }
}

void DiskDriveDialogue::commandByte(std::uint8_t byte, DialogueActions& out) {
    if (byte == kCarriageReturn) {
        if (!m_command.empty()) carryOut(out); // a bare carriage return is passed over
        m_command.clear();
        return;
    }
    m_command.push_back(static_cast<char>(byte));
    if (m_command == "ZZ") {
        // A request again: back to operation mode, the preamble read.
        m_command.clear();
        m_step = Step::Request;
        m_requestPart = RequestPart::Code;
        return;
    }
    if (m_command.size() > kLongestCommand)
        fail("a command without end: " + hexOf(m_command) + " ...", true, out);
}

void DiskDriveDialogue::carryOut(DialogueActions& out) {
    const char letter = m_command[0];
    int numbers[2];
    // The letter is looked up among the letters alone: a NUL byte (line
    // noise) is no command, however a C string search would see it.
    const bool known = std::string_view(kCommandLetters).find(letter) != std::string_view::npos &&
                       parseNumbers(m_command.substr(1), numbers);
    if (!known) {
        fail("unknown command: " + hexOf(m_command), true, out);
        return;
    }
    m_letter = letter;
    m_sector = numbers[0];
    const bool format = letter == 'F' || letter == 'G';
    // A format's number is a size code; every other number is a sector,
    // that of a search included.
    if (!format && !disk::Disk::validSector(m_sector)) {
        fail("sector " + std::to_string(m_sector) + " outside the disk: " + hexOf(m_command), true, out);
        return;
    }
    // A load never changes the disk it serves: the machine has no reason to
    // write or format while it loads, and one that does has lost its place.
    const bool changesDisk = format || letter == 'B' || letter == 'C' || letter == 'W' || letter == 'X';
    if (changesDisk && m_function == Function::Load551) {
        fail("a command that changes the disk during a load: " + hexOf(m_command), true, out);
        return;
    }
    if (letter == 'R' && m_function == Function::Load551) instruction(tr(texts::kTransferRunning), out);
    writeStatus(out);
    m_recordHave = 0;
    switch (letter) {
    case 'A':
    case 'R':
        m_step = Step::GoAhead;
        return;
    case 'S':
        m_recordLength = disk::kIdSize;
        m_step = Step::SearchId;
        return;
    case 'B':
    case 'C':
        m_recordLength = disk::kIdSize;
        m_step = Step::IdRecord;
        return;
    case 'W':
    case 'X':
        m_recordLength = disk::kDataSize;
        m_step = Step::DataBlock;
        return;
    case 'F':
    case 'G':
        m_disk = disk::Disk();
        m_moved.reset();
        toOperationMode();
        return;
    default: // not reached: every letter known is a case above
        fail("unknown command: " + hexOf(m_command), false, out);
        return;
    }
}

void DiskDriveDialogue::recordComplete(DialogueActions& out) {
    const Step step = m_step;
    m_command.clear();
    m_step = Step::Command;
    if (step == Step::SearchId) {
        // Every sector is looked at, in order; the first that carries the ID
        // is the answer.
        if (m_function == Function::Save552) instruction(tr(texts::kPressStep), out);
        for (int s = 0; s < disk::kSectorCount; ++s) {
            if (std::equal(m_disk.sector(s).id.begin(), m_disk.sector(s).id.end(), m_record.begin())) {
                char found[9];
                std::snprintf(found, sizeof found, "00%02X0000", s);
                write(reinterpret_cast<const std::uint8_t*>(found), 8, out);
                return;
            }
        }
        // From track 10 on, a track's number is written in binary on some
        // disks and in binary-coded decimal on others. The drive knows where
        // each track's sectors lie, so it answers a search for either form
        // with the track's first sector.
        disk::SectorId searched;
        std::copy_n(m_record.begin(), disk::kIdSize, searched.begin());
        for (int t = 10; t <= disk::trackMap(m_machine).trackCount; ++t) {
            if (!disk::isTrackId(searched, t) || !disk::trackPresent(m_disk, m_machine, t)) continue;
            char found[9];
            std::snprintf(found, sizeof found, "00%02X0000", disk::firstSectorOfTrack(m_machine, t));
            write(reinterpret_cast<const std::uint8_t*>(found), 8, out);
            return;
        }
        write(kDriveNotFound.data(), kDriveNotFound.size(), out);
        if (m_function == Function::Load551) {
            // A load of a track the disk does not hold: the machine gives up
            // with a blinking error and waits for the knitter, who is told
            // which track it asked for and which the disk holds.
            std::string told;
            disk::SectorId id;
            std::copy_n(m_record.begin(), disk::kIdSize, id.begin());
            // Any track number, also one this machine does not have.
            for (int t = 1; t <= disk::trackMap(disk::Machine::Kh930).trackCount && told.empty(); ++t)
                if (disk::isTrackId(id, t)) told = trackNotOnDiskText(m_disk, m_machine, t);
            m_step = Step::Failed;
            out.push_back(
                {DialogueAction::Kind::Failed,
                 {},
                 "a search for a sector the disk does not hold: " + hexOf(std::string(id.begin(), id.end())),
                 0,
                 told});
        }
        return;
    }
    disk::Sector& sector = m_disk.sector(m_sector);
    if (step == Step::IdRecord) {
        instruction(tr(texts::kTransferRunning), out);
        std::copy_n(m_record.begin(), disk::kIdSize, sector.id.begin());
        writeStatus(out);
        return;
    }
    std::copy_n(m_record.begin(), disk::kDataSize, sector.data.begin());
    if (m_function == Function::Save552) sectorMoved(m_sector, out);
    writeStatus(out);
    if (!m_otherMachine.empty()) {
        fail("a machine of the other family", false, out);
        out.back().told = m_otherMachine;
        return;
    }
    if (m_complete) {
        m_step = Step::Finished;
        out.push_back({DialogueAction::Kind::Done, {}, {}, 0, {}});
    }
}

void DiskDriveDialogue::sectorMoved(int sector, DialogueActions& out) {
    m_moved.set(static_cast<std::size_t>(sector));
    const disk::TrackMap map = disk::trackMap(m_machine);
    const int track = sector / map.sectorsPerTrack + 1;
    if (disk::validTrack(m_machine, track)) {
        const int first = disk::firstSectorOfTrack(m_machine, track);
        out.push_back({DialogueAction::Kind::Progress, {}, {}, sector - first, {}});
    }
    // Which machine's whole track the sectors moved make. 32 sectors of a
    // track are a 940's memory, whatever was expected.
    const auto whole = [this](disk::Machine m) {
        const disk::TrackMap tm = disk::trackMap(m);
        for (int t = 1; t <= tm.trackCount; ++t) {
            const int first = disk::firstSectorOfTrack(m, t);
            bool all = true;
            for (int s = first; s < first + tm.sectorsPerTrack && all; ++s)
                all = m_moved.test(static_cast<std::size_t>(s));
            if (all) return t;
        }
        return 0;
    };
    if (const int t = whole(disk::Machine::Kh940)) {
        if (m_machine == disk::Machine::Kh940) {
            m_completedTrack = t;
            m_complete = true;
        } else {
            m_otherMachine =
                otherMachineText(disk::Machine::Kh940, m_machine, m_function == Function::Load551);
        }
        return;
    }
    // Two sectors of a 930 track: a 930 is done, a 940 goes on at once.
    // Whether the machine goes quiet decides.
    const int t930 = whole(disk::Machine::Kh930);
    if (t930 > 0 && (m_machine == disk::Machine::Kh930 || m_moved.count() == 2)) {
        m_quietCheck = true;
        m_heardSince = false;
        m_quietTrack = t930;
        out.push_back({DialogueAction::Kind::Pause, {}, {}, kQuietAfterTrackMs, {}});
    }
}

void DiskDriveDialogue::machineQuiet(DialogueActions& out) {
    if (m_machine == disk::Machine::Kh930) {
        m_completedTrack = m_quietTrack;
        m_step = Step::Finished;
        out.push_back({DialogueAction::Kind::Done, {}, {}, 0, {}});
        return;
    }
    // A 940 was expected, and the machine stopped after a 930's two sectors.
    fail("a machine of the other family", false, out);
    out.back().told = otherMachineText(disk::Machine::Kh930, m_machine, m_function == Function::Load551);
}

} // namespace lorvan::link
