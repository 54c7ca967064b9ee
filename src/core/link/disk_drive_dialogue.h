#pragma once
// The floppy disk drive's side of the dialogue with the knitting machine.
//
// The machine believes it saves its pattern memory to disk (function 552) or
// loads it from disk (function 551); the program answers as the drive, over
// a whole disk of 80 sectors (disk/disk.h). The machine picks the track
// itself from the number the knitter keys in, and asks for its sectors by
// number.
//
// The drive starts in operation mode. There it skips every byte up to the
// preamble "ZZ" of a request:
//
//   5A 5A, request, length, `length` data bytes, checksum
//
// where the checksum is (request + length + the data) mod 256, inverted. The
// one request the machines send is 08, "go to FDC mode" (5A 5A 08 00 F7); it
// gets no answer. In FDC mode every command is a letter, an optional blank,
// up to two decimal numbers separated by a comma (the physical sector 0-79,
// then a logical sector that is not used here) and a carriage return. A bare
// carriage return is ignored; "ZZ" starts a request again. Answers are
// eight characters EERRLLLL (EE error, RR result, LLLL length), and the
// machines look at EE only:
//
//   A n   read ID      "00000000"; M: 1 byte; P: the 12-byte ID of sector n
//   R n   read data    "00000000"; M: 1 byte; P: the 1024 data bytes
//   S     search ID    "00000000"; M: 12 bytes; P: "00ss0000", ss the first
//                      sector 0-79 (two hex digits) that carries that ID,
//                      or "40000000" when none does; during a load that
//                      ends the dialogue (the machine gives up)
//   B n, C n           "00000000"; M: 12 bytes, the ID of sector n; P: again
//   W n, X n           "00000000"; M: 1024 bytes, the data of sector n; P: again
//   F c, G c  format   "00000000"; every ID and data byte becomes 0, and the
//                      drive goes back to operation mode
//
// The result field of a read or write stays "00": the machines do not read
// it, and this drive has always answered so. A command it does not know
// (any byte that is not one of the letters above, a NUL byte of line noise
// too), a sector outside the disk (a search's number included), a command
// that runs on without its carriage return, a write or a format during a
// load (551 never changes the disk it serves), or a request it does not
// know is answered "80000000" (when in FDC mode) and ends the dialogue as
// failed: the machine has lost its place, and waiting would hang the
// knitter's window. Nothing is answered after the dialogue has ended.
//
// A machine loads (551) by reading the IDs of the first sectors, perhaps
// searching for its track's ID, then reading the track's sectors; it saves
// (552) by reading IDs, searching, then writing the ID and the data of each
// sector of the track. The dialogue is complete once every sector of one
// track (the machine's track map) has been read, or written, whole.
//
// This class only follows the dialogue: it is fed the bytes as they arrive
// and answers with the bytes to write and what the knitter should be shown.
// It never waits; the one pause it asks for is timed by its driver. Every
// buffer it keeps has a fixed bound.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "disk/disk.h"

namespace lorvan::link {

// The answer to a command carried out (its result field left "00").
inline constexpr std::array<std::uint8_t, 8> kDriveStatus = {'0', '0', '0', '0', '0', '0', '0', '0'};
// The answer to a search that found no sector with the ID.
inline constexpr std::array<std::uint8_t, 8> kDriveNotFound = {'4', '0', '0', '0', '0', '0', '0', '0'};
// The answer to a command the drive does not carry out.
inline constexpr std::array<std::uint8_t, 8> kDriveRefused = {'8', '0', '0', '0', '0', '0', '0', '0'};
// The pause between the instruction to choose 552 and listening to the
// machine.
inline constexpr int kReceivePauseMs = 1000;
// How long the machine must stay quiet after a whole 930 track (two
// sectors) before the drive takes it that the machine is done: a 940 goes
// on with its next sector at once.
inline constexpr int kQuietAfterTrackMs = 700;
// What the machine may send during that pause and is kept for after it:
// far more than the line carries in a second, and more than a whole save.
inline constexpr std::size_t kHeldDuringPauseLimit = 128 * 1024;

struct DialogueAction {
    enum class Kind {
        Write,       // `bytes` to the machine
        Instruction, // `text` for the knitter (`Label1`)
        Pause,       // wait `value` milliseconds, then call pauseElapsed()
        Progress,    // sector `value` of the track (0 = its first) has been moved
        Done,        // the dialogue is complete; close the port
        Failed,      // the machine sent what the drive cannot follow (`text` says what)
    };
    Kind kind = Kind::Write;
    std::vector<std::uint8_t> bytes;
    std::string text;
    int value = 0;
    // Failed: what the knitter is told, where the drive knows what went
    // wrong on the machine (a track the disk does not hold); empty when the
    // machine's side simply could not be followed.
    std::string told;
};
using DialogueActions = std::vector<DialogueAction>;

// "The machine is a KH-940, but the memory is one of the KH-930" for a
// machine of the other family than the one served or expected.
std::string otherMachineText(disk::Machine machine, disk::Machine expected, bool load);

// "The machine asked for track `asked`; the disk holds track ..." for a load
// of a track `disk` does not hold, in the knitter's language.
std::string trackNotOnDiskText(const disk::Disk& disk, disk::Machine machine, int asked);

class DiskDriveDialogue {
  public:
    enum class Function { Load551, Save552 };

