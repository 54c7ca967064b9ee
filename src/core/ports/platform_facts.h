#pragma once
// What differs between the operating systems the program runs on, as plain
// facts: how paths are written and compared, what the machine's port numbers
// stand for, the system's error number for a setting it does not accept, and
// where an installed program keeps its manual. The rules of the program take
// these facts as they are given; which set applies is decided once, by the
// platform layer, for the system it was built for.
#include <array>
#include <string>

namespace lorvan {

struct PlatformFacts {
    // --- paths
    // The characters that separate the parts of a path. The first is the
    // one written between a folder and a name where a path is shown.
    std::string pathSeparators;
    // Whether the file system takes names in any letter case as the same
    // file: a path is then shown in capitals, as the system's own tools of
    // old did; where case tells files apart it is shown as it is.
    bool namesIgnoreCase = false;

    // --- the machine's serial port
    // The device each port number 1..4 stands for until the knitter chooses
    // another.
    std::array<std::string, 4> defaultPortDevices;
    // Whether a port number stands for a device the knitter chooses (a
    // system that names serial devices by path), rather than being the
    // device's own name (COMn).
    bool portDevicesChosen = false;
    // The system's error number for a setting it does not accept.
    long invalidParameterError = 0;

    // --- the manual
    // Whether an installed program's data lies in the share folder of its
    // install prefix (prefix/share/lorvan-se), besides a folder beside the
    // program itself.
    bool sharedDataFolder = false;

    bool isPathSeparator(char c) const { return pathSeparators.find(c) != std::string::npos; }
    char pathSeparator() const { return pathSeparators.empty() ? '/' : pathSeparators.front(); }

    bool operator==(const PlatformFacts&) const = default;
};

// The facts of a Unix-like system such as Linux: "/" alone separates, letter
// case tells files apart, serial devices are files under /dev (the default
// port number 2 is the first USB-serial adapter, which is how nearly every
// knitter's cable is connected today), the manual is installed under share.
PlatformFacts unixFacts();

// The facts of Windows: "\" and "/" both separate, letter case is ignored,
// port n is the device COMn, and the manual lies beside the program.
PlatformFacts windowsFacts();

} // namespace lorvan
