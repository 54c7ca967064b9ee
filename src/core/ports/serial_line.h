#pragma once
// The serial line to the knitting machine's cable, as the link needs it.
//
// The opening sequence is run by the link itself, one primitive at a time, so
// that every step can fail on its own and be reported by its name; the line
// only carries each step out on the real device. Reading is event-driven: the
// line hands every byte that arrives to its receiver as soon as it is there,
// and never waits for more.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lorvan {

// The device-control block: the settings a port is configured with. Field
// names and values follow the serial interface the program was first written
// for, so a block means the same thing on every system.
inline constexpr std::uint32_t kDcbDtrControlEnable = 0x0010; // DTR held asserted
inline constexpr std::uint32_t kDcbRtsControlEnable = 0x1000; // RTS held asserted
inline constexpr std::uint32_t kDcbDtrControlMask = 0x0030;
inline constexpr std::uint32_t kDcbRtsControlMask = 0x3000;
enum class DcbParity : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class DcbStopBits : std::uint8_t { One = 0, OneAndHalf = 1, Two = 2 };

struct Dcb {
    std::uint32_t flags = 0;
    std::uint32_t BaudRate = 0;
    std::uint8_t ByteSize = 0;
    DcbParity Parity = DcbParity::None;
    DcbStopBits StopBits = DcbStopBits::One;
    std::uint16_t XonLim = 0;
    std::uint16_t XoffLim = 0;
    std::uint8_t XonChar = 0;
    std::uint8_t XoffChar = 0;
    bool operator==(const Dcb&) const = default;
};

// Time-outs in milliseconds. The link asks for reads that return at once with
// what has arrived and for writes that may take up to 65 seconds.
struct CommTimeouts {
    std::uint32_t ReadIntervalTimeout = 0;
    std::uint32_t ReadTotalTimeoutMultiplier = 0;
    std::uint32_t ReadTotalTimeoutConstant = 0;
    std::uint32_t WriteTotalTimeoutMultiplier = 0;
    std::uint32_t WriteTotalTimeoutConstant = 0;
    bool operator==(const CommTimeouts&) const = default;
};

enum class PurgeQueue { Output, Input };

// Why a device could not be opened, as far as the system tells.
enum class PortProblem { None, NotFound, NoPermission, InUse, NotSerial, Other };

// Outcome of one step. `erc` is the operating system's error number of a
// failed step.
struct LineStatus {
    bool ok = true;
    long erc = 0;
    PortProblem problem = PortProblem::None;
    std::string deviceGroup; // the group that owns the device (NoPermission)

    static LineStatus success() { return {}; }
    static LineStatus failure(long erc, PortProblem problem = PortProblem::Other, std::string group = {}) {
        return {false, erc, problem, std::move(group)};
    }
};

// Where the line delivers what happens on it while it is open.
class LineReceiver {
  public:
    virtual ~LineReceiver() = default;
    // Bytes that have arrived, in order.
    virtual void lineBytes(const std::uint8_t* data, std::size_t count) = 0;
    // A read or a write failed; the line has closed itself already.
    // `operation` is "ReadFile" or "WriteFile".
    virtual void lineFailed(const std::string& operation, long erc) = 0;
};

class SerialLine {
  public:
    virtual ~SerialLine() = default;

    // Opens the device for reading and writing, for this program alone.
    virtual LineStatus createFile(const std::string& device) = 0;
    virtual LineStatus setupComm(int inQueue, int outQueue) = 0;
    virtual LineStatus setCommTimeouts(const CommTimeouts& timeouts) = 0;
    virtual LineStatus setCommState(const Dcb& dcb) = 0;
    virtual LineStatus purgeComm(PurgeQueue queue) = 0;
    // Reads the modem-status lines; only success matters.
    virtual LineStatus getCommModemStatus() = 0;

    // Queues all bytes for sending at once; a failure is reported to the
    // receiver.
    virtual void write(const std::uint8_t* data, std::size_t count) = 0;
    // Closes the device; harmless when it is closed already. Bytes already
    // handed over are still sent.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual void setReceiver(LineReceiver* receiver) = 0;
};

} // namespace lorvan
