#pragma once
// The serial line through QSerialPort.
//
// Reading is driven by QSerialPort's readyRead: whatever has arrived is
// handed to the receiver at once (`ReadCommBytes`), so the program never
// polls and never waits for the machine. A write is handed to the device at
// once as well, so the answer to the machine goes out while the event that
// asked for it is still being handled; what a full device cannot take yet
// follows as soon as it has room.
//
// Some devices lack what a real serial port has: a pseudo-terminal refuses 7
// data bits with even parity and has no modem lines. Exactly those refusals
// are taken as success; the link works without them, the knitting machine
// never sees the difference.
#include <QObject>
#include <QSerialPort>

#include "ports/serial_line.h"

namespace lorvan {

class QtSerialLine : public QObject, public SerialLine {
    Q_OBJECT
  public:
    explicit QtSerialLine(QObject* parent = nullptr);
    ~QtSerialLine() override;

    LineStatus createFile(const std::string& device) override;
    LineStatus setupComm(int inQueue, int outQueue) override;
    LineStatus setCommTimeouts(const CommTimeouts& timeouts) override;
    LineStatus setCommState(const Dcb& dcb) override;
    LineStatus purgeComm(PurgeQueue queue) override;
    LineStatus getCommModemStatus() override;
    void write(const std::uint8_t* data, std::size_t count) override;
    void close() override;
    bool isOpen() const override;
    void setReceiver(LineReceiver* receiver) override;

    // The device in use, for diagnostics.
    QString device() const { return m_port.portName(); }

  private:
    // Takes every byte that has arrived and hands it on.
    void ReadCommBytes();
    void portError(QSerialPort::SerialPortError error);
    void reportFailure();
    // A failed step with the error number the failing call left in errno.
    static LineStatus failed(int savedErrno);

    QSerialPort m_port;
    LineReceiver* m_receiver = nullptr;
    int m_writeTimeoutMs = 65000;
    bool m_inWrite = false;
    // A read or write failure waiting to be reported (once).
    bool m_failurePending = false;
    bool m_failureReported = false;
    std::string m_failedOperation;
    long m_failureErc = 0;
};

} // namespace lorvan
