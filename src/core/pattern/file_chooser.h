#pragma once
// The logic of the program's own file chooser `FileForm`: a name box, a file
// list filtered by a wildcard, a directory list and a drive list. The window
// shows what this holds and forwards its events here. The chooser checks a
// typed or picked name against the file system and asks before an existing
// file is replaced; whether it is opening or saving it is told by its
// caller, never guessed from the title.
//
// The chooser's current directory is its own state, not the process's.
// Names that differ only in letter case are different files: a typed or
// picked name is looked up exactly first, and in any letter case only when
// nothing matches exactly, so a file whose name on disk has capitals is still
// reached whatever case the user types (the name handed back is then the name
// on disk). Directories in a typed path are found the same way, part by part.
// A new name is handed back in lower case with the filter's extension added
// when it has no dot.
//
// A caller may have some folders chosen as a whole, like files (a disk kept
// as a folder of sector files): such a folder is listed among the files as
// its name and a separator, and naming or picking it chooses it, handing
// back its name and the folder that holds it. The directory list still
// enters it. A caller that writes into an existing file rather than
// replacing it names those files, and saving chooses them without the
// replace question.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pattern/texts.h"
#include "ports/dialog_host.h"
#include "ports/file_system.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"

namespace lorvan::pattern {

class FileChooser {
  public:
    // `system` tells which characters separate the parts of a typed path.
    FileChooser(FileSystem& fs, Prompter& prompter, std::string startDir, const PlatformFacts& system);

    // --- what the caller sets before showing the window
    void setTitle(const std::string& title) { m_title = title; }
    void setMode(ChooserMode mode) { m_mode = mode; }
    void setDirectory(const std::string& dir); // `Dir1_Change`
    void setFileFilter(const std::string& filter);
    void setNameBox(const std::string& text) { m_nameBox = text; }
    void setFileListEnabled(bool on) { m_fileListEnabled = on; }
    void setChooserFilter(const std::string& filter) { m_chooserFilter = filter; }
    // Which folders are chosen as a whole, told by the names of their files
    // (none when empty).
    void setFolderIsFile(std::function<bool(const std::vector<std::string>&)> test) {
        m_folderIsFile = std::move(test);
    }
    // Wildcards (';' between them) of the files saving writes into.
    void setWrittenInto(const std::string& patterns) { m_writtenInto = patterns; }
    // Called when the window is shown: it is visible until OK or Annuleer.
    void show() { m_visible = true; }

    // --- events of the window
    void Pattern_Change(const std::string& text); // the user edits the name box
    void Dir1_Click(const std::string& dir);      // one click: only selects
    void File1_Click(const std::string& name);
    void File1_DblClick(const std::string& name);
    void Drive1_Change(const std::string& drive);
    void BTN_Ok_Click();
    void BTN_Cancel_Click();

    // --- the checks behind OK
    bool CheckEntry(const std::string& entry);
    bool CheckName(const std::string& name);

    // --- what the window shows
    const std::string& title() const { return m_title; }
    const std::string& currentDir() const { return m_currentDir; }
    const std::string& nameBox() const { return m_nameBox; }
    const std::string& fileFilter() const { return m_fileFilter; }
    bool fileListEnabled() const { return m_fileListEnabled; }
    bool visible() const { return m_visible; }
    int okAction() const { return m_okAction; }
    std::string currentDrive() const;
    std::vector<std::string> files() const;
    std::vector<std::string> directories() const; // subdirectories of the current one
    std::vector<std::string> drives() const { return m_fs.drives(); }
    // True once after the name box text was set by the chooser itself, so the
    // window selects it and gives it the focus (`SelectNameText`).
    bool takeSelectRequest();

    // --- results
    const std::string& ChosenFile() const { return m_chosenFile; }
    const std::string& ChosenDir() const { return m_chosenDir; }

    bool isOpening() const;
    bool isSaving() const;

  private:
    std::string pathOf(const std::string& name) const;
    void SelectNameText() { m_selectRequest = true; }
    bool enterDirectory(const std::string& dir);
    // The absolute directory that `path` (relative to the current directory)
    // names, or nothing when it names none.
    std::optional<std::string> findDirectory(const std::string& path) const;
    bool isSeparator(char c) const { return m_system.isPathSeparator(c); }
    bool isChosenFolder(const std::string& dir) const;
    // Chooses the folder `dir` as a whole when the entry that named it ends
    // in a name of its own: the chooser moves to the folder holding it and
    // the name box holds its name.
    bool chooseFolder(const std::string& entry, const std::string& dir);

    FileSystem& m_fs;
    Prompter& m_prompter;
    PlatformFacts m_system;
    std::string m_title = texts::kChooserTitle;
    ChooserMode m_mode = ChooserMode::Plain;
    std::string m_currentDir;
    std::string m_fileFilter = "*.*";
    std::string m_nameBox = "*.*";
    std::string m_chooserFilter;
    std::function<bool(const std::vector<std::string>&)> m_folderIsFile;
    std::string m_writtenInto;
    std::string m_selectedDir;
    bool m_fileListEnabled = true;
    bool m_visible = false;
    bool m_selectRequest = false;
    int m_okAction = 0;
    std::string m_chosenFile;
    std::string m_chosenDir;
};

} // namespace lorvan::pattern
