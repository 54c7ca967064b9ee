#pragma once
// Opening the serial port to the machine: which device a port number stands
// for, the mode texts the port is configured from, the opening sequence with
// a report of the step that failed, and a Dutch explanation of why a device
// could not be opened.
#include <cstdint>
#include <optional>
#include <string>

#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "ports/serial_line.h"
#include "ports/settings_store.h"

namespace lorvan::link {

inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 4;
inline constexpr int kQueueSize = 1500;

// The port the link opens: its name as the program shows it ("Com2") and the
// device that stands for it on this system. `deviceChosen` tells that the
// device is the one the settings give the port number, which the knitter can
// change in the settings window; a port given by its device alone, or a port
// number that is the device's own name (COM2), has none to choose.
struct PortTarget {
    std::string name;
    std::string device;
    bool deviceChosen = false;
};

// "Com" followed by the port digit; the program's own name for port 1..4.
std::string portName(int portNo);

// The settings text that keeps the device of port `portNo` ("Com2Device").
std::string portDeviceKey(int portNo);

// The device port `portNo` (1..4) stands for on the system when the settings
// name none.
std::string defaultPortDevice(const PlatformFacts& system, int portNo);

// The device of port `portNo` from the settings, or its default; a missing
// entry is written with its default so that the knitter finds all four in the
// settings file and can change them.
std::string portDevice(SettingsStore& settings, const PlatformFacts& system, int portNo);

// The port for a port number: name and device. Devices not in the settings
// yet are written there with their defaults, all four of them.
PortTarget portTarget(SettingsStore& settings, const PlatformFacts& system, int portNo);

// Fills `dcb` from a mode text such as "Com2: baud=9600 parity=N data=8
// stop=1". Fields the text does not name keep their values. Returns false,
// leaving `dcb` as it was, when the text is not understood.
bool BuildCommDCB(const std::string& mode, Dcb& dcb);

// The mode texts of the two configurations of an opening.
std::string firstModeText(const std::string& portName);
std::string finalModeText(const std::string& portName);

// Opens and configures the port: 9600 baud, 8 data bits, no parity, one stop
// bit, DTR and RTS asserted, both queues emptied while still at 7 data bits
// and even parity. Returns 0, or the operating system's error number negated
// after `ErrorBox` has named the failing step (a mode text that is not
// understood counts as the system's invalid parameter). `problem`, when
// given, receives what the system told about a device that could not be
// opened.
std::int16_t OpenComPort(SerialLine& line, Dcb& dcb, Prompter& prompter, const PortTarget& port,
                         const PlatformFacts& system, LineStatus* problem = nullptr);

// The warning for a failed serial operation: `words`, the text that says
// what failed, then the operation's name and the system's error number as
// `ErrorBox` writes them, in brackets.
std::string linkFailureText(const char* words, const std::string& operation, long erc);
void linkErrorBox(Prompter& prompter, const char* words, const std::string& operation, long erc);

// The Dutch explanation of why `port` could not be opened, or nothing when
// the system told nothing more than the error number.
std::optional<std::string> portProblemText(const PortTarget& port, const LineStatus& status);

} // namespace lorvan::link
