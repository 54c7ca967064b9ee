/*
 * Turns text transcripts of a link dialogue into items, plays them against a DiskDriveDialogue and
 * reports where the program's side departs from them. parseTranscript first expands for/end loops
 * through substitute, then reads each line into a TranscriptItem, with parseBytes reading the byte
 * lists. runTranscript feeds the machine items in the chosen chunking and builds two logs of Entry
 * values: the expected one from the transcript and the actual one from the dialogue's actions.
 * Both logs are built by addAction and addWrite, so they render alike. render turns each log into
 * lines, hex dumps for bytes, and diff compares them line by line; transcriptDisk and
 * transcriptImage build a fixed pseudo-random disk once, so block(N) means the same bytes in every
 * fixture.
 */
#include "transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace lorvan::test {

using namespace lorvan::link;
namespace {

// A linear congruential step on 32-bit state that wraps modulo 2^32, so the same seed always
// yields the same sequence. Callers keep the low 8 bits of the shifted result, which are bits 8 to
// 15 of the state.
std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Replaces $var, and $var+N or $var-N, by the value.
std::string substitute(const std::string& line, const std::string& var, int value) {
    std::string out = line;
    const std::string key = "$" + var;
    // Each pass searches from the start again. The replacement is only digits and a sign, so it
    // cannot bring back a "$", and the loop ends. With b = 3, "$b+32" becomes "35" and "$b-1"
    // becomes "2".
    for (auto at = out.find(key); at != std::string::npos; at = out.find(key)) {
        std::size_t end = at + key.size();
        int v = value;
        // A sign counts as an offset only when a digit follows it, so in "$b-x" the "-" stays in
        // the text.
        if (end < out.size() && (out[end] == '+' || out[end] == '-') && end + 1 < out.size() &&
            std::isdigit(static_cast<unsigned char>(out[end + 1]))) {
            const int sign = out[end] == '+' ? 1 : -1;
            std::size_t digitsEnd = end + 1;
            while (digitsEnd < out.size() && std::isdigit(static_cast<unsigned char>(out[digitsEnd])))
                ++digitsEnd;
            v += sign * std::stoi(out.substr(end + 1, digitsEnd - end - 1));
            end = digitsEnd;
        }
        out.replace(at, end - at, std::to_string(v));
    }
    return out;
}

// Appends the bytes of the rest of a P or M line to out. On the first token it cannot read, it
// sets error and returns false, leaving the bytes read so far in out.
bool parseBytes(std::istringstream& in, std::vector<std::uint8_t>& out, std::string& error) {
    in >> std::ws;
    while (in.peek() != EOF) {
        if (in.peek() == '"') {
            in.get();
            for (int c = in.get(); c != '"'; c = in.get()) {
                // A comma expression: it sets the message, then returns false.
                if (c == EOF) return error = "unterminated text", false;
                if (c == '\\') {
                    const int e = in.get();
                    c = e == 'r' ? 13 : e == 'n' ? 10 : e == '0' ? 0 : e;
                }
                out.push_back(static_cast<std::uint8_t>(c));
            }
        } else {
            // A bare word runs to the next whitespace, so forms with arguments such as
            // junk(N,SEED) must not contain spaces.
            std::string word;
            in >> word;
            int a = 0, b = 0;
            char hex[3] = {};
            if (word == "status") {
                out.insert(out.end(), kDriveStatus.begin(), kDriveStatus.end());
            } else if (word == "notfound") {
                out.insert(out.end(), kDriveNotFound.begin(), kDriveNotFound.end());
            } else if (word == "refused") {
                out.insert(out.end(), kDriveRefused.begin(), kDriveRefused.end());
            } else if (std::sscanf(word.c_str(), "found(%2[0-9A-F])", hex) == 1 && word.size() == 9) {
                const std::string text = std::string("00") + hex + "0000";
                out.insert(out.end(), text.begin(), text.end());
            } else if (word == "identity" || std::sscanf(word.c_str(), "id(%d)", &a) == 1) {
                if (word == "identity") a = 1;
                // The track number is the first byte of the ID, so it must fit in one byte and
                // zero is refused. The other kIdSize - 1 bytes are zeros.
                if (a < 1 || a > 0xFF) return error = "no such track: " + word, false;
                out.push_back(static_cast<std::uint8_t>(a));
                out.insert(out.end(), disk::kIdSize - 1, 0);
            } else if (std::sscanf(word.c_str(), "block(%d)", &a) == 1) {
                if (!disk::Disk::validSector(a)) return error = "no such sector: " + word, false;
                const auto& data = transcriptDisk().sector(a).data;
                out.insert(out.end(), data.begin(), data.end());
            } else if (std::sscanf(word.c_str(), "junk(%d,%d)", &a, &b) == 2) {
                // The seed comes from the second argument, so the same junk(N,SEED) gives the same
                // bytes in every run.
                auto state = static_cast<std::uint32_t>(b);
                for (int i = 0; i < a; ++i) {
                    auto v = static_cast<std::uint8_t>(nextRandom(state));
                    // A value of 13, a carriage return, is turned into 14, so junk can never end a
                    // command line.
                    out.push_back(v == 13 ? 14 : v);
                }
            } else if (word.size() == 2 && std::isxdigit(static_cast<unsigned char>(word[0])) &&
                       std::isxdigit(static_cast<unsigned char>(word[1]))) {
                out.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
            } else {
                return error = "not a byte: " + word, false;
            }
        }
        in >> std::ws;
    }
    return true;
}

// One entry of the rendered log: writes in a row merged into one.
struct Entry {
    std::string head; // "M", "P", or the whole line of an event
    std::vector<std::uint8_t> bytes;
};

// Consecutive writes join one P entry, so a program that splits or joins its writes differently
// still matches: P 01 then P 02 render like P 01 02. An M entry or an event entry between them
// starts a new run.
void addWrite(std::vector<Entry>& log, const std::vector<std::uint8_t>& bytes) {
    if (!log.empty() && log.back().head == "P")
        log.back().bytes.insert(log.back().bytes.end(), bytes.begin(), bytes.end());
    else
        log.push_back({"P", bytes});
}

void addAction(std::vector<Entry>& log, const DialogueAction& a) {
    switch (a.kind) {
    case DialogueAction::Kind::Write:
        addWrite(log, a.bytes);
        break;
    case DialogueAction::Kind::Instruction:
        log.push_back({"I \"" + a.text + "\"", {}});
        break;
    case DialogueAction::Kind::Pause:
        log.push_back({"W " + std::to_string(a.value), {}});
        break;
    case DialogueAction::Kind::Progress:
        log.push_back({"G " + std::to_string(a.value), {}});
        break;
    case DialogueAction::Kind::Done:
        log.push_back({"D", {}});
        break;
    case DialogueAction::Kind::Failed:
        log.push_back({"X", {}});
        break;
    }
}

// What the program is to do for one line of a transcript that is not the
// machine's.
void addExpected(std::vector<Entry>& log, const TranscriptItem& it) {
    // The runner logs machine lines itself, and only when it feeds them in order, so they add
    // nothing to the expected log here.
    switch (it.kind) {
    case TranscriptItem::Kind::Machine:
        return;
    case TranscriptItem::Kind::Write:
        addWrite(log, it.bytes);
        return;
    case TranscriptItem::Kind::Instruction:
        // Expected events go through addAction, the same path as the dialogue's actions, so the
        // two sides render identical lines when they agree.
        addAction(log, {DialogueAction::Kind::Instruction, {}, it.text, 0, {}});
        return;
    case TranscriptItem::Kind::Pause:
        addAction(log, {DialogueAction::Kind::Pause, {}, {}, it.value, {}});
        return;
    case TranscriptItem::Kind::Progress:
        addAction(log, {DialogueAction::Kind::Progress, {}, {}, it.value, {}});
        return;
    case TranscriptItem::Kind::Done:
        addAction(log, {DialogueAction::Kind::Done, {}, {}, 0, {}});
        return;
    case TranscriptItem::Kind::Failed:
        addAction(log, {DialogueAction::Kind::Failed, {}, {}, 0, {}});
        return;
    case TranscriptItem::Kind::Quiet:
        return;
    }
}

// Byte entries become hex-dump lines prefixed with their head, e.g. "P 0000: 5A 01". hexDump gives
// no line for no bytes, so an empty entry is shown as "(nothing)" to keep its place.
std::vector<std::string> render(const std::vector<Entry>& log) {
    std::vector<std::string> lines;
    for (const auto& e : log) {
        if (e.head == "P" || e.head == "M") {
            std::istringstream dump(hexDump(e.bytes, e.head + " "));
            for (std::string l; std::getline(dump, l);)
                lines.push_back(l);
            if (e.bytes.empty()) lines.push_back(e.head + " (nothing)");
        } else {
            lines.push_back(e.head);
        }
    }
    return lines;
}

// Returns an empty string when both lists are equal. Otherwise it shows up to four lines before
// the first difference i and five after it, marking line i with "> ". With i = 10 and 20 expected
// lines, it shows entries 6 to 15 (counted from 0) and "... (4 more lines)". When one list is a
// prefix of the other, i is the shorter list's length, and that side shows no marked line.
std::string diff(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    if (i == want.size() && i == got.size()) return {};
    std::ostringstream out;
    out << "program's side differs from the transcript at line " << i + 1 << " of the rendered log\n";
    const std::size_t from = i >= 4 ? i - 4 : 0;
    out << "--- expected\n";
    for (std::size_t k = from; k < std::min(want.size(), i + 6); ++k)
        out << (k == i ? "> " : "  ") << want[k] << "\n";
    if (i + 6 < want.size()) out << "  ... (" << want.size() - i - 6 << " more lines)\n";
    out << "+++ actual\n";
    for (std::size_t k = from; k < std::min(got.size(), i + 6); ++k)
        out << (k == i ? "> " : "  ") << got[k] << "\n";
    if (i + 6 < got.size()) out << "  ... (" << got.size() - i - 6 << " more lines)\n";
    return out.str();
}

} // namespace

