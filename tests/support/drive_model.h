#pragma once
// A floppy drive of the knitting machines as the computer meets it: fed the
// bytes the computer sends, it answers as a real drive does (sector sizes in
// the answers, "3CFF0400" for a search that finds nothing, condition bits,
// errors by code) and can be slow, write-protected, empty, unformatted, fail
// a chosen sector or fall silent. It only computes its answers and how long
// after the command they are due; a test on a virtual clock or the
// pseudo-terminal simulator delivers them.
//
// It also keeps what the computer did wrong: a byte sent sooner than 9 ms
// after the switch to FDC mode, an operation-mode packet or a lone carriage
// return sent in FDC mode (a real drive takes them as a bad command), a
// format without its size code.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "disk/disk.h"

namespace lorvan::test {

struct DriveScript {
    disk::Disk disk;
    bool noDisk = false;
    bool writeProtected = false;
    bool changed = false;
    // Not formatted at all ("A0") or formatted with 256-byte sectors (the
    // answers carry LLLL 0100).
    bool unformatted = false;
    bool smallSectors = false;
    // Answers LLLL 0000, as some drives do.
    bool sizeZero = false;
    // Sector -> how many reads of it fail with a read error ("A1") before
    // one works; a negative count fails every time. Counts reads of the ID
    // and of the data alike.
    std::map<int, int> readErrors;
    // Sector -> the byte that the drive stores in place of the first data
    // byte written (a write that does not hold).
    std::map<int, std::uint8_t> badWrites;
    int searchDelayMs = 0;
    int formatDelayMs = 0;
    int answerDelayMs = 0; // every answer
    // After this many commands (counted from 1) the drive says nothing more.
    int silentAfterCommands = -1;
    // Whether a byte within 9 ms of the switch to FDC mode counts as a
    // fault: on a virtual clock it does; in real time the moments bytes are
    // read say too little about when they were sent.
    bool checkSwitchPause = true;
};

class DriveModel {
  public:
    struct Reply {
        int delayMs = 0; // after the byte that asked for it
        std::vector<std::uint8_t> bytes;
    };

    explicit DriveModel(DriveScript script) : m_s(std::move(script)) {}

    // Bytes from the computer at `nowMs`; the answers they ask for.
    std::vector<Reply> feed(const std::uint8_t* data, std::size_t count, long nowMs);

    const disk::Disk& disk() const { return m_s.disk; }
    bool fdcMode() const { return m_mode == Mode::Fdc; }
    // Every command carried out, as sent ("A5", "R5,1", "M1", ...; "ZZ" for
    // the switch to FDC mode).
    const std::vector<std::string>& commands() const { return m_commands; }
    const std::vector<std::string>& problems() const { return m_problems; }
    int formats() const { return m_formats; }
    bool silent() const { return m_silent; }

  private:
    enum class Mode { Operation, Fdc };
    enum class Expect { Command, GoAhead, Search, Id, Data };
    void byte(std::uint8_t b, long nowMs, std::vector<Reply>& out);
    void command(std::vector<Reply>& out);
    std::vector<std::uint8_t> status(int code, int result) const;
    void answer(std::vector<Reply>& out, int code, int result, int delay = 0);
    bool readFails(int sector);

    DriveScript m_s;
    Mode m_mode = Mode::Operation;
    Expect m_expect = Expect::Command;
    std::vector<std::uint8_t> m_buffer;
    std::string m_line;
    char m_letter = 0;
    int m_sector = 0;
    int m_commandCount = 0;
    bool m_silent = false;
    long m_switchedAt = -1;
    std::vector<std::string> m_commands;
    std::vector<std::string> m_problems;
    int m_formats = 0;
};

} // namespace lorvan::test
