#pragma once
// The computer's side of a real floppy drive of the knitting machines: the
// program sends the commands a machine would send, and so reads or writes a
// whole disk of 80 sectors.
//
// The line runs at 9600 baud, 8N1. The drive is in one of two modes:
//
//   operation mode   "M1" CR from FDC mode leads here (no answer); the drive
//                    skips every byte until the request 5A 5A 08 00 F7,
//                    which switches it to FDC mode (again no answer; the
//                    drive needs 9 ms before the next byte)
//   FDC mode         a letter, numbers in ASCII decimal, CR; the first
//                    answer is always eight upper-case hex characters
//                    EERRLLLL: EE the error code (00 fine), RR the result
//                    (the sector, or the condition bits), LLLL the sector
//                    size (0400 on a knitting disk; 0000 from some drives)
//
//   A n       read ID      answer; CR from us; the 12-byte ID of sector n
//   R n,1     read data    answer; CR from us; the 1024 data bytes
//   B n       write ID     answer; the 12 bytes from us; answer again
//   W n,1     write data   answer; the 1024 bytes from us; answer again
//                          (B and W verify what they wrote)
//   F5        format       the whole disk with 1024-byte sectors; one answer
//                          after the format, up to 105 s later
//   D         condition    answer 00bb0000: bb bit 80 no disk, 40 disk
//                          changed, 20 write-protected (a drive without a
//                          disk may set all three)
//
// A job brings the drive into a known state first (M1, drain, then the
// switch to FDC mode), reads its condition, and always ends with M1, so
// that the drive is ready for the machine again, after a failure or a stop
// too. A drive that stops answering ends the job once the drive's longest
// documented silence has passed (20 s for a command, 105 s for a format).
//
// The client never waits itself. Each call returns the bytes to send and how
// long to wait for the drive before timeElapsed() is due; bytes that arrive
// go to feed(), and any call made restarts that wait.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "disk/disk.h"

namespace lorvan::link {

// Pauses and time limits, in milliseconds.
struct DriveTimings {
    int drainMs = 200;     // after M1: whatever the drive still sends is dropped
    int switchMs = 20;     // after the switch to FDC mode (the drive needs 9 ms)
    int answerMs = 20000;  // silence allowed while an answer is due (a search may take 20 s)
    int formatMs = 105000; // a format with verify
    int baud = 9600;       // for the time left
};

// Retries of a sector the drive could not read or write before it counts as
// failed.
inline constexpr int kDriveAttempts = 3;

// The drive's error codes, as far as they are known.
namespace drive_code {
inline constexpr int kIdNotFound = 0x3C;
inline constexpr int kNotFormatted = 0xA0;
inline constexpr int kReadError = 0xA1;
inline constexpr int kWriteProtected = 0xB0;
inline constexpr int kNoDisk = 0xD1;
} // namespace drive_code

// The drive's error code in the knitter's words ("De diskdrive meldt
// foutcode 7F." for a code not known).
std::string driveErrorText(int code);

// The condition the drive reported.
struct DriveCondition {
    std::uint8_t bits = 0;
    bool noDisk() const { return (bits & 0x80) != 0; }
    bool changed() const { return !noDisk() && (bits & 0x40) != 0; }
    bool writeProtected() const { return !noDisk() && (bits & 0x20) != 0; }
};

struct DriveProgress {
    enum class Phase { Survey, Read, Format, Write, Check };
    Phase phase = Phase::Read;
    int done = 0;  // sectors finished in this phase
    int total = 0; // sectors of this phase
    int secondsLeft = 0;
};
// The progress as a line for the knitter ("Sector 12 van 80 gelezen, nog
// ongeveer 1:20").
std::string progressText(const DriveProgress& p);

// What one call asks of its driver.
struct DriveStep {
    std::vector<std::uint8_t> write; // send these bytes
    int waitMs = -1;                 // then call timeElapsed() after this long; -1: the job is over
    std::vector<DriveProgress> progress;
};

class DriveClient {
  public:
    enum class Job { Status, Survey, Read, Write };
    enum class End { Running, Done, Failed, Stopped };

