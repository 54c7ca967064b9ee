// Any bytes from the machine's side of the line, fed to the drive's dialogue
// for a load (551) or a save (552): the drive must answer only in its own
// forms, say nothing once the dialogue is over, change the disk only in the
// sectors a write command named (or blank it all with a format during a
// save), and never change the disk it serves a load. However the bytes are
// cut into pieces, the answers and the disk come out the same.
//
// The first input byte chooses the function (bit 0), the machine (bit 1),
// the disk served (bit 2: blank, or with tracks of both machines on it) and
// the track keyed in (the rest); the other bytes are what the machine sends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "link/disk_drive_dialogue.h"

using namespace lorvan;
using namespace lorvan::link;
using disk::Machine;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// A disk with a 940 memory on track 2 and 930 memories on tracks 1 and 3,
// each sector's data telling its number, so that a wrong sector served or
// written shows.
const disk::Disk& tracksDisk() {
    static const disk::Disk d = [] {
        disk::Disk out;
        for (int s = 0; s < disk::kSectorCount; ++s)
            for (int i = 0; i < disk::kDataSize; ++i)
                out.sector(s).data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(s * 7 + i);
        for (int s : {0, 1})
            out.sector(s).id[0] = 1;
        for (int s : {4, 5})
            out.sector(s).id[0] = 3;
        for (int s = 32; s < 64; ++s)
            out.sector(s).id[0] = 2;
        return out;
    }();
    return d;
}

bool isEightByteAnswer(const std::vector<std::uint8_t>& b) {
    const std::string a(b.begin(), b.end());
    if (a == "00000000" || a == "40000000" || a == "80000000") return true;
    // A search's find: "00ss0000", ss a sector in upper-case hex.
    if (a.compare(0, 2, "00") != 0 || a.compare(4, 4, "0000") != 0) return false;
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    if (!hex(a[2]) || !hex(a[3])) return false;
    return std::stoi(a.substr(2, 2), nullptr, 16) < disk::kSectorCount;
}

// The sector a command text names ("W 12", "B5,1"): its first number.
int sectorOf(const std::string& command) {
    int n = 0;
    for (std::size_t i = 1; i < command.size() && command[i] != ','; ++i)
        if (command[i] >= '0' && command[i] <= '9') n = n * 10 + (command[i] - '0');
    return n;
}

bool blank(const disk::Disk& d) {
    return d == disk::Disk();
}

struct Run {
    std::vector<std::uint8_t> written;
    disk::Disk disk;
    bool finished = false;
    bool failed = false;
};

std::unique_ptr<DiskDriveDialogue> make(bool save, Machine machine, const disk::Disk& served, int track) {
    return save ? DiskDriveDialogue::save(served, machine) : DiskDriveDialogue::load(served, machine, track);
}

// Checks one batch of actions; `over` is set once the dialogue has ended.
void checkActions(const DialogueActions& actions, bool& over, Run& run) {
    for (const DialogueAction& a : actions) {
        check(!over); // nothing at all after the end
        switch (a.kind) {
        case DialogueAction::Kind::Write:
            run.written.insert(run.written.end(), a.bytes.begin(), a.bytes.end());
            break;
        case DialogueAction::Kind::Done:
        case DialogueAction::Kind::Failed:
            over = true;
            break;
        default:
            break;
        }
    }
}