// Built once, on first use, in a function-local static. The fixed seed gives the same data in
// every run, which the fixtures' block(N) lines depend on.
const disk::Disk& transcriptDisk() {
    static const disk::Disk d = [] {
        std::vector<std::uint8_t> all(disk::kSectorCount * disk::kDataSize);
        std::uint32_t state = 4711;
        for (auto& b : all)
            b = static_cast<std::uint8_t>(nextRandom(state));
        // Texts the dialogue answers to elsewhere, planted in the data.
        const char* planted[] = {"S\r", "R00\r", "ZZ\x08\x00\xF7", "\r\r\r", "B1\r", "ZZ"};
        // Each text goes to offset k * 13000 + 17 of the data: 17, 13017, 26017 and so on. The
        // copy stops at a text's ending zero, except for the third text, whose fourth byte is
        // itself zero, so its length is held at five bytes.
        for (int k = 0; k < 6; ++k)
            for (int i = 0; planted[k][i] || (k == 2 && i < 5); ++i)
                all[static_cast<std::size_t>(k * 13000 + 17 + i)] = static_cast<std::uint8_t>(planted[k][i]);
        disk::Disk out;
        for (int s = 0; s < disk::kSectorCount; ++s) {
            // Sector s takes the data from s * kDataSize on, so the sectors in order hold all of
            // all.
            std::copy_n(all.begin() + s * disk::kDataSize, disk::kDataSize, out.sector(s).data.begin());
            // s / 32 + 1 gives 1 for sectors 0-31 and 2 for sectors 32-63; sector 40, for example,
            // carries 2. Only the ID's first byte is set here.
            if (s < 64) out.sector(s).id[0] = static_cast<std::uint8_t>(s / 32 + 1);
        }
        return out;
    }();
    return d;
}

