/*
 * Turns a port number into a port target whose device comes from the settings store, falling back
 * to the platform default and writing it back. It also parses mode texts into a Dcb and opens a
 * SerialLine in a fixed order: create, queue setup, timeouts, a first configuration with both
 * queues purged, the final configuration and a modem status check. A failing step closes the line
 * when it is already open, warns with the step's name and reports the status through `problem`.
 * portProblemText builds the explanation for such a status from the port's name, device and device
 * group.
 */
#include "link/comm_port.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "common/text_format.h"
#include "common/translate.h"
#include "link/texts.h"

namespace lorvan::link {
namespace {

std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains `what` is not
    // replaced again and the loop ends.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

bool parseNumber(const std::string& text, unsigned long& out) {
    // At most 9 digits keeps the value below 10^9, within an unsigned long; a sign, blank or empty
    // text is refused.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::strtoul(text.c_str(), nullptr, 10);
    return true;
}

std::string lower(std::string s) {
    // Only ASCII letters change, which is enough for the mode texts' keys and values.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

std::string portName(int portNo) {
    return std::string("Com") + static_cast<char>('0' + portNo);
}

std::string portDeviceKey(int portNo) {
    return portName(portNo) + "Device";
}

std::string defaultPortDevice(const PlatformFacts& system, int portNo) {
    // An out-of-range number falls back to the last port; ports 1..4 index entries 0..3 of the
    // defaults.
    if (portNo < kFirstPort || portNo > kLastPort) portNo = kLastPort;
    return system.defaultPortDevices[static_cast<std::size_t>(portNo - kFirstPort)];
}

std::string portDevice(SettingsStore& settings, const PlatformFacts& system, int portNo) {
    const std::string key = portDeviceKey(portNo);
    // An empty stored text counts as missing and is overwritten with the default.
    if (auto stored = settings.readText(key); stored && !stored->empty()) return *stored;
    const std::string device = defaultPortDevice(system, portNo);
    settings.writeText(key, device);
    settings.sync();
    return device;
}

PortTarget portTarget(SettingsStore& settings, const PlatformFacts& system, int portNo) {
    // Here an out-of-range number falls back to port 2, while defaultPortDevice falls back to the
    // last port.
    if (portNo < kFirstPort || portNo > kLastPort) portNo = 2;
    // All four are written out, so that the settings show the knitter what
    // each number stands for.
    for (int n = kFirstPort; n <= kLastPort; ++n)
        if (n != portNo) (void)portDevice(settings, system, n);
    // The chosen port's device is read last; if it is missing, this call writes it as well.
    return {portName(portNo), portDevice(settings, system, portNo), system.portDevicesChosen};
}

bool BuildCommDCB(const std::string& mode, Dcb& dcb) {
    // An optional "<port>:" in front, then key=value pairs separated by blanks.
    std::string rest = mode;
    // Only the text after the first colon counts, so "Com2: baud=9600" and "baud=9600" read alike.
    if (const auto colon = rest.find(':'); colon != std::string::npos) rest = rest.substr(colon + 1);
    // Changes go to a copy and reach `dcb` only once every pair is understood; a key given twice
    // keeps its last value.
    Dcb result = dcb;
    std::istringstream words(rest);
    std::string word;
    bool any = false;
    while (words >> word) {
        const auto eq = word.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        const std::string key = lower(word.substr(0, eq));
        // Keys and values are lowercased, so parity=E and PARITY=e both give even parity.
        const std::string value = lower(word.substr(eq + 1));
        unsigned long n = 0;
        if (key == "baud") {
            // A baud rate of 0 is refused.
            if (!parseNumber(value, n) || n == 0) return false;
            result.BaudRate = static_cast<std::uint32_t>(n);
        } else if (key == "parity") {
            if (value == "n")
                result.Parity = DcbParity::None;
            else if (value == "o")
                result.Parity = DcbParity::Odd;
            else if (value == "e")
                result.Parity = DcbParity::Even;
            else if (value == "m")
                result.Parity = DcbParity::Mark;
            else if (value == "s")
                result.Parity = DcbParity::Space;
            else
                return false;
        } else if (key == "data") {
            if (!parseNumber(value, n) || n < 5 || n > 8) return false;
            result.ByteSize = static_cast<std::uint8_t>(n);
        } else if (key == "stop") {
            if (value == "1")
                result.StopBits = DcbStopBits::One;
            else if (value == "1.5")
                result.StopBits = DcbStopBits::OneAndHalf;
            else if (value == "2")
                result.StopBits = DcbStopBits::Two;
            else
                return false;
        } else {
            return false;
        }
        any = true;
    }
    // A text with no pairs, such as "Com2:", is not understood.
    if (!any) return false;
    dcb = result;
    return true;
}

std::string firstModeText(const std::string& name) {
    return name + ": baud=9600 parity=E data=7 stop=1";
}
std::string finalModeText(const std::string& name) {
    return name + ": baud=9600 parity=N data=8 stop=1";
}

std::string linkFailureText(const char* words, const std::string& operation, long erc) {
    // The carriage return puts the bracketed part on its own line; the operation's name is
    // followed directly by the number.
    return tr(words) + "\r(" + operation + Str(erc) + ")";
}

void linkErrorBox(Prompter& prompter, const char* words, const std::string& operation, long erc) {
    warn(prompter, linkFailureText(words, operation, erc));
}

std::int16_t OpenComPort(SerialLine& line, Dcb& dcb, Prompter& prompter, const PortTarget& port,
                         const PlatformFacts& system, LineStatus* problem) {
    // The error exit: name the step, give up with the error number negated.
    // An error number that cannot be shown negated in 16 bits still gives a
    // result below 0.
    auto fail = [&](const char* operation, const LineStatus& status,
                    const char* words = texts::kPortCannotOpen) -> std::int16_t {
        if (problem) *problem = status;
        linkErrorBox(prompter, words, operation, status.erc);
        // Error 5 gives -5; error 0, a negative number or 70000 gives -1.
        if (status.erc > 0 && status.erc <= 32767) return static_cast<std::int16_t>(-status.erc);
        return -1;
    };
    // Whatever step fails after the device is open, the device is let go
    // again, so that the next attempt does not find it in use by ourselves.
    auto failOpen = [&](const char* operation, const LineStatus& status) {
        line.close();
        return fail(operation, status, texts::kPortCannotSetUp);
    };

    // A failed create uses `fail`, not `failOpen`: nothing is open yet to close.
    if (auto s = line.createFile(port.device); !s.ok) return fail(texts::kOpCreateFile, s);
    // Both the input and the output queue are asked for kQueueSize bytes.
    if (auto s = line.setupComm(kQueueSize, kQueueSize); !s.ok) return failOpen(texts::kOpSetupComm, s);

    CommTimeouts timeouts;
    timeouts.ReadIntervalTimeout = 0xFFFFFFFFu; // reads return at once with what has arrived
    timeouts.WriteTotalTimeoutConstant = 65000;
    if (auto s = line.setCommTimeouts(timeouts); !s.ok) return failOpen(texts::kOpSetCommTimeouts, s);

    // First configuration: 7 data bits and even parity while the queues are
    // emptied.
    if (!BuildCommDCB(firstModeText(port.name), dcb))
        return failOpen(texts::kOpBuildCommDCB1, LineStatus::failure(system.invalidParameterError));
    // The flags are ORed onto whatever `dcb` already holds, so bits set before stay set.
    dcb.flags |= kDcbDtrControlEnable | kDcbRtsControlEnable;
    dcb.XoffLim = 10;
    dcb.XonLim = 10;
    // 17 and 19 are the ASCII XON (DC1) and XOFF (DC3) characters.
    dcb.XonChar = 17;
    dcb.XoffChar = 19;
    if (auto s = line.setCommState(dcb); !s.ok) return failOpen(texts::kOpSetCommState, s);
    // Output is purged before input; a failure of either reports the same step name.
    if (auto s = line.purgeComm(PurgeQueue::Output); !s.ok) return failOpen(texts::kOpPurgeComm1, s);
    if (auto s = line.purgeComm(PurgeQueue::Input); !s.ok) return failOpen(texts::kOpPurgeComm1, s);

    // Final configuration: 9600 baud, 8 data bits, no parity, 1 stop bit.
    if (!BuildCommDCB(finalModeText(port.name), dcb))
        return failOpen(texts::kOpBuildCommDCB2, LineStatus::failure(system.invalidParameterError));
    dcb.flags |= kDcbDtrControlEnable | kDcbRtsControlEnable;
    dcb.XoffLim = 1125;
    dcb.XonLim = 0;
    if (auto s = line.setCommState(dcb); !s.ok) return failOpen(texts::kOpSetCommState, s);
    // Only the call's success is checked; the status it reads is not used here.
    if (auto s = line.getCommModemStatus(); !s.ok) return failOpen(texts::kOpGetCommModemStatus, s);

    // On success `problem` is reset, so an earlier failure's status does not linger.
    if (problem) *problem = LineStatus::success();
    return 0;
}

std::optional<std::string> portProblemText(const PortTarget& port, const LineStatus& status) {
    const char* text = nullptr;
    // Each problem value sets `text`; None alone returns no explanation.
    switch (status.problem) {
    case PortProblem::None:
        return std::nullopt;
    case PortProblem::NotFound:
        text = texts::kWhyNotFound;
        break;
    case PortProblem::NoPermission:
        text = texts::kWhyNoPermission;
        break;
    case PortProblem::InUse:
        text = texts::kWhyInUse;
        break;
    case PortProblem::NotSerial:
        text = texts::kWhyNotSerial;
        break;
    case PortProblem::Other:
        text = texts::kWhyOther;
        break;
    }
    std::string s = tr(text);
    // A port number that stands for a device the knitter chooses in the
    // settings window: the device may be the wrong one.
    const bool wrongDevice = status.problem == PortProblem::NotFound ||
                             status.problem == PortProblem::NotSerial || status.problem == PortProblem::Other;
    // NoPermission and InUse never get the hint to choose another device.
    if (wrongDevice && port.deviceChosen) s += tr(texts::kChooseOtherDevice);
    // A port given by its device alone is named once.
    if (port.name.empty() || port.name == port.device) {
        // The bracketed form and the translated device-of-port phrase both collapse to the device
        // alone before %1 and %2 are filled in.
        s = replaceAll(s, "%1 (%2)", "%2");
        s = replaceAll(s, tr(texts::kWhyDeviceOfPort), "%2");
    }
    s = replaceAll(s, "%1", port.name);
    s = replaceAll(s, "%2", port.device);
    // An empty device group is shown as dialout.
    return replaceAll(s, "%3", status.deviceGroup.empty() ? std::string("dialout") : status.deviceGroup);
}

} // namespace lorvan::link
