#pragma once
// The operating system's figures for the about box, and the manual opened in
// the system's browser.
#include <QString>
#include <optional>
#include <string>

#include "ports/settings_store.h"
#include "ports/system_info.h"

namespace lorvan::platform {

// The figures of a Linux /proc/meminfo text: "MemTotal" and "MemAvailable"
// (kernels before 3.14 lack the latter: free memory plus buffers and cache
// then). None when "MemTotal" is missing.
std::optional<MemoryFigures> parseMeminfo(const std::string& text);

class QtSystemInfo : public SystemInfo {
  public:
    std::optional<MemoryFigures> memory() const override;
};

// Looks for the manual in the knitter's language beside the program, then in
// the share folder of the installation (the Dutch one where that is
// missing), and opens the first found with QDesktopServices.
class QtHelpViewer : public HelpViewer {
  public:
    // Looks beside this program and in the prefix it was built for.
    explicit QtHelpViewer(UiLanguage language = UiLanguage::Dutch);
    // Looks beside `programDir` and in `installPrefix` (tests).
    QtHelpViewer(QString programDir, QString installPrefix, UiLanguage language = UiLanguage::Dutch);

    bool openHelp() override;
    // The start page, or where it belongs when it is not found.
    std::string manualPlace() const override;
    // The start page that openHelp() opens, empty when none is found.
    QString startPage() const;

  private:
    QString m_programDir;
    QString m_installPrefix;
    bool m_ownProgramDir = true;
    UiLanguage m_language = UiLanguage::Dutch;
};

} // namespace lorvan::platform
