#include "pattern/file_chooser.h"

#include "common/text_format.h"
#include "pattern/texts.h"

namespace lorvan {
namespace {

bool hasWildcard(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

bool isSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

} // namespace

FileChooser::FileChooser(FileSystem& fs, Prompter& prompter, std::string startDir)
    : m_fs(fs), m_prompter(prompter), m_currentDir(std::move(startDir)) {}

bool FileChooser::isOpening() const {
    if (m_mode != ChooserMode::FromTitle) return m_mode == ChooserMode::Open;
    return m_title == texts::kOpenPatternTitle || m_title == texts::kOpenSendFileTitle;
}

bool FileChooser::isSaving() const {
    if (m_mode != ChooserMode::FromTitle) return m_mode == ChooserMode::Save;
    return m_title == texts::kSavePatternAsTitle || m_title == texts::kSaveSendFileAsTitle;
}

std::string FileChooser::pathOf(const std::string& name) const {
    return m_fs.absolute(m_currentDir, name);
}

void FileChooser::setDirectory(const std::string& dir) {
    const std::string abs = m_fs.absolute(m_currentDir, dir);
    // Moving the directory list moves the file list, which puts its filter
    // into the name box.
    m_currentDir = abs;
    m_nameBox = m_fileFilter;
    SelectNameText();
}

void FileChooser::setFileFilter(const std::string& filter) {
    if (filter == m_fileFilter) return;
    m_fileFilter = filter;
    m_nameBox = toUpperAscii(filter);
    SelectNameText();
}

void FileChooser::Pattern_Change(const std::string& text) {
    m_nameBox = text;
    m_okAction = 1;
}

void FileChooser::Dir1_Click(const std::string& dir) {
    m_selectedDir = dir;
    m_okAction = 2;
}

void FileChooser::File1_Click(const std::string& name) {
    if (!m_fileListEnabled) return;
    Pattern_Change(name);
}

void FileChooser::File1_DblClick(const std::string& name) {
    if (!m_fileListEnabled) return;
    Pattern_Change(name);
    BTN_Ok_Click();
}

void FileChooser::Drive1_Change(const std::string& drive) {
    if (!m_fs.canEnter(drive)) {
        refuse(m_prompter, texts::kDiskNotAvailable);
        return; // the lists stay on the previous drive and directory
    }
    setDirectory(drive);
}

std::string FileChooser::currentDrive() const {
    std::string best;
    for (const auto& d : m_fs.drives()) {
        const bool under = m_currentDir == d || (m_currentDir.rfind(d, 0) == 0 &&
                                                 (d.back() == '/' || m_currentDir[d.size()] == '/'));
        if (under && d.size() > best.size()) best = d;
    }
    return best;
}

std::vector<std::string> FileChooser::files() const {
    return m_fs.listFiles(m_currentDir, m_fileFilter);
}

std::vector<std::string> FileChooser::directories() const {
    return m_fs.listDirectories(m_currentDir);
}

bool FileChooser::takeSelectRequest() {
    const bool r = m_selectRequest;
    m_selectRequest = false;
    return r;
}

void FileChooser::BTN_Ok_Click() {
    if (m_okAction == 2) {
        m_okAction = 0;
        if (!m_selectedDir.empty()) setDirectory(m_selectedDir);
        return;
    }
    m_okAction = 0;
    if (CheckEntry(m_nameBox)) {
        SelectNameText();
        m_chosenFile = m_nameBox;
        m_chosenDir = m_currentDir;
        m_visible = false;
    }
}

void FileChooser::BTN_Cancel_Click() {
    SelectNameText();
    m_visible = false;
    m_chosenFile.clear();
}

bool FileChooser::enterDirectory(const std::string& dir) {
    if (!m_fs.canEnter(dir)) return false;
    m_currentDir = dir;
    return true;
}

bool FileChooser::CheckEntry(const std::string& typed) {
    const std::string start = m_currentDir;
    std::string entry = typed;
    // Letter case is not folded here: on a case-sensitive file system that
    // would make existing files and folders unreachable. Every lookup below
    // ignores case instead, and a new name is lower-cased in CheckName.

    // An existing directory: the window moves there.
    {
        const std::string abs = pathOf(entry);
        if (!entry.empty() && !hasWildcard(entry) && m_fs.isDirectory(abs)) {
            if (enterDirectory(abs)) setDirectory(abs);
            return false;
        }
    }

    std::size_t cut = std::string::npos;
    for (std::size_t i = entry.size(); i-- > 0;)
        if (isSeparator(entry[i])) {
            cut = i;
            break;
        }
    if (cut == std::string::npos) return CheckName(entry);

    std::string dirPart = entry.substr(0, cut + 1);
    const std::string name = entry.substr(cut + 1);
    std::string dir = dirPart.size() > 1 ? dirPart.substr(0, dirPart.size() - 1) : dirPart;
    // Find the directory part on disk, one component at a time, in any case.
    std::string resolved = (!dir.empty() && isSeparator(dir.front())) ? std::string("/") : m_currentDir;
    bool found = true;
    std::size_t pos = 0;
    while (found && pos <= dir.size()) {
        std::size_t next = pos;
        while (next < dir.size() && !isSeparator(dir[next]))
            ++next;
        const std::string part = dir.substr(pos, next - pos);
        if (!part.empty() && part != ".") {
            if (part == "..") {
                resolved = m_fs.absolute(resolved, "..");
            } else if (auto real = m_fs.findNoCase(resolved, part);
                       real && m_fs.isDirectory(m_fs.absolute(resolved, *real))) {
                resolved = m_fs.absolute(resolved, *real);
            } else {
                found = false;
            }
        }
        pos = next + 1;
    }
    if (!found || !enterDirectory(resolved)) {
        plainMessage(m_prompter, std::string(texts::kBadPath) + dir + "'");
        return false;
    }
    if (CheckName(name)) return true;
    if (hasWildcard(name))
        setDirectory(m_currentDir);
    else
        m_currentDir = start;
    return false;
}

bool FileChooser::CheckName(const std::string& typed) {
    // Lookups ignore case; a new name is kept in lower case, with the
    // extension in the filter's own case.
    std::string name = toLowerAscii(typed);
    if (name.empty()) return false;
    if (name != ".." && !hasWildcard(name)) {
        if (auto real = m_fs.findNoCase(m_currentDir, name); real && m_fs.isDirectory(pathOf(*real))) {
            if (enterDirectory(pathOf(*real))) setDirectory(m_currentDir);
            return false;
        }
    }
    if (name.find('.') == std::string::npos && m_chooserFilter.size() >= 4)
        name += m_chooserFilter.substr(m_chooserFilter.size() - 4);

    std::optional<std::string> onDisk;
    if (!hasWildcard(name) && name != "..") {
        onDisk = m_fs.findNoCase(m_currentDir, name);
        if (onDisk && !m_fs.isFile(pathOf(*onDisk))) onDisk.reset();
    }
    // The length rule keeps new names short; a file that is already there is
    // always reachable, whatever the length of its name.
    if (name.size() >= 13 && !onDisk) {
        plainMessage(m_prompter, std::string(texts::kNameTooLong) + name + "'");
        return false;
    }
    if (hasWildcard(name)) {
        m_fileFilter = name;
        m_nameBox = toUpperAscii(name);
        SelectNameText();
        return false;
    }
    if (name == "..") return false;

    if (onDisk) {
        if (isSaving()) {
            const Answer a =
                askYesNo(m_prompter, std::string(texts::kReplaceExisting) + toUpperAscii(*onDisk) + "?");
            if (a != Answer::Yes) return false;
            // The existing file is not deleted here: the caller writes the new
            // one beside it and puts it in its place once it is complete.
        }
        m_nameBox = *onDisk;
        return true;
    }
    if (isOpening()) {
        plainMessage(m_prompter, std::string(texts::kFileMissing) + name);
        return false;
    }
    m_nameBox = name;
    return true;
}

} // namespace lorvan
