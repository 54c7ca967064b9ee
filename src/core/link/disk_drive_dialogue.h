#pragma once
// The floppy disk drive's side of the dialogue with the knitting machine.
//
// The machine believes it saves its pattern memory to disk (function 552) or
// loads it from disk (function 551); the program answers as the drive. The
// drive's memory is 32 sectors of 1024 bytes, exchanged in order, sector 0
// first. On the wire (M machine, P program, cmd a text ended by a carriage
// return):
//
//   phase           saving, 552                          loading, 551
//   wake-up         M: "Z" + 9 bytes, in both; bytes before the "Z" are dropped
//   handshake       P: status, M: 1 byte, P: identity, M: cmd
//                   again until cmd = "S" CR             ... until "R00" CR
//   after it        P: status, M: 12 bytes               -
//   per sector      P: status, M: cmd, P: status,        P: status, M: cmd,
//                   M: 12 bytes, P: status, M: cmd,      P: 1024 bytes, M: cmd
//                   P: status, M: 1024 bytes             (no cmd after the last)
//   end             P: status                            -
//
// status is "00000000", identity 0x01 and eleven 0x00. What the machine's
// commands and 12-byte records hold is not looked at: the n-th sector is
// block n - 1 of the image either way.
//
// This class only follows the dialogue: it is fed the bytes as they arrive
// and answers with the bytes to write and what the knitter should be shown.
// It never waits; the one pause it asks for is timed by its driver.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sendfile/mem_image.h"

namespace lorvan::link {

using ImageBytes = std::array<std::uint8_t, sendfile::kMemImageSize>;

// The two fixed answers of the drive.
inline constexpr std::array<std::uint8_t, 8> kDriveStatus = {'0', '0', '0', '0', '0', '0', '0', '0'};
inline constexpr std::array<std::uint8_t, 12> kDriveIdentity = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The pause between the instruction to choose 552 and listening to the
// machine.
inline constexpr int kReceivePauseMs = 1000;

struct DialogueAction {
    enum class Kind {
        Write,       // `bytes` to the machine
        Instruction, // `text` for the knitter (`Label1`)
        Pause,       // wait `value` milliseconds, then call pauseElapsed()
        Progress,    // block `value` has been moved
        Done,        // the dialogue is complete; close the port
    };
    Kind kind = Kind::Write;
    std::vector<std::uint8_t> bytes;
    std::string text;
    int value = 0;
};
using DialogueActions = std::vector<DialogueAction>;

class DiskDriveDialogue {
  public:
    enum class Function { Load551, Save552 };

    // The machine loads `image` (function 551); a copy is taken now, so that
    // the bytes sent do not change while the transfer runs.
    static std::unique_ptr<DiskDriveDialogue> load(const ImageBytes& image);
    // The machine saves its memory (function 552) into a buffer of its own.
    static std::unique_ptr<DiskDriveDialogue> save();

    Function function() const { return m_function; }

    // The first instruction (and, for 552, the pause).
    DialogueActions start();
    // Bytes that arrived from the machine, in order.
    DialogueActions feed(const std::uint8_t* data, std::size_t count);
    DialogueActions pauseElapsed();

    bool finished() const { return m_step == Step::Finished; }
    // Blocks moved completely so far (0..32).
    int blocksMoved() const { return m_blocksMoved; }
    // The image sent (551) or the one being received (552); a received image
    // is complete only when finished().
    const ImageBytes& image() const { return *m_image; }

    // Where the dialogue stands, for diagnostics and tests.
    enum class Step {
        NotStarted,
        Pausing,
        WakeUp,
        HandshakeByte,
        HandshakeCommand,
        HandshakeRecord, // 552: the 12 bytes after the handshake
        SectorCommand,   // 552: first command of a sector; 551: the command before it
        SectorRecord,    // 552: 12 bytes
        DataCommand,     // 552: second command of a sector
        SectorData,      // 552: the 1024 data bytes
        NextCommand,     // 551: the command after a sector
        Finished,
    };
    Step step() const { return m_step; }

  private:
    explicit DiskDriveDialogue(Function f);
    void process(const std::uint8_t* data, std::size_t count, DialogueActions& out);
    void take(std::uint8_t byte, DialogueActions& out);
    void blockReceived(DialogueActions& out);
    void writeStatus(DialogueActions& out);
    void writeIdentity(DialogueActions& out);
    void instruction(const char* text, DialogueActions& out);
    // `ReadCommand`: collects one byte of a command; true once the carriage
    // return has arrived.
    bool ReadCommand(std::uint8_t byte);
    bool commandIs(const char* text) const;
    void startCommand();

    Function m_function;
    Step m_step = Step::NotStarted;
    std::unique_ptr<ImageBytes> m_image;
    std::vector<std::uint8_t> m_held; // arrived during the pause
    int m_count = 0;                  // bytes of the current record or block
    int m_block = 0;
    int m_blocksMoved = 0;
    std::string m_instruction;
    // The command being read. Only its first bytes are kept: it is compared
    // with short texts alone, and a machine that sends garbage without a
    // carriage return must not make it grow without end.
    static constexpr std::size_t kKeptCommandBytes = 16;
    std::string m_command;
    std::size_t m_commandLength = 0;
};

} // namespace lorvan::link
