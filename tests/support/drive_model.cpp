/*
 * Models a floppy drive on the serial link for the tests. Bytes come in through feed. In operation
 * mode the model only watches for the switch request. In FDC mode it gathers command lines that
 * end in a carriage return and parses them in command, then collects the id or data block a
 * command announced, or waits for the go-ahead before it sends one. Each answer is an
 * eight-character status with the delays from the settings added. The settings can also set a
 * missing disk, write protection, read errors, bad writes and silence, and odd traffic is logged
 * in m_problems.
 */
#include "support/drive_model.h"

#include <algorithm>
#include <cstdio>

namespace lorvan::test {
namespace {
constexpr std::uint8_t kCr = 13;

// Reads up to two comma-separated numbers of at most four digits, after one optional space. "
// 12,3" gives {12, 3}, and an empty rest gives no numbers and succeeds, while "12345", "1," and
// "1,2,3" fail.
bool parseNumbers(const std::string& rest, std::vector<int>& numbers) {
    std::size_t i = 0;
    if (i < rest.size() && rest[i] == ' ') ++i;
    while (i < rest.size()) {
        if (!numbers.empty()) {
            if (rest[i] != ',') return false;
            ++i;
        }
        std::size_t start = i;
        int n = 0;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && i - start < 4)
            n = n * 10 + (rest[i++] - '0');
        if (i == start) return false;
        numbers.push_back(n);
        if (numbers.size() > 2) return false;
    }
    return true;
}
} // namespace

// Eight ASCII hex digits: code, result, then the sector length (0 when sizeZero, 0x0100 for small
// sectors, else 0x0400). Code 0 and result 5 on large sectors give "00050400".
std::vector<std::uint8_t> DriveModel::status(int code, int result) const {
    const int length = m_s.sizeZero ? 0 : (m_s.smallSectors ? 0x0100 : 0x0400);
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%04X", code & 0xFF, result & 0xFF, length);
    return std::vector<std::uint8_t>(text, text + 8);
}

void DriveModel::answer(std::vector<Reply>& out, int code, int result, int delay) {
    out.push_back(Reply{delay + m_s.answerDelayMs, status(code, result)});
}

// A count below zero fails every read of the sector, and zero reads normally. A positive count
// fails that many reads and is used up: 2 fails twice, then reads.
bool DriveModel::readFails(int sector) {
    auto it = m_s.readErrors.find(sector);
    if (it == m_s.readErrors.end()) return false;
    if (it->second < 0) return true;
    if (it->second == 0) return false;
    --it->second;
    return true;
}

std::vector<DriveModel::Reply> DriveModel::feed(const std::uint8_t* data, std::size_t count, long nowMs) {
    std::vector<Reply> out;
    for (std::size_t i = 0; i < count; ++i)
        byte(data[i], nowMs, out);
    // Once the drive is silent, the replies already made in this same call are dropped too.
    if (m_silent) out.clear();
    return out;
}

void DriveModel::byte(std::uint8_t b, long nowMs, std::vector<Reply>& out) {
    if (m_silent) return;
    if (m_mode == Mode::Operation) {
        // Skips everything up to a request 5A 5A 08 00 F7.
        m_buffer.push_back(b);
        static const std::uint8_t request[] = {0x5A, 0x5A, 0x08, 0x00, 0xF7};
        const std::size_t have = m_buffer.size();
        // Compares the newest byte with the request at the same position. On a mismatch the match
        // starts over, and the byte is kept only if it is 0x5A.
        if (m_buffer[have - 1] != request[have - 1]) {
            m_buffer.clear();
            if (b == 0x5A) m_buffer.push_back(b);
            return;
        }
        if (have == sizeof request) {
            m_buffer.clear();
            m_mode = Mode::Fdc;
            m_switchedAt = nowMs;
            m_commands.push_back("ZZ");
        }
        return;
    }
    // Only the first byte after the switch is timed against the 9 ms pause.
    if (m_switchedAt >= 0) {
        if (m_s.checkSwitchPause && nowMs - m_switchedAt < 9)
            m_problems.push_back("a byte within 9 ms of the switch to FDC mode");
        m_switchedAt = -1;
    }
    switch (m_expect) {
    case Expect::Command:
        if (b != kCr) {
            m_line.push_back(static_cast<char>(b));
            // A line that grows past 16 characters without its carriage return is dropped and
            // refused with C1.
            if (m_line.size() > 16) {
                m_problems.push_back("a command without its end");
                m_line.clear();
                answer(out, 0xC1, 0);
            }
            return;
        }
        command(out);
        return;
    case Expect::GoAhead:
        m_expect = Expect::Command;
        if (b != kCr) {
            // The computer did not want the record after all: the byte
            // begins its next command.
            m_line.push_back(static_cast<char>(b));
            return;
        }
        // The carriage return is the go-ahead: after an A command the sector's id goes out, and
        // after R its data.
        if (m_letter == 'A') {
            const auto& id = m_s.disk.sector(m_sector).id;
            out.push_back(Reply{m_s.answerDelayMs, std::vector<std::uint8_t>(id.begin(), id.end())});
        } else {
            const auto& d = m_s.disk.sector(m_sector).data;
            out.push_back(Reply{m_s.answerDelayMs, std::vector<std::uint8_t>(d.begin(), d.end())});
        }
        return;
    case Expect::Search:
    case Expect::Id:
    case Expect::Data: {
        m_buffer.push_back(b);
        const std::size_t want = m_expect == Expect::Data ? disk::kDataSize : disk::kIdSize;
        if (m_buffer.size() < want) return;
        const Expect was = m_expect;
        m_expect = Expect::Command;
        if (was == Expect::Search) {
            // The first sector whose id equals the received block answers with its number, and no
            // match gives 3C FF.
            for (int s = 0; s < disk::kSectorCount; ++s)
                if (std::equal(m_buffer.begin(), m_buffer.end(), m_s.disk.sector(s).id.begin())) {
                    m_buffer.clear();
                    answer(out, 0, s, m_s.searchDelayMs);
                    return;
                }
            m_buffer.clear();
            answer(out, 0x3C, 0xFF, m_s.searchDelayMs);
            return;
        }
        auto& sector = m_s.disk.sector(m_sector);
        if (was == Expect::Id) {
            std::copy(m_buffer.begin(), m_buffer.end(), sector.id.begin());
        } else {
            std::copy(m_buffer.begin(), m_buffer.end(), sector.data.begin());
            // A bad write replaces the first data byte with the set value, so a later read differs
            // from what was sent.
            if (auto bad = m_s.badWrites.find(m_sector); bad != m_s.badWrites.end())
                sector.data[0] = bad->second;
        }
        m_buffer.clear();
        answer(out, 0, m_sector);
        return;
    }
    }
}

