/*
 * Builds the two fixed sets of facts; each starts from a default PlatformFacts and sets every
 * field explicitly.
 */
#include "ports/platform_facts.h"

namespace lorvan {

PlatformFacts unixFacts() {
    PlatformFacts f;
    f.pathSeparators = "/";
    f.namesIgnoreCase = false;
    // Entry n-1 stands for port number n, so the default port 2 is /dev/ttyUSB0.
    f.defaultPortDevices = {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"};
    f.portDevicesChosen = true;
    f.invalidParameterError = 22; // EINVAL
    f.sharedDataFolder = true;
    return f;
}

PlatformFacts windowsFacts() {
    PlatformFacts f;
    // The backslash comes first, so pathSeparator() gives it for shown paths.
    f.pathSeparators = "\\/";
    f.namesIgnoreCase = true;
    f.defaultPortDevices = {"COM1", "COM2", "COM3", "COM4"};
    f.portDevicesChosen = false;
    f.invalidParameterError = 87; // ERROR_INVALID_PARAMETER
    f.sharedDataFolder = false;
    return f;
}

} // namespace lorvan