// Built once, from track 1 of transcriptDisk read as a Kh940 memory.
const std::vector<std::uint8_t>& transcriptImage() {
    static const std::vector<std::uint8_t> image =
        disk::trackMemory(transcriptDisk(), disk::Machine::Kh940, 1).bytes;
    return image;
}

// A missing file fails the calling test but does not stop it; the test goes on with an empty text.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(LORVAN_FIXTURES) + "/link/" + name);
    if (!in) ADD_FAILURE() << "fixture missing: " << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<TranscriptItem> parseTranscript(const std::string& text) {
    // Expand the loops first, keeping the original line numbers.
    std::vector<std::pair<int, std::string>> raw, lines;
    {
        std::istringstream in(text);
        int n = 0;
        // Lines are numbered from 1 before any expansion, so every error names the fixture's own
        // line.
        for (std::string l; std::getline(in, l);)
            raw.emplace_back(++n, l);
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::istringstream in(raw[i].second);
        std::string word;
        in >> word;
        // Lines outside a loop, blank ones included, pass through unchanged.
        if (word != "for") {
            lines.push_back(raw[i]);
            continue;
        }
        std::string var;
        int from = 0, to = -1;
        in >> var >> from >> to;
        std::size_t endAt = i + 1;
        // The loop ends at the first line that starts with "end" in its first column. So loops do
        // not nest, and an indented end is not seen.
        while (endAt < raw.size() && raw[endAt].second.find("end") != 0)
            ++endAt;
        if (endAt == raw.size()) {
            ADD_FAILURE() << "transcript line " << raw[i].first << ": for without end";
            return {};
        }
        // Both bounds are included: "for b 0 31" gives 32 copies of the body, and each copy keeps
        // the number of the line it came from.
        for (int v = from; v <= to; ++v)
            for (std::size_t k = i + 1; k < endAt; ++k)
                lines.emplace_back(raw[k].first, substitute(raw[k].second, var, v));
        i = endAt;
    }

    std::vector<TranscriptItem> items;
    for (const auto& [number, line] : lines) {
        std::istringstream in(line);
        std::string word;
        // Blank lines, and lines whose first word starts with '#', are skipped.
        if (!(in >> word) || word[0] == '#') continue;
        TranscriptItem item{TranscriptItem::Kind::Done, {}, {}, 0, number};
        std::string error;
        if (word == "M" || word == "P") {
            item.kind = word == "M" ? TranscriptItem::Kind::Machine : TranscriptItem::Kind::Write;
            if (!parseBytes(in, item.bytes, error)) {
                ADD_FAILURE() << "transcript line " << number << ": " << error;
                // A syntax error fails the test and returns the items read so far.
                return items;
            }
        } else if (word == "I") {
            item.kind = TranscriptItem::Kind::Instruction;
            std::string rest;
            // The text is everything between the first and last quote of the rest of the line,
            // taken verbatim; no escapes are read here.
            std::getline(in >> std::ws, rest);
            if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') {
                ADD_FAILURE() << "transcript line " << number << ": instruction must be quoted";
                return items;
            }
            item.text = rest.substr(1, rest.size() - 2);
        } else if (word == "W" || word == "G") {
            item.kind = word == "W" ? TranscriptItem::Kind::Pause : TranscriptItem::Kind::Progress;
            in >> item.value;
        } else if (word == "D") {
            item.kind = TranscriptItem::Kind::Done;
        } else if (word == "Q") {
            item.kind = TranscriptItem::Kind::Quiet;
        } else if (word == "X") {
            item.kind = TranscriptItem::Kind::Failed;
        } else {
            ADD_FAILURE() << "transcript line " << number << ": unknown line '" << line << "'";
            return items;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Names for test traces; "?" covers a value outside the enumeration.
const char* chunkingName(Chunking c) {
    switch (c) {
    case Chunking::AsWritten:
        return "as written";
    case Chunking::ByteByByte:
        return "byte by byte";
    case Chunking::AllAtOnce:
        return "all at once";
    }
    return "?";
}

// Each line starts with the prefix and the offset as four lowercase hex digits, then up to 16
// bytes in uppercase hex. Twenty bytes with prefix "P " give "P 0000:" with 16 bytes and "P 0010:"
// with 4. No bytes give an empty string.
std::string hexDump(const std::vector<std::uint8_t>& bytes, const std::string& prefix) {
    std::ostringstream out;
    char buf[24];
    for (std::size_t i = 0; i < bytes.size(); i += 16) {
        std::snprintf(buf, sizeof buf, "%04zx:", i);
        out << prefix << buf;
        for (std::size_t k = i; k < std::min(bytes.size(), i + 16); ++k) {
            std::snprintf(buf, sizeof buf, " %02X", bytes[k]);
            out << buf;
        }
        out << "\n";
    }
    return out.str();
}

std::string runTranscript(DiskDriveDialogue& dialogue, const std::vector<TranscriptItem>& items,
                          Chunking chunking) {
    std::vector<Entry> want, got;
    auto take = [&](const DialogueActions& actions) {
        for (const auto& a : actions)
            addAction(got, a);
    };
    // Machine bytes that arrive while the dialogue pauses wait for its end,
    // which the runner brings about at once.
    auto feed = [&](const std::uint8_t* data, std::size_t n) {
        take(dialogue.feed(data, n));
        // pauseElapsed is called only when step() reports Pausing, so a feed that asked for no
        // pause ends none.
        if (dialogue.step() == DiskDriveDialogue::Step::Pausing) take(dialogue.pauseElapsed());
    };

    // The dialogue's first actions come from start(), before any machine byte.
    take(dialogue.start());
    // All machine bytes go in one feed before any expected line is taken. M entries are left out
    // of both logs, so only the program's side is compared, in order. Each Q line then ends one
    // pause after that feed.
    if (chunking == Chunking::AllAtOnce) {
        std::vector<std::uint8_t> all;
        for (const auto& it : items) {
            if (it.kind == TranscriptItem::Kind::Machine)
                all.insert(all.end(), it.bytes.begin(), it.bytes.end());
        }
        feed(all.data(), all.size());
        for (const auto& it : items) {
            if (it.kind == TranscriptItem::Kind::Quiet) take(dialogue.pauseElapsed());
            if (it.kind != TranscriptItem::Kind::Machine) addExpected(want, it);
        }
        return diff(render(want), render(got));
    }

    for (const auto& it : items) {
        switch (it.kind) {
        case TranscriptItem::Kind::Machine:
            // M entries go into both logs alike, so the diff shows where in the conversation the
            // sides part. They also end a run of writes, so writes before and after a machine line
            // never merge.
            want.push_back({"M", it.bytes});
            got.push_back({"M", it.bytes});
            // Byte by byte, each byte is a separate feed, and a pause is ended after any byte that
            // asked for one.
            if (chunking == Chunking::ByteByByte)
                for (auto b : it.bytes)
                    feed(&b, 1);
            else
                feed(it.bytes.data(), it.bytes.size());
            continue;
        case TranscriptItem::Kind::Quiet:
            // The quiet machine lets the pause the dialogue asked for run out; the actions this
            // brings land only in the actual log.
            take(dialogue.pauseElapsed());
            continue;
        default:
            addExpected(want, it);
            continue;
        }
    }
    return diff(render(want), render(got));
}

} // namespace lorvan::test
