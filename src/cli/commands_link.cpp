// The machine link from the command line: the computer plays the knitting
// machine's floppy disk drive while the knitter selects function 551 (the
// machine loads a track) or 552 (the machine saves its memory into a track).
//
// FILE is a send file (a KH-940's 32 KB or a KH-930's 2 KB memory) or a
// disk: a disk file of any kind, or a folder of sector files. A send file is
// served as track --track (1 when not given) of an otherwise blank disk; a
// disk is served as it is. A receive into a send file writes the memory of
// the track the machine wrote; a receive into a disk writes that track into
// the disk and keeps every other sector as it was.
//
// It is the same transfer as the program's menu commands, on the same serial
// line: the instructions for the knitter are printed as they come, the
// progress is one line that updates itself, Ctrl-C is the stop button. What
// was received is written to FILE only once the machine has written a whole
// track, and written whole; on any other end FILE stays as it was.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <ostream>

#include "app/transfer_session.h"
#include "cli/cli.h"
#include "cli/disk_file.h"
#include "cli/interrupt.h"
#include "common/translate.h"
#include "disk/disk_files.h"
#include "disk/send_file_source.h"
#include "disk/std_disk_folder.h"
#include "link/comm_port.h"
#include "link/texts.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "platform/system/qt_keep_awake.h"
#include "ports/prompter.h"
#include "sendfile/texts.h"
#include "state/globals.h"

namespace lorvan::cli {

using namespace lorvan::link;
using namespace lorvan::sendfile;
namespace {

// How a transfer ended, for the shell.
constexpr int kExitLinkFailed = 3;    // the line failed during the transfer
constexpr int kExitInterrupted = 130; // stopped with Ctrl-C

// Messages of the transfer on the terminal: questions take their default
// answer (the cable prompt is only a reminder here), warnings and errors go
// to standard error.
class ConsolePrompter : public Prompter {
  public:
    ConsolePrompter(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    Answer ask(const Prompt& p) override {
        if (p.icon == Icon::Exclamation || p.icon == Icon::Stop)
            m_err << "lorvan-cli: " << terminalText(tr(p.text.c_str())) << "\n";
        else
            m_out << terminalText(tr(p.text.c_str())) << "\n";
        m_out.flush();
        return p.defaultButton;
    }
    void ShowMsg(const std::string&) override {}
    void HideMsg() override {}
    void beep() override {}
    void setBusy(bool) override {}

  private:
    std::ostream& m_out;
    std::ostream& m_err;
};

// The transfer window on a terminal: instructions as lines, the progress as
// one line rewritten in place, counting the sectors of the machine's track
// (2 for a KH-930, 32 for a KH-940).
class ConsoleWindow : public TransferWindow {
  public:
    ConsoleWindow(std::ostream& out, disk::Machine machine)
        : m_out(out), m_blocks(disk::trackMap(machine).sectorsPerTrack) {}
    void showCentred() override {}
    void setInstruction(const std::string& text) override {
        endProgressLine();
        m_out << tr(text.c_str()) << "\n";
        m_out.flush();
    }
    void showProgress(int block) override {
        // The window's strip has 32 steps whatever the track; here the
        // sectors themselves are counted.
        const int done = std::clamp((block + 1) * m_blocks / kBlockCount, 0, m_blocks);
        m_out << "\r" << tr(texts::kRecFormStatus) << " " << std::string(static_cast<std::size_t>(done), '#')
              << std::string(static_cast<std::size_t>(m_blocks - done), '.') << " " << done << "/"
              << m_blocks;
        m_out.flush();
        m_progressShown = true;
    }
    void hide() override { endProgressLine(); }

