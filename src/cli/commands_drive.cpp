// A real floppy drive from the command line: the computer plays the
// knitting machine towards the drive and reads or writes a whole disk.
//
//   drive status --port P             the drive's condition
//   drive read OUT --port P           the disk into a disk file or folder,
//                                     written only once the whole disk is read
//   drive write DISK --port P         a disk file onto the disk, checked by
//                                     reading it back
//
// The progress is one line that updates itself; Ctrl-C stops after the
// command in hand, with the drive left ready for the machine.
#include <QCoreApplication>
#include <QFileInfo>
#include <memory>
#include <ostream>

#include "app/drive_session.h"
#include "cli/cli.h"
#include "cli/disk_file.h"
#include "cli/interrupt.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "link/texts.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "platform/system/qt_keep_awake.h"

namespace lorvan::cli {

using namespace lorvan::link;
namespace {

// Statuses beyond those of cli.h: 3 when the drive fails or stops answering, 130 when Ctrl-C
// stopped the step, the status a shell reports for a process ended by SIGINT.
constexpr int kExitDriveFailed = 3;
constexpr int kExitInterrupted = 130;

// Messages on the terminal: warnings to standard error.
class DrivePrompter : public Prompter {
  public:
    explicit DrivePrompter(std::ostream& err) : m_err(err) {}
    // Prints the prompt's translated text on err and answers with its default button at once, so a
    // session never waits for a reply the terminal cannot give.
    Answer ask(const Prompt& p) override {
        m_err << "lorvan-cli: " << terminalText(tr(p.text.c_str())) << "\n";
        return p.defaultButton;
    }