    // The drive's condition only.
    static DriveClient status(DriveTimings t = {});
    // What is on the disk now: every ID, and the data of the sectors that
    // carry one (enough to list the tracks and count their patterns).
    static DriveClient survey(DriveTimings t = {});
    // The whole disk: ID and data of every sector.
    static DriveClient readDisk(DriveTimings t = {});
    // Writes `disk` onto the disk in the drive and reads every sector back.
    // With `format` the disk is formatted first and only the sectors that
    // are not blank are written; without, every sector is written, so that
    // nothing of the old disk stays where `disk` has a blank sector.
    static DriveClient writeDisk(const disk::Disk& disk, bool format, DriveTimings t = {});

    DriveStep start();
    DriveStep feed(const std::uint8_t* data, std::size_t count);
    DriveStep timeElapsed();
    // The knitter stops: the command in hand is finished (the drive cannot be
    // interrupted in the middle of one), then M1 is sent.
    DriveStep stop();

    Job job() const { return m_job; }
    End end() const { return m_end; }
    // Why the job failed, in the knitter's words.
    const std::string& failure() const { return m_failure; }
    // The drive's error code that ended the job, if any.
    std::optional<int> failureCode() const { return m_failureCode; }
    std::optional<DriveCondition> condition() const { return m_condition; }
    // Read, survey: the disk as read (unread sectors blank). Write: the disk
    // as read back.
    const disk::Disk& disk() const { return m_read; }
    // Sectors the drive could not read after every attempt.
    const std::vector<int>& unreadSectors() const { return m_unread; }
    // Write: sectors that differ after writing (or could not be written or
    // read back).
    const std::vector<int>& differingSectors() const { return m_differ; }
    // Survey: the disk is not formatted for 1024-byte sectors.
    bool unformatted() const { return m_unformatted; }

  private:
    struct Op {
        enum class Kind { Reset, Switch, Condition, ReadId, ReadData, WriteId, WriteData, Format, Finish };
        Kind kind = Kind::Finish;
        int sector = 0;
        DriveProgress::Phase phase = DriveProgress::Phase::Read;
        bool lastOfSector = false;
    };
    enum class Wait { Nothing, Drain, SwitchPause, Status, Record, SecondStatus, Over };

    DriveClient(Job job, DriveTimings t);
    void plan();
    void addSectorOps(DriveProgress::Phase phase, Op::Kind first, Op::Kind second,
                      const std::vector<int>& sectors);
    void next(DriveStep& step);
    void begin(DriveStep& step);
    void exchangeDone(DriveStep& step);
    void sectorFinished(const Op& op, DriveStep& step);
    void sectorFailed(const Op& op, DriveStep& step);
    void fail(const std::string& why, std::optional<int> code, DriveStep& step);
    void finish(DriveStep& step);
    void send(const std::string& text, DriveStep& step);
    void send(const std::uint8_t* data, std::size_t count, DriveStep& step);
    void take(const std::uint8_t* data, std::size_t count, DriveStep& step);
    int waitFor() const;
    int secondsLeft() const;

    Job m_job;
    DriveTimings m_timings;
    bool m_format = false;
    disk::Disk m_target; // Write: the disk to write
    disk::Disk m_read;
    std::deque<Op> m_ops;
    Op m_op;
    Wait m_wait = Wait::Nothing;
    bool m_started = false;
    bool m_stopAsked = false;
    int m_attempt = 1;
    // The answer being collected.
    std::vector<std::uint8_t> m_answer;
    std::size_t m_want = 0;
    int m_code = 0;
    int m_result = 0;
    int m_length = 0;
    // Per-phase progress.
    int m_phaseDone = 0;
    int m_phaseTotal = 0;
    DriveProgress::Phase m_phase = DriveProgress::Phase::Read;
    bool m_inPhase = false; // m_phase has begun

    End m_end = End::Running;
    std::string m_failure;
    std::optional<int> m_failureCode;
    std::optional<DriveCondition> m_condition;
    std::vector<int> m_unread;
    std::vector<int> m_differ;
    bool m_unformatted = false;
};

} // namespace lorvan::link
