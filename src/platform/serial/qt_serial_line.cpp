#include "platform/serial/qt_serial_line.h"

#include <QDeadlineTimer>
#include <cerrno>

#include "link/texts.h"
#include "platform/serial/serial_errors.h"

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace lorvan {

QtSerialLine::QtSerialLine(QObject* parent) : QObject(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialLine::ReadCommBytes);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialLine::portError);
}

QtSerialLine::~QtSerialLine() {
    m_receiver = nullptr;
    close();
}

LineStatus QtSerialLine::failed(int savedErrno) {
    return LineStatus::failure(savedErrno > 0 ? savedErrno : EIO);
}

LineStatus QtSerialLine::createFile(const std::string& device) {
    close();
    m_failurePending = m_failureReported = false;
    m_port.setPortName(QString::fromStdString(device));
    // QSerialPort configures the device as it opens it; these are only a
    // start, the opening sequence sets everything again.
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.clearError();
    errno = 0;
    if (m_port.open(QIODevice::ReadWrite)) return LineStatus::success();
    const int saved = errno;
    return diagnoseOpenFailure(device, m_port.error(), saved);
}

LineStatus QtSerialLine::setupComm(int, int) {
    // The device's own queues are used as they are: the link takes every
    // byte as soon as it arrives, so they never fill.
    return m_port.isOpen() ? LineStatus::success() : LineStatus::failure(EBADF);
}

LineStatus QtSerialLine::setCommTimeouts(const CommTimeouts& timeouts) {
    // Reads never wait here anyway; the write limit bounds how long closing
    // waits for bytes still on their way out.
    if (timeouts.WriteTotalTimeoutConstant > 0)
        m_writeTimeoutMs = static_cast<int>(timeouts.WriteTotalTimeoutConstant);
    return m_port.isOpen() ? LineStatus::success() : LineStatus::failure(EBADF);
}

LineStatus QtSerialLine::setCommState(const Dcb& dcb) {
    m_port.clearError();
    errno = 0;
    if (!m_port.setBaudRate(static_cast<qint32>(dcb.BaudRate))) return failed(errno);

    auto refusedAsUnsupported = [this](int saved, int which) {
        return m_port.error() == QSerialPort::UnsupportedOperationError && saved == which;
    };

    QSerialPort::DataBits bits = QSerialPort::Data8;
    switch (dcb.ByteSize) {
    case 5:
        bits = QSerialPort::Data5;
        break;
    case 6:
        bits = QSerialPort::Data6;
        break;
    case 7:
        bits = QSerialPort::Data7;
        break;
    default:
        bits = QSerialPort::Data8;
        break;
    }
    errno = 0;
    if (!m_port.setDataBits(bits)) {
        // A device without parity (a pseudo-terminal) refuses 7 data bits.
        if (!(bits == QSerialPort::Data7 && refusedAsUnsupported(errno, EINVAL))) return failed(errno);
        m_port.clearError();
    }

    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (dcb.Parity) {
    case DcbParity::None:
        parity = QSerialPort::NoParity;
        break;
    case DcbParity::Odd:
        parity = QSerialPort::OddParity;
        break;
    case DcbParity::Even:
        parity = QSerialPort::EvenParity;
        break;
    case DcbParity::Mark:
        parity = QSerialPort::MarkParity;
        break;
    case DcbParity::Space:
        parity = QSerialPort::SpaceParity;
        break;
    }
    errno = 0;
    if (!m_port.setParity(parity)) {
        if (!(parity == QSerialPort::EvenParity && refusedAsUnsupported(errno, EINVAL))) return failed(errno);
        m_port.clearError();
    }

    QSerialPort::StopBits stop = QSerialPort::OneStop;
    if (dcb.StopBits == DcbStopBits::OneAndHalf) stop = QSerialPort::OneAndHalfStop;
    if (dcb.StopBits == DcbStopBits::Two) stop = QSerialPort::TwoStop;
    errno = 0;
    if (!m_port.setStopBits(stop)) return failed(errno);

    // No handshake of either kind: the XON/XOFF limits of the block take no
    // part, the flags ask for none.
    errno = 0;
    if (!m_port.setFlowControl(QSerialPort::NoFlowControl)) return failed(errno);

    // DTR and RTS held asserted. A device without modem lines cannot.
    const bool dtr = (dcb.flags & kDcbDtrControlMask) == kDcbDtrControlEnable;
    const bool rts = (dcb.flags & kDcbRtsControlMask) == kDcbRtsControlEnable;
    errno = 0;
    if (!m_port.setDataTerminalReady(dtr)) {
        if (!refusedAsUnsupported(errno, ENOTTY)) return failed(errno);
        m_port.clearError();
    }
    errno = 0;
    if (!m_port.setRequestToSend(rts)) {
        if (!refusedAsUnsupported(errno, ENOTTY)) return failed(errno);
        m_port.clearError();
    }
    return LineStatus::success();
}

