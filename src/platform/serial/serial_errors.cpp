#include "platform/serial/serial_errors.h"

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lorvan {

#ifdef Q_OS_UNIX
namespace {
std::string groupOf(gid_t gid) {
    if (const group* g = ::getgrgid(gid)) return g->gr_name;
    return {};
}
} // namespace

LineStatus diagnoseOpenFailure(const std::string& device, QSerialPort::SerialPortError error, long reported) {
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) {
        const int e = errno;
        if (e == EACCES) return LineStatus::failure(e, PortProblem::NoPermission);
        return LineStatus::failure(e, PortProblem::NotFound);
    }
    const std::string group = groupOf(st.st_gid);
    if (!S_ISCHR(st.st_mode)) return LineStatus::failure(ENOTTY, PortProblem::NotSerial);

    // Try the device itself: the system tells apart what QSerialPort folds
    // into one "permission" error. The probe is closed again at once.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        switch (e) {
        case EACCES:
        case EPERM:
            return LineStatus::failure(e, PortProblem::NoPermission, group);
        case EBUSY:
            return LineStatus::failure(e, PortProblem::InUse);
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return LineStatus::failure(e, PortProblem::NotFound);
        default:
            return LineStatus::failure(e, PortProblem::Other);
        }
    }
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    if (!terminal) return LineStatus::failure(ENOTTY, PortProblem::NotSerial);
    // The device opens, yet QSerialPort did not get it: another program that
    // locks its ports the same way (a second copy of this one) holds it.
    if (error == QSerialPort::PermissionError) return LineStatus::failure(EBUSY, PortProblem::InUse);
    return LineStatus::failure(reported > 0 ? reported : EIO, PortProblem::Other);
}
#else
LineStatus diagnoseOpenFailure(const std::string&, QSerialPort::SerialPortError error, long reported) {
    // The system's own numbers: file not found, access denied (which on this
    // system means that another program has the port).
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return LineStatus::failure(2, PortProblem::NotFound);
    case QSerialPort::PermissionError:
        return LineStatus::failure(5, PortProblem::InUse);
    default:
        return LineStatus::failure(reported > 0 ? reported : 31, PortProblem::Other);
    }
}
#endif

} // namespace lorvan