  private:
    std::ostream& m_err;
};

// A lone digit 1..4 is a port number, resolved from the stored settings and the host's facts; any
// other text is a device name used for both fields. Example: "2" looks up port 2, while
// "/dev/ttyUSB0" and "5" are taken as device names.
PortTarget targetOf(const std::string& port) {
    if (port.size() == 1 && port[0] >= '1' && port[0] <= '4') {
        QtSettingsStore settings;
        return portTarget(settings, platform::hostFacts(), port[0] - '0');
    }
    return {port, port};
}

// How one step with the drive ended.
struct StepResult {
    // Idle until the session reports; client is set only when the session started, and failure
    // holds the session's text for a step that did not end done.
    DriveSession::Outcome outcome = DriveSession::Outcome::Idle;
    std::optional<DriveClient> client;
    std::string failure;
    bool interrupted = false;
};

// Runs `client` on the drive at --port, the progress as one line on `out`.
StepResult runStep(const Invocation& a, DriveClient client, std::ostream& out, std::ostream& err) {
    // Each call builds its own line, driver and session, so runWrite's survey and write are two
    // separate sessions on the port. The driver is given the session before begin, and waitForEnd
    // runs only when begin accepted the target and client. Ctrl-C, through InterruptAsStop, asks
    // the session to stop, and the computer is held awake only while the session says it is busy.
    StepResult result;
    DrivePrompter prompter(err);
    QtSerialLine line;
    QtTransferDriver driver;
    DriveSession session(line, driver, prompter, platform::hostFacts());
    driver.setSession(&session);
    bool progressShown = false;
    session.onProgress = [&](const DriveProgress& p) {
        // The carriage return sends the cursor to the start of the line, so each report overwrites
        // the last; the trailing spaces cover what a longer earlier report left.
        out << "\r" << terminalText(progressText(p)) << "   ";
        out.flush();
        progressShown = true;
    };
    InterruptAsStop interrupt([&session] { session.stop(); });
    QtKeepAwake keepAwake;
    session.onBusy = [&keepAwake](bool busy) {
        if (busy)
            keepAwake.hold(tr(texts::kTransferRunning));
        else
            keepAwake.release();
    };
    if (session.begin(targetOf(*a.value("port")), std::move(client))) driver.waitForEnd();
    // Ends the progress line so later output starts on a line of its own.
    if (progressShown) out << "\n";
    result.outcome = session.outcome();
    // NotStarted leaves client empty; the commands read client only after unlessDone, which
    // returns a status for NotStarted.
    if (result.outcome != DriveSession::Outcome::NotStarted) result.client = session.client();
    result.failure = session.failure();
    result.interrupted = interrupt.interrupted;
    return result;
}

// The exit status of a step that did not end done, after saying why.
std::optional<int> unlessDone(const StepResult& r, std::ostream& err) {
    // Example: a step stopped by Ctrl-C prints its failure and gives 130, one stopped otherwise
    // gives 1; NotStarted and Idle give 1 with nothing printed here; any other outcome but Done
    // prints the failure and gives 3.
    switch (r.outcome) {
    case DriveSession::Outcome::Done:
        return std::nullopt;
    case DriveSession::Outcome::NotStarted:
    case DriveSession::Outcome::Idle:
        return kExitRefused;
    case DriveSession::Outcome::Stopped:
        err << "lorvan-cli: " << terminalText(r.failure) << "\n";
        return r.interrupted ? kExitInterrupted : kExitRefused;
    default:
        err << "lorvan-cli: " << terminalText(r.failure) << "\n";
        return kExitDriveFailed;
    }
}

bool needsEventLoop(std::ostream& err) {
    // The serial line needs a QCoreApplication; without one the command is refused before any step
    // runs.
    if (QCoreApplication::instance()) return true;
    err << "lorvan-cli: no event loop for the serial line\n";
    return false;
}

// Example: {3, 17, 42} gives "3, 17, 42".
std::string sectorList(const std::vector<int>& sectors) {
    std::string s;
    for (int n : sectors)
        s += (s.empty() ? "" : ", ") + std::to_string(n);
    return s;
}

// Only the first %1 of the translated text is replaced; a text without one comes back without the
// list.
std::string withList(const char* text, const std::vector<int>& sectors) {
    std::string s = tr(text);
    const auto at = s.find("%1");
    if (at != std::string::npos) s.replace(at, 2, sectorList(sectors));
    return s;
}

// The drive's condition is read before the outcome: a drive with no disk has still answered, and
// that ends with status 0. Only without a condition does the outcome decide; a step that ended
// Done without one prints nothing and exits 0.
int runStatus(const Invocation& a, std::ostream& out, std::ostream& err) {
    if (!needsEventLoop(err)) return kExitRefused;
    const StepResult r = runStep(a, DriveClient::status(), out, err);
    // A drive without a disk has still told its condition.
    if (r.client && r.client->condition()) {
        const DriveCondition c = *r.client->condition();
        if (c.noDisk()) {
            out << terminalText(tr(texts::kDriveNoDisk)) << "\n";
            return kExitOk;
        }
        out << terminalText(tr(texts::kDriveDiskPresent)) << "\n";
        if (c.writeProtected()) out << terminalText(tr(texts::kDriveWriteProtected)) << "\n";
        if (c.changed()) out << terminalText(tr(texts::kDriveDiskChanged)) << "\n";
        return kExitOk;
    }
    if (auto status = unlessDone(r, err)) return *status;
    return kExitOk;
}

// The kind OUT is written as: --format, else by its name (.pdd1, .img),
// else a folder of sector files.
disk::DiskFileKind kindFor(const Invocation& a, const std::string& path) {
    // Unlike disk put, a name with no known suffix means a folder, as does an existing directory.
    // The kind is settled before the drive is touched, so a bad --format ends as a usage error
    // first.
    if (const auto f = a.value("format")) {
        const auto kind = disk::kindOfName(*f);
        if (!kind)
            throw UsageError("--format: '" + *f + "' is no disk file kind (folder, img, interleaved, pdd1)");
        return *kind;
    }
    if (QFileInfo(QString::fromStdString(path)).isDir()) return disk::DiskFileKind::Folder;
    return disk::newKindOfName(path).value_or(disk::DiskFileKind::Folder);
}

// Nothing is written until the read step is done and its unread sectors are accepted: without
// --keep any unread sector refuses the run and OUT is left untouched; with --keep the disk is
// written with those sectors as the client left them.
int runRead(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& path = a.argument(0);
    const disk::DiskFileKind kind = kindFor(a, path);
    if (!needsEventLoop(err)) return kExitRefused;
    const StepResult r = runStep(a, DriveClient::readDisk(), out, err);
    if (auto status = unlessDone(r, err)) return *status;
    const DriveClient& c = *r.client;
    if (!c.unreadSectors().empty()) {
        err << "lorvan-cli: " << terminalText(withList(texts::kDriveSectorsUnread, c.unreadSectors()))
            << "\n";
        if (!a.has("keep")) {
            err << path << " is not written (use --keep to keep the disk with those sectors blank).\n";
            return kExitRefused;
        }
    }
    QtByteFiles files;
    disk::StdDiskFolders folders;
    // writeDiskAt takes both a byte-file writer and a folder maker, so the one call serves every
    // kind.
    if (auto problem = disk::writeDiskAt(path, c.disk(), kind, files, folders)) {
        err << "lorvan-cli: cannot write " << path << ": " << terminalText(disk::describe(*problem)) << "\n";
        return kExitRefused;
    }
    out << terminalText(tr(texts::kDriveDiskRead)) << " " << path << " (" << disk::kindName(kind) << ")\n";
    for (const disk::TrackListing& t : disk::presentTracks(c.disk()))
        out << "  " << trackLine(t) << "\n";
    return kExitOk;
}

// DISK is read before the drive is touched, so a bad file refuses at once. A survey step then
// shows what the drive holds; a formatted disk with tracks holding patterns is refused without
// --force, and an unformatted one is formatted whatever --format-disk says.
int runWrite(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& path = a.argument(0);
    const auto opened = readDisk(path, err);
    if (!opened) return kExitRefused;
    if (!needsEventLoop(err)) return kExitRefused;

    // What is on the disk in the drive now.
    const StepResult survey = runStep(a, DriveClient::survey(), out, err);
    if (auto status = unlessDone(survey, err)) return *status;
    bool format = a.has("format-disk");
    if (survey.client->unformatted()) {
        out << terminalText(tr(texts::kDriveNotFormatted)) << "\n";
        format = true;
    } else {
        int withPatterns = 0;
        for (const disk::TrackListing& t : disk::presentTracks(survey.client->disk())) {
            out << "  " << trackLine(t) << "\n";
            if (t.patterns > 0) ++withPatterns;
        }
        if (withPatterns > 0 && !a.has("force")) {
            err << "lorvan-cli: the disk in the drive holds " << withPatterns
                << (withPatterns == 1 ? " track" : " tracks")
                << " with patterns; it is left as it was (use --force to write over it).\n";
            return kExitRefused;
        }
    }

    // The write step reads every sector back; any that differ from DISK are named and the run ends
    // with status 1 even though the drive reported done.
    const StepResult written = runStep(a, DriveClient::writeDisk(opened->disk, format), out, err);
    if (auto status = unlessDone(written, err)) return *status;
    const auto& differ = written.client->differingSectors();
    if (!differ.empty()) {
        err << "lorvan-cli: " << terminalText(withList(texts::kDriveSectorsDiffer, differ)) << "\n";
        return kExitRefused;
    }
    out << terminalText(tr(texts::kDriveWrittenAndChecked)) << "\n";
    return kExitOk;
}

// One help text for all three drive commands, so --help on any of them describes the others too.
const char* const kDriveHelp =
    "drive status, read, write: the computer plays the knitting machine towards a real\n"
    "  floppy drive of the machines on PORT (a device such as /dev/ttyUSB0, or a port\n"
    "  number 1..4 as for send and receive). Ctrl-C stops after the command in hand and\n"
    "  leaves the drive ready for the machine.\n"
    "  drive status   says whether a disk is in the drive, write-protected or changed.\n"
    "  drive read     reads all 80 sectors into OUT, a disk file of the kind --format names\n"
    "                 (folder, img, interleaved, pdd1; by default pdd1 for a .pdd1 name,\n"
    "                 img for .img, else a folder). OUT is written only once the whole\n"
    "                 disk is read. A sector that cannot be read after three tries is\n"
    "                 named; with --keep the rest is kept and that sector left blank.\n"
    "  drive write    writes DISK onto the disk in the drive and reads every sector back to\n"
    "                 check it. A disk that holds tracks with patterns is only written over\n"
    "                 with --force. --format-disk formats the disk first (done anyway for\n"
    "                 a disk that is not formatted for 1024-byte sectors); then only the\n"
    "                 sectors that are not blank are written, else all 80.\n"
    "  Exit status: 0 done, 1 refused (file, port, disk with patterns, sectors unread or\n"
    "  different), 2 usage, 3 the drive failed or stopped answering, 130 Ctrl-C.\n";

} // namespace

std::vector<Command> driveCommands() {
    // Required, naming "port" in the missing-option message; shared by all three commands.
    const Option port{"port", "PORT", "port"};
    return {
        {"drive status", {}, {port}, kDriveHelp, runStatus},
        {"drive read",
         {{"OUT", "disk file or folder to write"}},
         {port, {"format", "folder|img|interleaved|pdd1"}, {"keep"}},
         kDriveHelp,
         runRead},
        {"drive write",
         {{"DISK", "disk file or folder"}},
         {port, {"format-disk"}, {"force"}},
         kDriveHelp,
         runWrite},
    };
}

} // namespace lorvan::cli