void DriveModel::command(std::vector<Reply>& out) {
    const std::string line = m_line;
    m_line.clear();
    // Once the command count reaches silentAfterCommands, the drive stops answering for good,
    // because byte and feed both check m_silent.
    if (m_s.silentAfterCommands >= 0 && m_commandCount >= m_s.silentAfterCommands) {
        m_silent = true;
        return;
    }
    ++m_commandCount;
    if (line.empty()) {
        m_problems.push_back("a lone carriage return in FDC mode");
        answer(out, 0xC1, 0);
        return;
    }
    if (line.rfind("ZZ", 0) == 0) {
        m_problems.push_back("an operation-mode packet in FDC mode");
        answer(out, 0xC1, 0);
        return;
    }
    const char letter = line[0];
    std::vector<int> n;
    if (!parseNumbers(line.substr(1), n)) {
        answer(out, 0x21, 0);
        return;
    }
    m_commands.push_back(line);
    m_letter = letter;
    switch (letter) {
    case 'M':
        // Only M with the single number 1 goes back to operation mode, and it gets no answer.
        if (n.size() == 1 && n[0] == 1) {
            m_mode = Mode::Operation;
            m_buffer.clear();
            return;
        }
        answer(out, 0x21, 0);
        return;
    case 'D': {
        int bits = 0;
        if (m_s.noDisk)
            bits = 0xE0;
        else {
            if (m_s.changed) bits |= 0x40;
            if (m_s.writeProtected) bits |= 0x20;
        }
        // Reading the status clears the changed flag, so only the first D after a change reports
        // 0x40.
        m_s.changed = false;
        answer(out, 0, bits);
        return;
    }
    case 'F':
    case 'G': {
        if (m_s.noDisk) return answer(out, 0xD1, 0);
        if (m_s.writeProtected) return answer(out, 0xB0, 0);
        // A missing size code is logged but still formats, with small sectors. Only size code 5
        // gives large ones.
        if (n.empty()) m_problems.push_back("a format without its size code");
        ++m_formats;
        m_s.disk = disk::Disk{};
        m_s.unformatted = false;
        m_s.smallSectors = n.empty() || n[0] != 5;
        answer(out, 0, 0, m_s.formatDelayMs);
        return;
    }
    case 'S':
        if (!n.empty()) return answer(out, 0x3D, 0);
        if (m_s.noDisk) return answer(out, 0xD1, 0);
        m_expect = Expect::Search;
        m_buffer.clear();
        answer(out, 0, 0);
        return;
    case 'A':
    case 'R':
    case 'B':
    case 'C':
    case 'W':
    case 'X': {
        if (n.empty()) return answer(out, 0x21, 0);
        // A sector number past the disk is refused with 11 and the low byte of the number.
        if (n[0] >= disk::kSectorCount) return answer(out, 0x11, n[0] & 0xFF);
        m_sector = n[0];
        if (m_s.noDisk) return answer(out, 0xD1, m_sector);
        if (m_s.unformatted) return answer(out, 0xA0, m_sector);
        const bool write = letter == 'B' || letter == 'C' || letter == 'W' || letter == 'X';
        if (write) {
            if (m_s.writeProtected) return answer(out, 0xB0, m_sector);
            m_expect = (letter == 'B' || letter == 'C') ? Expect::Id : Expect::Data;
            m_buffer.clear();
            answer(out, 0, m_sector);
            return;
        }
        // A failing read answers A1. Otherwise the model waits for the go-ahead before it sends.
        if (readFails(m_sector)) return answer(out, 0xA1, m_sector);
        m_expect = Expect::GoAhead;
        answer(out, 0, m_sector);
        return;
    }
    default:
        answer(out, 0xC0, 0);
        return;
    }
}

} // namespace lorvan::test
