#pragma once
// What the operating system says when a serial device could not be opened.
// The error number of a failed call is errno as the call left it: QSerialPort
// reports the number only as a text, and texts are no way back to it.
#include <QSerialPort>
#include <string>

#include "ports/serial_line.h"

namespace lorvan {

// Why `device` could not be opened, found by looking at the device itself
// after QSerialPort gave up: missing, not ours to open (and which group owns
// it), held by another program, or not a serial port at all.
LineStatus diagnoseOpenFailure(const std::string& device, QSerialPort::SerialPortError error, long reported);

} // namespace lorvan