    // The machine loads a memory from `disk` (function 551); the knitter is
    // told to key in `track`. A copy of the disk is taken now, so that the
    // bytes sent do not change while the transfer runs.
    static std::unique_ptr<DiskDriveDialogue> load(const disk::Disk& disk, disk::Machine machine, int track);
    // The machine saves its memory (function 552) onto a copy of `disk`,
    // into the track the machine chooses; the knitter is told to key in
    // `track`.
    static std::unique_ptr<DiskDriveDialogue> save(const disk::Disk& disk, disk::Machine machine,
                                                   int track = 1);

    Function function() const { return m_function; }
    disk::Machine machine() const { return m_machine; }

    // The first instruction (and, for 552, the pause).
    DialogueActions start();
    // Bytes that arrived from the machine, in order.
    DialogueActions feed(const std::uint8_t* data, std::size_t count);
    // The pause asked for is over (the one before a save listens, or the
    // quiet after a whole 930 track).
    DialogueActions pauseElapsed();

    bool finished() const { return m_step == Step::Finished; }
    bool failed() const { return m_step == Step::Failed; }
    // Sectors moved so far, each counted once.
    int blocksMoved() const { return static_cast<int>(m_moved.count()); }
    // The track the machine read or wrote whole; 0 until then.
    int completedTrack() const { return m_completedTrack; }
    // The disk as the drive holds it: for 552, with what the machine wrote.
    const disk::Disk& disk() const { return m_disk; }

    // Where the dialogue stands, for diagnostics and tests.
    enum class Step {
        NotStarted,
        Pausing,
        Request,   // operation mode: a request, from its preamble to its checksum
        Command,   // FDC mode: a command up to its carriage return
        GoAhead,   // the machine's byte before the drive sends an ID or data
        SearchId,  // the 12 bytes searched for
        IdRecord,  // the 12 bytes of an ID written
        DataBlock, // the 1024 bytes of data written
        Finished,
        Failed,
    };
    Step step() const { return m_step; }

  private:
    DiskDriveDialogue(Function f, const disk::Disk& disk, disk::Machine machine, int track);
    void process(const std::uint8_t* data, std::size_t count, DialogueActions& out);
    void take(std::uint8_t byte, DialogueActions& out);
    void requestByte(std::uint8_t byte, DialogueActions& out);
    void commandByte(std::uint8_t byte, DialogueActions& out);
    void carryOut(DialogueActions& out);
    void recordComplete(DialogueActions& out);
    void sectorMoved(int sector, DialogueActions& out);
    void toOperationMode();
    void fail(const std::string& why, bool answer, DialogueActions& out);
    void write(const std::uint8_t* bytes, std::size_t count, DialogueActions& out);
    void writeStatus(DialogueActions& out) { write(kDriveStatus.data(), kDriveStatus.size(), out); }
    void instruction(const std::string& text, DialogueActions& out);

    Function m_function;
    disk::Machine m_machine;
    int m_track; // the one the knitter is told to key in
    disk::Disk m_disk;
    Step m_step = Step::NotStarted;
    std::vector<std::uint8_t> m_held; // arrived during the pause, up to kHeldDuringPauseLimit
    std::string m_instruction;

    // Operation mode: how far the request has come.
    enum class RequestPart { Preamble1, Preamble2, Code, Length, Data, Checksum };
    RequestPart m_requestPart = RequestPart::Preamble1;
    std::uint8_t m_requestCode = 0;
    int m_requestLeft = 0;
    unsigned m_requestSum = 0;

    // FDC mode: the command being read (without its carriage return). A
    // command is a few characters; one that grows past this is none.
    static constexpr std::size_t kLongestCommand = 16;
    std::string m_command;
    char m_letter = 0; // the command being carried out
    int m_sector = 0;  // its sector

    // The record (ID or data) being received, and how much of it is there.
    std::array<std::uint8_t, disk::kDataSize> m_record{};
    std::size_t m_recordLength = 0;
    std::size_t m_recordHave = 0;

    std::bitset<disk::kSectorCount> m_moved; // read (551) or written (552), whole
    int m_completedTrack = 0;
    // The machine tells its family by what it moves: 32 sectors of a track
    // make a 940, two sectors and then quiet a 930.
    bool m_quietCheck = false;  // a whole 930 track moved; waiting to see whether the machine goes on
    bool m_heardSince = false;  // the machine sent something since
    int m_quietTrack = 0;       // that 930 track
    bool m_complete = false;    // the dialogue is complete (see sectorMoved)
    std::string m_otherMachine; // the machine is of the other family: what the knitter is told
    void machineQuiet(DialogueActions& out);
};

} // namespace lorvan::link