LineStatus QtSerialLine::purgeComm(PurgeQueue queue) {
    m_port.clearError();
    errno = 0;
    if (!m_port.clear(queue == PurgeQueue::Output ? QSerialPort::Output : QSerialPort::Input))
        return failed(errno);
    return LineStatus::success();
}

LineStatus QtSerialLine::getCommModemStatus() {
    m_port.clearError();
    errno = 0;
    (void)m_port.pinoutSignals();
    if (m_port.error() == QSerialPort::NoError) return LineStatus::success();
    const int saved = errno;
    if (m_port.error() == QSerialPort::UnsupportedOperationError && saved == ENOTTY) {
        m_port.clearError();
        return LineStatus::success();
    }
    return failed(saved);
}

void QtSerialLine::write(const std::uint8_t* data, std::size_t count) {
    if (!m_port.isOpen() || m_failurePending || count == 0) return;
    // When the device took only part of an earlier write, QSerialPort holds
    // the rest and hands it over as soon as the device has room again
    // (bytesWritten follows). New bytes queue up behind it; handing them
    // over now would only find the device full again.
    const bool deviceFull = m_port.bytesToWrite() > 0;
    m_inWrite = true;
    errno = 0;
    const qint64 n = m_port.write(reinterpret_cast<const char*>(data), static_cast<qint64>(count));
    const int saved = errno;
    if (n >= 0 && !deviceFull) m_port.flush(); // to the device now, not at the next turn of the event loop
    m_inWrite = false;
    if (n < 0 && !m_failurePending) {
        m_failurePending = true;
        m_failedOperation = texts::kOpWriteFile;
        m_failureErc = saved > 0 ? saved : EIO;
    }
    // A failure found while writing is reported before the caller goes on,
    // so that nothing after a lost write counts as sent.
    if (m_failurePending) reportFailure();
}

void QtSerialLine::close() {
    if (!m_port.isOpen()) return;
    // Bytes QSerialPort still holds go to the device first; the device sends
    // what it holds before it lets go of the line. A caller that wants them
    // dropped (the stop button) empties the output queue first.
    if (!m_failurePending) {
        QDeadlineTimer deadline(m_writeTimeoutMs);
        while (m_port.bytesToWrite() > 0 && !deadline.hasExpired())
            if (!m_port.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
    }
    m_port.close();
}

bool QtSerialLine::isOpen() const {
    return m_port.isOpen();
}

void QtSerialLine::setReceiver(LineReceiver* receiver) {
    m_receiver = receiver;
}

void QtSerialLine::ReadCommBytes() {
    if (!m_port.isOpen()) return;
    const QByteArray bytes = m_port.readAll();
    if (bytes.isEmpty() || !m_receiver || m_failurePending) return;
    m_receiver->lineBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
}

void QtSerialLine::portError(QSerialPort::SerialPortError error) {
    // QSerialPort reports a failed read or write from right after the
    // system call, so errno is still the call's own number.
    const int saved = errno;
    if (error != QSerialPort::ReadError && error != QSerialPort::WriteError &&
        error != QSerialPort::ResourceError)
        return; // the opening sequence deals with its own errors
    if (!m_port.isOpen() || m_failurePending) return;
    long erc = saved;
#ifdef Q_OS_UNIX
    // A device that has gone (the cable pulled, the other end of a
    // pseudo-terminal closed) reads as the end of the file, and the error
    // text QSerialPort then shows is stale. The line's hang-up says what
    // happened.
    pollfd p{static_cast<int>(m_port.handle()), POLLIN, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) erc = EIO;
#endif
    if (error == QSerialPort::ResourceError && erc == EAGAIN) {
        // The device had no room for what was written, or nothing to read
        // after all: nothing is lost. Unsent bytes stay with QSerialPort until
        // the device has room; reading, which QSerialPort pauses on this
        // error, is taken up again.
        m_port.clearError();
        QMetaObject::invokeMethod(this, &QtSerialLine::ReadCommBytes, Qt::QueuedConnection);
        return;
    }
    m_failurePending = true;
    m_failedOperation = error == QSerialPort::WriteError ? texts::kOpWriteFile : texts::kOpReadFile;
    m_failureErc = erc > 0 ? erc : EIO;
    // Reported from a clean stack: QSerialPort is still inside its own
    // notification here, and the report closes the port.
    if (!m_inWrite) QMetaObject::invokeMethod(this, &QtSerialLine::reportFailure, Qt::QueuedConnection);
}

void QtSerialLine::reportFailure() {
    if (!m_failurePending || m_failureReported) return;
    m_failureReported = true;
    m_port.close();
    if (m_receiver) m_receiver->lineFailed(m_failedOperation, m_failureErc);
}

} // namespace lorvan
