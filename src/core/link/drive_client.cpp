/*
 * Drives a real floppy drive from the computer's side. A factory plans a queue of operations in
 * m_ops: reset, switch to FDC mode, ask the condition, the per-sector reads or writes, then
 * Finish. start, feed, timeElapsed and stop each return a DriveStep carrying the bytes to write,
 * the progress reports and how long to wait. Every command first expects an eight-character
 * EERRLLLL status. A read then gets a carriage return and collects the record; a write sends the
 * record and expects a second status. m_wait, m_answer and m_want record which answer is awaited,
 * and failed sectors are kept in m_unread or m_differ.
 */
#include "link/drive_client.h"

#include <algorithm>
#include <cstdio>

#include "common/translate.h"
#include "link/texts.h"

namespace lorvan::link {
namespace {

// Sent after a read's status as the go-ahead for the drive to send the ID or data record.
constexpr std::uint8_t kCarriageReturn = 13;
// Request 08 with no data bytes; its checksum is (08 + 00) mod 256 inverted, which is F7.
constexpr std::uint8_t kToFdcMode[] = {0x5A, 0x5A, 0x08, 0x00, 0xF7};
// Every answer from the drive starts with an EERRLLLL status of this many characters.
constexpr std::size_t kStatusSize = 8;
// The sector size a knitting disk answers with; some drives answer 0.
constexpr int kSectorSize1024 = 0x0400;

// The search resumes after the inserted text, so a replacement that itself contains `what` is not
// replaced again.
std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// Returns -1 for any byte that is not a hex digit, so status parsing can reject a garbled answer.
int hexDigit(std::uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Codes after which going on makes no sense: the disk or the drive is not
// fit, or the drive did not understand us.
bool endsTheJob(int code) {
    // Error codes not listed here, such as ID not found or read error, are retried up to
    // kDriveAttempts times, and then only that sector is given up.
    switch (code) {
    case 0x11:
    case 0x12:
    case 0x13:
    case 0x21:
    case 0x32:
    case 0x33:
    case 0x3D:
    case drive_code::kNotFormatted:
    case drive_code::kWriteProtected:
    case 0xC0:
    case 0xC1:
    case drive_code::kNoDisk:
    case 0xD8:
        return true;
    default:
        return false;
    }
}

// Line bytes of one command with its answers and record.
int lineBytes(int kind) {
    // Estimates line traffic for secondsLeft; the command length assumes a fixed number of sector
    // digits, so the figure is approximate.
    switch (kind) {
    case 0: // read ID: "A n" CR, answer, CR, ID
        return 4 + 8 + 1 + disk::kIdSize;
    case 1: // read data: "R n,1" CR, answer, CR, data
        return 7 + 8 + 1 + disk::kDataSize;
    case 2: // write ID: "B n" CR, answer, ID, answer
        return 4 + 8 + disk::kIdSize + 8;
    case 3: // write data: "W n,1" CR, answer, data, answer
        return 7 + 8 + disk::kDataSize + 8;
    default:
        return 10;
    }
}

// Plain decimal with no padding: sector 7 goes out as "A7\r".
std::string sectorNumber(int sector) {
    return std::to_string(sector);
}

} // namespace

// Any code not listed gives the unknown-code text with %1 set to two hex digits. For example 0x5E
// becomes "5E", and the mask keeps it at two digits within the buffer.
std::string driveErrorText(int code) {
    switch (code) {
    case 0x11:
    case 0x12:
    case 0x13:
        return tr(texts::kDriveSectorOutOfRange);
    case 0x21:
        return tr(texts::kDriveBadParameter);
    case 0x32:
    case 0x33:
        return tr(texts::kDriveBadSizeCode);
    case drive_code::kIdNotFound:
        return tr(texts::kDriveIdNotFound);
    case 0x3D:
        return tr(texts::kDriveBadSearch);
    case drive_code::kNotFormatted:
        return tr(texts::kDriveNotFormatted);
    case drive_code::kReadError:
        return tr(texts::kDriveReadError);
    case drive_code::kWriteProtected:
        return tr(texts::kDriveWriteProtected);
    case 0xC0:
    case 0xC1:
        return tr(texts::kDriveBadCommand);
    case drive_code::kNoDisk:
        return tr(texts::kDriveNoDisk);
    case 0xD8:
        return tr(texts::kDriveInterrupted);
    default:
        break;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", code & 0xFF);
    return replaceAll(tr(texts::kDriveUnknownCode), "%1", hex);
}

// Format reports no numbers; the other phases fill %1 with done, %2 with total and %3 with the
// time left as m:ss, so 125 seconds becomes "2:05".
std::string progressText(const DriveProgress& p) {
    const char* text = texts::kDriveReading;
    switch (p.phase) {
    case DriveProgress::Phase::Survey:
        text = texts::kDriveSurveying;
        break;
    case DriveProgress::Phase::Read:
        text = texts::kDriveReading;
        break;
    case DriveProgress::Phase::Format:
        return tr(texts::kDriveFormatting);
    case DriveProgress::Phase::Write:
        text = texts::kDriveWriting;
        break;
    case DriveProgress::Phase::Check:
        text = texts::kDriveChecking;
        break;
    }
    char left[16];
    std::snprintf(left, sizeof left, "%d:%02d", p.secondsLeft / 60, p.secondsLeft % 60);
    std::string s = tr(text);
    s = replaceAll(s, "%1", std::to_string(p.done));
    s = replaceAll(s, "%2", std::to_string(p.total));
    return replaceAll(s, "%3", left);
}

// --- Jobs ----------------------------------------------------------------------

DriveClient::DriveClient(Job job, DriveTimings t) : m_job(job), m_timings(t) {}

// Each factory plans at once, so the whole queue exists before start() is called.
DriveClient DriveClient::status(DriveTimings t) {
    DriveClient c(Job::Status, t);
    c.plan();
    return c;
}
DriveClient DriveClient::survey(DriveTimings t) {
    DriveClient c(Job::Survey, t);
    c.plan();
    return c;
}
DriveClient DriveClient::readDisk(DriveTimings t) {
    DriveClient c(Job::Read, t);
    c.plan();
    return c;
}
// The target is stored before plan(), which needs it to decide which sectors a format leaves to be
// written.
DriveClient DriveClient::writeDisk(const disk::Disk& disk, bool format, DriveTimings t) {
    DriveClient c(Job::Write, t);
    c.m_target = disk;
    c.m_format = format;
    c.plan();
    return c;
}

// Each sector gets two operations, and only the second is flagged lastOfSector. Progress therefore
// counts sectors, not commands, and sectorFailed can drop what is left of the same sector.
void DriveClient::addSectorOps(DriveProgress::Phase phase, Op::Kind first, Op::Kind second,
                               const std::vector<int>& sectors) {
    for (int s : sectors) {
        m_ops.push_back(Op{first, s, phase, false});
        m_ops.push_back(Op{second, s, phase, true});
    }
}

void DriveClient::plan() {
    using K = Op::Kind;
    // Every job starts with these three operations and ends with Finish; Status runs nothing else.
    m_ops = {Op{K::Reset}, Op{K::Switch}, Op{K::Condition}};
    std::vector<int> all(disk::kSectorCount);
    for (int s = 0; s < disk::kSectorCount; ++s)
        all[static_cast<std::size_t>(s)] = s;
    switch (m_job) {
    case Job::Status:
        break;
    // Only ID reads are planned here; each one counts as a whole sector in the Survey phase.
    case Job::Survey:
        // The data of the sectors that carry an ID are read once every ID is
        // known (see next()).
        for (int s : all)
            m_ops.push_back(Op{K::ReadId, s, DriveProgress::Phase::Survey, true});
        break;
    case Job::Read:
        addSectorOps(DriveProgress::Phase::Read, K::ReadId, K::ReadData, all);
        break;
    case Job::Write: {
        std::vector<int> written;
        if (m_format) {
            m_ops.push_back(Op{K::Format, 0, DriveProgress::Phase::Format, true});
            // Whether the drive stays in FDC mode after a format is not
            // known: bring it into the known state again.
            m_ops.push_back(Op{K::Reset});
            m_ops.push_back(Op{K::Switch});
            // After a format, a sector equal to a default-constructed Sector is not written, so
            // only sectors with content cost line time.
            const disk::Sector blank{};
            for (int s : all)
                if (m_target.sector(s).id != blank.id || m_target.sector(s).data != blank.data)
                    written.push_back(s);
        } else {
            written = all;
        }
        addSectorOps(DriveProgress::Phase::Write, K::WriteId, K::WriteData, written);
        // The Check phase reads back every sector, and exchangeDone compares each one against
        // m_target.
        addSectorOps(DriveProgress::Phase::Check, K::ReadId, K::ReadData, all);
        break;
    }
    }
    m_ops.push_back(Op{K::Finish});
}

// --- Calls ---------------------------------------------------------------------

DriveStep DriveClient::start() {
    // Only the first call advances the queue; later calls just report the current wait.
    DriveStep step;
    if (!m_started) {
        m_started = true;
        next(step);
    }
    step.waitMs = waitFor();
    return step;
}

DriveStep DriveClient::feed(const std::uint8_t* data, std::size_t count) {
    DriveStep step;
    // Bytes that arrive before start() are ignored.
    if (m_started && count > 0) take(data, count, step);
    step.waitMs = waitFor();
    return step;
}

DriveStep DriveClient::timeElapsed() {
    DriveStep step;
    // Drain and SwitchPause are planned pauses after which the next operation begins. A timeout
    // while an answer or record is awaited means the drive went silent.
    switch (m_wait) {
    case Wait::Drain:
    case Wait::SwitchPause:
        next(step);
        break;
    case Wait::Status:
    case Wait::Record:
    case Wait::SecondStatus:
        fail(tr(texts::kDriveSilent), std::nullopt, step);
        break;
    case Wait::Nothing:
    case Wait::Over:
        break;
    }
    step.waitMs = waitFor();
    return step;
}

DriveStep DriveClient::stop() {
    DriveStep step;
    if (m_end == End::Running) {
        m_stopAsked = true;
        // Between commands the drive can be left at once; in the middle of
        // one, its answer is awaited first.
        if (m_wait == Wait::Drain || m_wait == Wait::SwitchPause || m_wait == Wait::Nothing) {
            m_end = End::Stopped;
            m_failure = tr(texts::kDriveStopped);
            finish(step);
        }
    }
    step.waitMs = waitFor();
    return step;
}

// -1 means no timer is needed. 0 means call again at once, which happens while the job runs with
// nothing awaited.
int DriveClient::waitFor() const {
    switch (m_wait) {
    case Wait::Drain:
        return m_timings.drainMs;
    case Wait::SwitchPause:
        return m_timings.switchMs;
    case Wait::Status:
        // A format gets its own timing (formatMs) instead of the usual answer time.
        return m_op.kind == Op::Kind::Format ? m_timings.formatMs : m_timings.answerMs;
    case Wait::Record:
    case Wait::SecondStatus:
        return m_timings.answerMs;
    case Wait::Nothing:
        return m_end == End::Running ? 0 : -1;
    case Wait::Over:
        return -1;
    }
    return -1;
}

// Counts only the operations still queued, not the current one. For example, 1500 bytes at 9600
// baud is 1500 / 960 rounded up, or 2 seconds.
int DriveClient::secondsLeft() const {
    long bytes = 0;
    const auto count = [&](const Op& op) {
        switch (op.kind) {
        case Op::Kind::ReadId:
            bytes += lineBytes(0);
            break;
        case Op::Kind::ReadData:
            bytes += lineBytes(1);
            break;
        case Op::Kind::WriteId:
            bytes += lineBytes(2);
            break;
        case Op::Kind::WriteData:
            bytes += lineBytes(3);
            break;
        default:
            break;
        }
    };
    for (const Op& op : m_ops)
        count(op);
    // Ten line bits per byte; the floor of 1 keeps a baud below 10 from dividing by zero.
    const long perSecond = std::max(1, m_timings.baud / 10);
    return static_cast<int>((bytes + perSecond - 1) / perSecond);
}

// --- The exchange ----------------------------------------------------------------

void DriveClient::send(const std::string& text, DriveStep& step) {
    step.write.insert(step.write.end(), text.begin(), text.end());
}
void DriveClient::send(const std::uint8_t* data, std::size_t count, DriveStep& step) {
    step.write.insert(step.write.end(), data, data + count);
}

void DriveClient::next(DriveStep& step) {
    if (m_end != End::Running) return;
    if (m_stopAsked) {
        m_end = End::Stopped;
        m_failure = tr(texts::kDriveStopped);
        finish(step);
        return;
    }
    // A survey reads the data of the sectors that carry an ID once all IDs
    // are known.
    if (m_job == Job::Survey && !m_ops.empty() && m_ops.front().kind == Op::Kind::Finish && m_inPhase &&
        m_phase == DriveProgress::Phase::Survey && !m_unformatted) {
        std::vector<int> carrying;
        const disk::SectorId none{};
        for (int s = 0; s < disk::kSectorCount; ++s)
            if (m_read.sector(s).id != none &&
                std::find(m_unread.begin(), m_unread.end(), s) == m_unread.end())
                carrying.push_back(s);
        std::deque<Op> data;
        for (int s : carrying)
            data.push_back(Op{Op::Kind::ReadData, s, DriveProgress::Phase::Read, true});
        m_ops.insert(m_ops.begin(), data.begin(), data.end());
        // With nothing inserted, the phase is moved on here so the check above cannot fire again.
        if (carrying.empty()) m_phase = DriveProgress::Phase::Read; // nothing more to plan
    }
    m_op = m_ops.front();
    m_ops.pop_front();
    // Retries count per operation, so each operation gets the full number of attempts.
    m_attempt = 1;
    begin(step);
}

void DriveClient::begin(DriveStep& step) {
    using K = Op::Kind;
    const bool sectorOp = m_op.kind == K::ReadId || m_op.kind == K::ReadData || m_op.kind == K::WriteId ||
                          m_op.kind == K::WriteData || m_op.kind == K::Format;
    // On entering a new phase, the total is the remaining queued sectors of that phase plus the
    // current one if it ends a sector. A retry re-enters begin within the same phase and does not
    // count again.
    if (sectorOp && (!m_inPhase || m_op.phase != m_phase)) {
        m_inPhase = true;
        m_phase = m_op.phase;
        m_phaseDone = 0;
        m_phaseTotal = m_op.lastOfSector ? 1 : 0;
        for (const Op& op : m_ops)
            if (op.phase == m_phase && op.lastOfSector) ++m_phaseTotal;
        if (m_phase == DriveProgress::Phase::Format)
            step.progress.push_back(DriveProgress{m_phase, 0, 1, secondsLeft()});
    }
    // The default expects an eight-byte status; Reset and Switch replace this with a timed pause.
    m_answer.clear();
    m_want = kStatusSize;
    m_wait = Wait::Status;
    const std::string n = sectorNumber(m_op.sector);
    switch (m_op.kind) {
    case K::Reset:
        send("M1\r", step);
        m_wait = Wait::Drain;
        break;
    case K::Switch:
        send(kToFdcMode, sizeof kToFdcMode, step);
        m_wait = Wait::SwitchPause;
        break;
    case K::Condition:
        send("D\r", step);
        break;
    case K::ReadId:
        send("A" + n + "\r", step);
        break;
    case K::ReadData:
        send("R" + n + ",1\r", step);
        break;
    case K::WriteId:
        send("B" + n + "\r", step);
        break;
    case K::WriteData:
        send("W" + n + ",1\r", step);
        break;
    case K::Format:
        send("F5\r", step);
        break;
    case K::Finish:
        finish(step);
        break;
    }
}

// Bytes arriving during a pause are dropped, and bytes arriving after the job is over are ignored.
void DriveClient::take(const std::uint8_t* data, std::size_t count, DriveStep& step) {
    for (std::size_t i = 0; i < count; ++i) {
        switch (m_wait) {
        case Wait::Drain:
        case Wait::SwitchPause:
            // What a drive sends while it is brought into a known state (the
            // end of an answer we did not wait for) is dropped.
            continue;
        case Wait::Nothing:
        case Wait::Over:
            return;
        case Wait::Status:
        case Wait::Record:
        case Wait::SecondStatus:
            break;
        }
        m_answer.push_back(data[i]);
        if (m_answer.size() < m_want) continue;
        exchangeDone(step);
        // Anything after a complete answer came before we asked for more:
        // the drive is not following the dialogue.
        if (i + 1 < count &&
            (m_wait == Wait::Status || m_wait == Wait::Record || m_wait == Wait::SecondStatus)) {
            fail(tr(texts::kDriveGarbled), std::nullopt, step);
            return;
        }
    }
}

void DriveClient::exchangeDone(DriveStep& step) {
    using K = Op::Kind;
    // A record goes into m_read at the current sector, as the ID or the data depending on the
    // operation.
    if (m_wait == Wait::Record) {
        disk::Sector& sector = m_read.sector(m_op.sector);
        if (m_op.kind == K::ReadId)
            std::copy(m_answer.begin(), m_answer.end(), sector.id.begin());
        else
            std::copy(m_answer.begin(), m_answer.end(), sector.data.begin());
        // The comparison runs after the data read, when both the ID and the data of the sector are
        // known.
        if (m_op.phase == DriveProgress::Phase::Check && m_op.kind == K::ReadData) {
            const disk::Sector& want = m_target.sector(m_op.sector);
            if (want.id != sector.id || want.data != sector.data) m_differ.push_back(m_op.sector);
        }
        if (m_op.lastOfSector)
            sectorFinished(m_op, step);
        else
            next(step);
        return;
    }

    // A status: EERRLLLL in hex.
    int digits[kStatusSize];
    for (std::size_t k = 0; k < kStatusSize; ++k) {
        digits[k] = hexDigit(m_answer[k]);
        if (digits[k] < 0) {
            fail(tr(texts::kDriveGarbled), std::nullopt, step);
            return;
        }
    }
    // For example, "40000000" gives code 0x40, result 0 and length 0, and "00000400" is a
    // successful read of 1024 bytes.
    m_code = digits[0] * 16 + digits[1];
    m_result = digits[2] * 16 + digits[3];
    m_length = ((digits[4] * 16 + digits[5]) * 16 + digits[6]) * 16 + digits[7];
    const bool reads = m_op.kind == K::ReadId || m_op.kind == K::ReadData;
    if (m_code == 0 && reads && m_length != 0 && m_length != kSectorSize1024)
        m_code = drive_code::kNotFormatted;

    if (m_code != 0) {
        // A survey ends as done, not failed, on a disk of another format, and m_unformatted keeps
        // the data reads from being planned.
        if (m_code == drive_code::kNotFormatted && m_job == Job::Survey) {
            // Nothing more to learn from a disk of another format.
            m_unformatted = true;
            m_ops.clear();
            finish(step);
            return;
        }
        // An error on the condition or the format, or on any code in endsTheJob, fails the whole
        // job.
        if (m_op.kind == K::Condition || m_op.kind == K::Format || endsTheJob(m_code)) {
            fail(driveErrorText(m_code), m_code, step);
            return;
        }
        // A retry resends the same command through begin.
        if (m_attempt < kDriveAttempts && !m_stopAsked) {
            ++m_attempt;
            begin(step);
            return;
        }
        // Once the attempts are used up, only this sector is given up and the job goes on.
        sectorFailed(m_op, step);
        return;
    }

    if (m_wait == Wait::SecondStatus) {
        if (m_op.lastOfSector)
            sectorFinished(m_op, step);
        else
            next(step);
        return;
    }

    switch (m_op.kind) {
    case K::Condition:
        // The result byte of the D command carries the condition flags.
        m_condition = DriveCondition{static_cast<std::uint8_t>(m_result)};
        if (m_condition->noDisk()) {
            fail(tr(texts::kDriveNoDisk), drive_code::kNoDisk, step);
            return;
        }
        if (m_job == Job::Write && m_condition->writeProtected()) {
            fail(tr(texts::kDriveWriteProtected), drive_code::kWriteProtected, step);
            return;
        }
        next(step);
        return;
    case K::Format:
        ++m_phaseDone;
        step.progress.push_back(DriveProgress{m_phase, 1, 1, secondsLeft()});
        next(step);
        return;
    case K::ReadId:
    case K::ReadData: {
        // The drive sends the record only after this carriage return.
        const std::uint8_t go = kCarriageReturn;
        send(&go, 1, step);
        m_answer.clear();
        m_want = m_op.kind == K::ReadId ? disk::kIdSize : disk::kDataSize;
        m_wait = Wait::Record;
        return;
    }
    case K::WriteId:
    case K::WriteData: {
        // With the command accepted, the record is sent, and a second status confirms the write.
        const disk::Sector& s = m_target.sector(m_op.sector);
        if (m_op.kind == K::WriteId)
            send(s.id.data(), s.id.size(), step);
        else
            send(s.data.data(), s.data.size(), step);
        m_answer.clear();
        m_want = kStatusSize;
        m_wait = Wait::SecondStatus;
        return;
    }
    default:
        next(step);
        return;
    }
}

void DriveClient::sectorFinished(const Op& op, DriveStep& step) {
    ++m_phaseDone;
    step.progress.push_back(DriveProgress{op.phase, m_phaseDone, m_phaseTotal, secondsLeft()});
    next(step);
}

void DriveClient::sectorFailed(const Op& op, DriveStep& step) {
    // Write and Check failures go to m_differ, Read and Survey failures to m_unread, each sector
    // once.
    std::vector<int>& list =
        (op.phase == DriveProgress::Phase::Write || op.phase == DriveProgress::Phase::Check) ? m_differ
                                                                                             : m_unread;
    if (std::find(list.begin(), list.end(), op.sector) == list.end()) list.push_back(op.sector);
    // What is left of this sector in this phase goes too.
    while (!m_ops.empty() && m_ops.front().sector == op.sector && m_ops.front().phase == op.phase &&
           m_ops.front().kind != Op::Kind::Finish)
        m_ops.pop_front();
    if (op.phase == DriveProgress::Phase::Read || op.phase == DriveProgress::Phase::Survey) {
        // An unread sector stays blank.
        m_read.sector(op.sector) = disk::Sector{};
    }
    sectorFinished(op, step);
}

void DriveClient::fail(const std::string& why, std::optional<int> code, DriveStep& step) {
    // Only the first failure is recorded.
    if (m_end != End::Running) return;
    m_end = End::Failed;
    m_failure = why;
    m_failureCode = code;
    finish(step);
}

void DriveClient::finish(DriveStep& step) {
    m_ops.clear();
    // Every ending, whether done, stopped or failed, sends M1 and leaves nothing awaited.
    send("M1\r", step);
    m_wait = Wait::Over;
    if (m_end == End::Running) m_end = End::Done;
    // m_differ is sorted so a write job reports the sectors in ascending order.
    if (m_job == Job::Write) std::sort(m_differ.begin(), m_differ.end());
}

} // namespace lorvan::link