// Byte by byte, every answer and every change of the disk checked against
// the command that caused it.
Run byteByByte(bool save, Machine machine, const disk::Disk& served, int track, const std::uint8_t* data,
               std::size_t size) {
    Run run;
    auto d = make(save, machine, served, track);
    bool over = false;
    checkActions(d->start(), over, run);
    checkActions(d->pauseElapsed(), over, run);
    std::string command;  // the command text being read, without its carriage return
    std::string lastDone; // the last command the drive took on
    // The disk as it was after the last change a command explains.
    disk::Disk before = served;
    for (std::size_t i = 0; i < size; ++i) {
        using Step = DiskDriveDialogue::Step;
        const Step stepBefore = d->step();
        const DialogueActions actions = d->feed(data + i, 1);
        if (over) check(actions.empty());
        checkActions(actions, over, run);
        const Step step = d->step();
        if (stepBefore == Step::Command) {
            if (data[i] == 13) {
                if (!command.empty()) lastDone = command;
                command.clear();
            } else if (step == Step::Command) {
                command.push_back(static_cast<char>(data[i]));
            } else {
                command.clear();
            }
        }
        // What went out: answers of eight characters, or the ID or the data
        // of the sector the last read named.
        for (const DialogueAction& a : actions) {
            if (a.kind != DialogueAction::Kind::Write) continue;
            if (a.bytes.size() == 8) {
                check(isEightByteAnswer(a.bytes));
                // A refusal ends the dialogue.
                if (std::string(a.bytes.begin(), a.bytes.end()) == "80000000") check(d->failed());
            } else if (a.bytes.size() == disk::kIdSize) {
                check(lastDone[0] == 'A');
                check(
                    std::equal(a.bytes.begin(), a.bytes.end(), before.sector(sectorOf(lastDone)).id.begin()));
            } else {
                check(a.bytes.size() == static_cast<std::size_t>(disk::kDataSize) && lastDone[0] == 'R');
                check(std::equal(a.bytes.begin(), a.bytes.end(),
                                 before.sector(sectorOf(lastDone)).data.begin()));
            }
        }
        // What changed on the disk: looked at where a record ends or a
        // command is carried out (the disk changes nowhere else; the end
        // of the run compares once more).
        const bool recordEnded =
            (stepBefore == Step::IdRecord || stepBefore == Step::DataBlock || stepBefore == Step::SearchId) &&
            step != stepBefore;
        const bool commandEnded = stepBefore == Step::Command && data[i] == 13;
        if ((recordEnded || commandEnded) && d->disk() != before) {
            check(save); // a load never changes its disk
            const char letter = lastDone.empty() ? 0 : lastDone[0];
            if (letter == 'F' || letter == 'G') {
                check(blank(d->disk()));
            } else {
                check(letter == 'B' || letter == 'C' || letter == 'W' || letter == 'X');
                const int named = sectorOf(lastDone);
                check(disk::Disk::validSector(named));
                for (int s = 0; s < disk::kSectorCount; ++s) {
                    if (s == named) continue;
                    check(d->disk().sector(s) == before.sector(s));
                }
                // An ID write leaves the data, a data write the ID.
                if (letter == 'B' || letter == 'C')
                    check(d->disk().sector(named).data == before.sector(named).data);
                else
                    check(d->disk().sector(named).id == before.sector(named).id);
            }
            before = d->disk();
        }
    }
    check(d->disk() == before);
    if (!save) check(d->disk() == served);
    run.disk = d->disk();
    run.finished = d->finished();
    run.failed = d->failed();
    return run;
}

// In pieces whose lengths come from the input itself.
Run inPieces(bool save, Machine machine, const disk::Disk& served, int track, const std::uint8_t* data,
             std::size_t size, bool allAtOnce) {
    Run run;
    auto d = make(save, machine, served, track);
    bool over = false;
    checkActions(d->start(), over, run);
    // A save's bytes may arrive during its pause; they wait their turn.
    std::size_t at = 0;
    if (save && size > 0) {
        const std::size_t early = allAtOnce ? size : data[0] % (size + 1);
        checkActions(d->feed(data, early), over, run);
        at = early;
    }
    checkActions(d->pauseElapsed(), over, run);
    while (at < size) {
        const std::size_t piece = allAtOnce ? size - at : std::min<std::size_t>(size - at, 1 + data[at] % 97);
        const DialogueActions actions = d->feed(data + at, piece);
        if (over) check(actions.empty());
        checkActions(actions, over, run);
        at += piece;
    }
    if (!save) check(d->disk() == served);
    run.disk = d->disk();
    run.finished = d->finished();
    run.failed = d->failed();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool save = data[0] & 1;
    const Machine machine = data[0] & 2 ? Machine::Kh930 : Machine::Kh940;
    const disk::Disk& served = data[0] & 4 ? tracksDisk() : disk::Disk();
    const int track = 1 + (data[0] >> 3) % disk::trackMap(machine).trackCount;
    const std::uint8_t* bytes = data + 1;
    const std::size_t count = size - 1;

    const Run one = byteByByte(save, machine, served, track, bytes, count);
    check(!(one.finished && one.failed));
    for (bool allAtOnce : {false, true}) {
        const Run other = inPieces(save, machine, served, track, bytes, count, allAtOnce);
        check(other.written == one.written);
        check(other.disk == one.disk);
        check(other.finished == one.finished && other.failed == one.failed);
    }
    return 0;
}
