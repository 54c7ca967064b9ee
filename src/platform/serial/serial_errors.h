#pragma once
// What the operating system says when a serial device misbehaves: the error
// number behind a QSerialPort error, and why a device could not be opened.
#include <QSerialPort>
#include <QString>
#include <string>

#include "ports/serial_line.h"

namespace lorvan {

// The error number whose system text QSerialPort reported, or 0 when the text
// is none of them.
long errnoFromErrorString(const QString& text);

// The error number of the last failed call on `port`: from the text it
// recorded, else `savedErrno` (errno taken right after the call).
long lastPortError(const QSerialPort& port, int savedErrno);

// Why `device` could not be opened, found by looking at the device itself
// after QSerialPort gave up: missing, not ours to open (and which group owns
// it), held by another program, or not a serial port at all.
LineStatus diagnoseOpenFailure(const std::string& device, QSerialPort::SerialPortError error, long reported);

} // namespace lorvan