  private:
    void endProgressLine() {
        if (!m_progressShown) return;
        m_out << "\n";
        m_progressShown = false;
    }
    std::ostream& m_out;
    int m_blocks;
    bool m_progressShown = false;
};

// Whether FILE can be written, found out by beginning to write it and
// calling the write off: the file stays as it was. A receive that could not
// keep what it received is not begun.
bool writable(const std::string& file, std::string& why) {
    QSaveFile probe(QString::fromStdString(file));
    if (!probe.open(QIODevice::WriteOnly)) {
        why = probe.errorString().toStdString();
        return false;
    }
    probe.cancelWriting();
    return true;
}

// A port number 1..4 stands for the device the settings give it; anything
// else is a device.
PortTarget targetOf(const std::string& port) {
    if (port.size() == 1 && port[0] >= '1' && port[0] <= '4') {
        QtSettingsStore settings;
        return portTarget(settings, platform::hostFacts(), port[0] - '0');
    }
    return {port, port};
}

// What FILE holds: a send file of one machine, or a whole disk.
struct Served {
    bool isDisk = false;
    std::optional<disk::Machine> machine; // a send file's
    std::vector<std::uint8_t> memory;     // a send file's
    disk::Disk disk;                      // a disk's
    disk::DiskFileKind kind = disk::DiskFileKind::Img;
};

// The disk read from FILE, served whole; a disk that could not be read is
// refused, and what the reading noticed is said, both on `err`.
std::optional<Served> servedDisk(const std::string& file, disk::DiskRead read, std::ostream& err) {
    auto opened = reportDiskRead(file, std::move(read), err);
    if (!opened) return std::nullopt;
    Served served;
    served.isDisk = true;
    served.disk = std::move(opened->disk);
    served.kind = opened->kind;
    return served;
}

// Reads FILE for a transfer: a send file or a disk, told apart by content
// as the window tells them; anything else is refused as no send file.
// Problems go to `err`.
std::optional<Served> readServed(const std::string& file, std::ostream& err) {
    QtByteFiles files;
    disk::StdDiskFolders folders;
    disk::SourceRead read = disk::readSource(file, files, folders);
    if (read.unreadable) {
        err << file << tr(texts::kCannotReadSendFile) << "\n" << *read.unreadable << "\n";
        return std::nullopt;
    }
    switch (read.kind) {
    case disk::SourceKind::SendFile: {
        Served served;
        served.machine = disk::machineOfMemorySize(read.memory.size());
        served.memory = std::move(read.memory);
        return served;
    }
    case disk::SourceKind::Disk:
        return servedDisk(file, std::move(read.disk), err);
    case disk::SourceKind::Neither:
        break;
    }
    err << file << tr(texts::kNotASendFile) << "\n";
    return std::nullopt;
}

// The machine a transfer follows when FILE does not tell it: the one named
// on the command line, else the knitter's setting "Breimachine".
disk::Machine namedMachine(const Invocation& a) {
    if (const auto m = a.value("machine")) {
        if (*m == "930") return disk::Machine::Kh930;
        if (*m == "940") return disk::Machine::Kh940;
        throw UsageError("--machine must be 930 or 940, not " + *m);
    }
    QtSettingsStore settings;
    return sendfile::machineOfSetting(LoadSettings(settings).KnitMachine);
}

// A send file beside `file` (a disk file or folder) that does not exist yet,
// named after it, the track and the machine: schijf-track5-930.bvb.
std::string besideName(const std::string& file, int track, disk::Machine machine) {
    const QFileInfo info(QString::fromStdString(file));
    const QString base = info.fileName().isEmpty() ? QStringLiteral("disk") : info.completeBaseName();
    const QString stem =
        QStringLiteral("%1-track%2-%3")
            .arg(base)
            .arg(track)
            .arg(machine == disk::Machine::Kh930 ? QStringLiteral("930") : QStringLiteral("940"));
    const QDir dir = info.absoluteDir();
    QString name = stem + ".bvb";
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1-%2.bvb").arg(stem).arg(n);
    return dir.filePath(name).toStdString();
}

// The track the knitter is told to key in for a save into `target`: in a
// disk, the first of the machine's tracks that is free and overlaps no
// other; else 1.
int suggestedTrack(const Served& target, disk::Machine machine) {
    if (!target.isDisk) return 1;
    for (int t = 1; t <= disk::trackMap(machine).trackCount; ++t)
        if (!disk::trackPresent(target.disk, machine, t) &&
            disk::tracksOverlapping(target.disk, machine, t).empty())
            return t;
    return 1;
}

// Writes what the machine wrote into FILE: the memory of its track into a
// send file, or the track into the disk FILE held, the rest kept. A track
// that would take the place of another machine's track is written only with
// `force`; otherwise the disk stays as it was and the memory is kept in a
// send file beside it.
bool keepReceived(const std::string& file, const Served& target, const TransferSession& session,
                  disk::Machine machine, bool force, std::ostream& out, std::ostream& err) {
    const int track = session.receivedTrack();
    const disk::Disk& written = *session.servedDisk();
    std::string error;
    if (target.isDisk && !force) {
        const auto overwritten = disk::tracksOverlapping(target.disk, machine, track);
        if (!overwritten.empty()) {
            err << "lorvan-cli: track " << track << " of the " << disk::machineName(machine)
                << " that the machine wrote takes the place of:\n";
            for (const auto& t : overwritten)
                err << "  track " << t.track << " of the " << disk::machineName(t.machine) << ", "
                    << t.patterns << (t.patterns == 1 ? " pattern" : " patterns") << "\n";
            err << file << " is left as it was (use --force to write the track into it all the same).\n";
            const std::string kept = besideName(file, track, machine);
            QtByteFiles files;
            if (!files.writeAll(kept, disk::trackMemory(written, machine, track).bytes, error)) {
                err << "lorvan-cli: cannot write " << kept << ": " << error << "\n";
                return false;
            }
            err << "The memory received is kept in " << kept << "\n";
            return false;
        }
    }
    if (!target.isDisk) {
        QtByteFiles files;
        if (!files.writeAll(file, disk::trackMemory(written, machine, track).bytes, error)) {
            err << "lorvan-cli: cannot write " << file << ": " << error << "\n";
            return false;
        }
        out << tr(texts::kReceivedInto) << file << "\n";
        return true;
    }
    disk::Disk result = target.disk;
    const int first = disk::firstSectorOfTrack(machine, track);
    for (int s = first; s < first + disk::trackMap(machine).sectorsPerTrack; ++s) {
        result.sector(s).id = written.sector(s).id;
        result.sector(s).data = written.sector(s).data;
    }
    QtByteFiles files;
    disk::StdDiskFolders folders;
    if (auto problem = disk::writeDiskAt(file, result, target.kind, files, folders)) {
        err << "lorvan-cli: cannot write " << file << ": " << terminalText(disk::describe(*problem)) << "\n";
        return false;
    }
    out << tr(texts::kReceivedInto) << file << " (track " << track << ", " << disk::machineName(machine)
        << ")\n";
    return true;
}

int runTransfer(bool receive, const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    if (!QCoreApplication::instance()) {
        err << "lorvan-cli: no event loop for the serial line\n";
        return kExitRefused;
    }

    // A receive writes into a send file unless FILE is a disk already.
    Served served;
    const QFileInfo info(QString::fromStdString(file));
    if (!receive || info.isDir() || (info.exists() && !disk::machineOfMemorySize(info.size()))) {
        auto read = readServed(file, err);
        if (!read) return kExitRefused;
        served = std::move(*read);
    } else if (info.exists()) {
        served.machine = disk::machineOfMemorySize(static_cast<std::size_t>(info.size()));
    }
    if (receive && !served.isDisk) {
        if (std::string why; !writable(file, why)) {
            err << "lorvan-cli: cannot write " << file << ": " << why << "\n";
            return kExitRefused;
        }
    }
    const disk::Machine machine = served.machine ? *served.machine : namedMachine(a);
    int track = 1;
    if (const auto t = a.value("track"))
        track = parseNumber(*t, "track", 1, disk::trackMap(machine).trackCount);
    if (!receive && !served.isDisk) {
        // The send file is the track, on a blank disk.
        if (auto problem = disk::putTrackMemory(served.disk, machine, track, served.memory)) {
            err << "lorvan-cli: " << terminalText(disk::describe(*problem)) << "\n";
            return kExitRefused;
        }
    } else if (!receive && !disk::trackPresent(served.disk, machine, track)) {
        err << "lorvan-cli: " << file << " holds no track " << track << " of the "
            << disk::machineName(machine) << "\n";
        return kExitRefused;
    }

    LinkState link;
    ConsolePrompter prompter(out, err);
    ConsoleWindow window(out, machine);
    QtSerialLine line;
    QtTransferDriver driver;
    TransferSession session({link}, prompter, line, window, driver, platform::hostFacts(), SendFileSteps{});
    // The terminal keeps "Verzonden" or "Ontvangen"; there is no window to
    // hold open.
    session.drive.doneShownMs = 0;
    driver.setSession(&session);
    InterruptAsStop interrupt([&session] { session.stop(); });

    const PortTarget port = targetOf(*a.value("port"));
    QtKeepAwake keepAwake;
    KeptAwake awake(&keepAwake, tr(texts::kTransferRunning));
    if (receive ? session.beginReceiveDisk(port, served.disk, machine, suggestedTrack(served, machine))
                : session.beginSendDisk(port, served.disk, machine, track))
        driver.waitForEnd();

    switch (session.outcome()) {
    case TransferOutcome::Completed:
        break;
    case TransferOutcome::Stopped:
        return interrupt.interrupted ? kExitInterrupted : kExitRefused;
    case TransferOutcome::MachineFailed:
        // What the knitter was told already says it; else the bytes are named.
        if (session.machineTold().empty())
            err << "lorvan-cli: the machine sent what a drive does not take: " << session.machineFault()
                << "\n";
        return kExitLinkFailed;
    case TransferOutcome::LineFailed:
        return kExitLinkFailed;
    default:
        return kExitRefused;
    }
    if (receive && !keepReceived(file, served, session, machine, a.has("force"), out, err))
        return kExitRefused;
    return kExitOk;
}

const char* const kLinkHelp =
    "send, receive: the computer plays the machine's floppy disk drive. PORT is a device\n"
    "  (/dev/ttyUSB0) or a port number 1..4, which stands for the device named in the\n"
    "  settings (Com1Device .. Com4Device). Follow the instructions printed; Ctrl-C stops.\n"
    "  FILE is a send file (a KH-940 or KH-930 memory) or a disk: a disk file (img,\n"
    "  interleaved, pdd1) or a folder of sector files. send serves a send file as track\n"
    "  --track (default 1) of a blank disk, and a disk as it is; the machine loads the\n"
    "  track keyed in after 551. receive takes the track the machine writes (552): into\n"
    "  a send file its memory, into a disk that track, every other sector kept. FILE is\n"
    "  written only when the machine has written a whole track, and then whole. A track\n"
    "  received into a disk that would take the place of another machine's track is\n"
    "  written only with --force; without it the disk stays as it was and the memory is\n"
    "  kept in a send file beside the disk (DISK-trackN-930.bvb; the tool says where).\n"
    "  --machine 930|940 names the machine where FILE does not (a disk, a new file).\n"
    "  Exit status: 0 done, 1 not started (file, port), 2 usage, 3 the line failed or the\n"
    "  machine sent what a drive does not take, 130 stopped with Ctrl-C.\n";

} // namespace

std::vector<Command> linkCommands() {
    // Both commands share one description, shown once in the tool's help and
    // by either command's --help.
    const auto command = [](const char* name, bool receive) {
        return Command{
            name,
            {{"FILE", "send file or disk"}},
            receive ? std::vector<Option>{{"port", "PORT", "port"}, {"machine", "930|940"}, {"force"}}
                    : std::vector<Option>{{"port", "PORT", "port"}, {"track", "N"}, {"machine", "930|940"}},
            kLinkHelp,
            [receive](const Invocation& a, std::ostream& out, std::ostream& err) {
                return runTransfer(receive, a, out, err);
            }};
    };
    return {command("send", false), command("receive", true)};
}

} // namespace lorvan::cli
