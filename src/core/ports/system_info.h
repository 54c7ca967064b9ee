#pragma once
// What the about box asks of the operating system, and the help opener.
#include <cstdint>
#include <optional>

namespace lorvan {

// The computer's physical memory in bytes.
struct MemoryFigures {
    std::uint64_t totalBytes = 0;
    std::uint64_t availableBytes = 0;
};

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    // None when the system does not tell.
    virtual std::optional<MemoryFigures> memory() const = 0;
};

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens the manual's start page in the system's browser; false when it
    // was not found or could not be shown.
    virtual bool openHelp() = 0;
    // Where the manual's start page is, for the knitter to open by hand when
    // no browser shows it (where it belongs when it is not found); empty
    // when not known.
    virtual std::string manualPlace() const { return {}; }
};

} // namespace lorvan
