#include "pattern/file_chooser.h"

#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"

namespace lorvan::pattern {
namespace {

bool hasWildcard(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

} // namespace

FileChooser::FileChooser(FileSystem& fs, Prompter& prompter, std::string startDir,
                         const PlatformFacts& system)
    : m_fs(fs), m_prompter(prompter), m_system(system), m_currentDir(std::move(startDir)) {}

bool FileChooser::isOpening() const {
    return m_mode == ChooserMode::Open;
}

bool FileChooser::isSaving() const {
    return m_mode == ChooserMode::Save;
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
    std::vector<std::string> files = m_fs.listFiles(m_currentDir, m_fileFilter);
    if (m_folderIsFile)
        for (const auto& dir : m_fs.listDirectories(m_currentDir))
            if (isChosenFolder(pathOf(dir))) files.push_back(dir + m_system.pathSeparator());
    return files;
}

bool FileChooser::isChosenFolder(const std::string& dir) const {
    return m_folderIsFile && m_fs.isDirectory(dir) && m_folderIsFile(m_fs.listFiles(dir, "*"));
}

bool FileChooser::chooseFolder(const std::string& entry, const std::string& dir) {
    if (!m_folderIsFile) return false;
    // The entry's last part, separators after it left off: "." and ".."
    // move through the tree, whatever folder they reach.
    std::size_t end = entry.size();
    while (end > 0 && isSeparator(entry[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && !isSeparator(entry[begin - 1]))
        --begin;
    const std::string last = entry.substr(begin, end - begin);
    if (last.empty() || last == "." || last == ".." || !isChosenFolder(dir)) return false;
    const auto cut = dir.find_last_of('/');
    if (cut == std::string::npos || cut + 1 >= dir.size()) return false; // the root
    const std::string parent = cut == 0 ? std::string("/") : dir.substr(0, cut);
    if (!enterDirectory(parent)) return false;
    // The folder's name as it is on disk, also where the file system took a
    // name typed in other letters for it.
    const std::string typedName = dir.substr(cut + 1);
    m_nameBox = m_fs.findNoCase(parent, typedName).value_or(typedName);
    return true;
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

std::optional<std::string> FileChooser::findDirectory(const std::string& path) const {
    if (path.empty() || hasWildcard(path)) return std::nullopt;
    // The path as written wins; otherwise it is followed one part at a time,
    // each part by its exact name when there is one, else in any letter case.
    if (const std::string exact = pathOf(path); m_fs.isDirectory(exact)) return exact;
    std::string resolved = isSeparator(path.front()) ? std::string("/") : m_currentDir;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t next = pos;
        while (next < path.size() && !isSeparator(path[next]))
            ++next;
        const std::string part = path.substr(pos, next - pos);
        if (part == "..") {
            resolved = m_fs.absolute(resolved, "..");
        } else if (!part.empty() && part != ".") {
            const auto real = m_fs.findNoCase(resolved, part);
            if (!real || !m_fs.isDirectory(m_fs.absolute(resolved, *real))) return std::nullopt;
            resolved = m_fs.absolute(resolved, *real);
        }
        pos = next + 1;
    }
    return resolved;
}

bool FileChooser::CheckEntry(const std::string& typed) {
    const std::string start = m_currentDir;
    const std::string& entry = typed;
    // Letter case is not folded here: on a case-sensitive file system that
    // would make existing files and folders unreachable. A name is looked up
    // as typed first and in any case only when nothing matches exactly; a new
    // name is lower-cased in CheckName.

    // An existing directory: the window moves there, unless it is chosen
    // as a whole.
    if (const auto dir = findDirectory(entry)) {
        if (chooseFolder(entry, *dir)) return true;
        if (enterDirectory(*dir)) setDirectory(*dir);
        return false;
    }

    std::size_t cut = std::string::npos;
    for (std::size_t i = entry.size(); i-- > 0;)
        if (isSeparator(entry[i])) {
            cut = i;
            break;
        }
    if (cut == std::string::npos) return CheckName(entry);

    const std::string dirPart = entry.substr(0, cut + 1);
    const std::string name = entry.substr(cut + 1);
    const std::string dir = dirPart.size() > 1 ? dirPart.substr(0, dirPart.size() - 1) : dirPart;
    const auto resolved = findDirectory(dir);
    if (!resolved || !enterDirectory(*resolved)) {
        plainMessage(m_prompter, tr(texts::kBadPath) + dir + "'");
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
    if (typed.empty()) return false;
    if (typed != ".." && !hasWildcard(typed)) {
        if (auto real = m_fs.findNoCase(m_currentDir, typed); real && m_fs.isDirectory(pathOf(*real))) {
            if (chooseFolder(*real, pathOf(*real))) return true;
            if (enterDirectory(pathOf(*real))) setDirectory(m_currentDir);
            return false;
        }
    }
    // A name without a dot gets the extension of the filter, in the filter's
    // own case.
    const auto withExtension = [this](std::string n) {
        if (n.find('.') == std::string::npos && m_chooserFilter.size() >= 4)
            n += m_chooserFilter.substr(m_chooserFilter.size() - 4);
        return n;
    };
    // A file on disk is looked up by the name as typed: an exact match wins,
    // another letter case counts only when there is none. Anything else is a
    // new name, kept in lower case.
    std::optional<std::string> onDisk;
    if (!hasWildcard(typed) && typed != "..") {
        onDisk = m_fs.findNoCase(m_currentDir, withExtension(typed));
        if (onDisk && !m_fs.isFile(pathOf(*onDisk))) onDisk.reset();
    }
    const std::string name = withExtension(toLowerAscii(typed));
    // The length rule keeps new names short; a file that is already there is
    // always reachable, whatever the length of its name.
    // A wildcard is a filter, not a name: it may be longer (a list of them).
    if (name.size() >= 13 && !onDisk && !hasWildcard(name)) {
        // A name has at most 12 characters: 8 before the dot of a
        // three-letter extension. The message says so for this one's.
        std::string message = tr(texts::kNameTooLong) + name + "'";
        const auto dot = name.rfind('.');
        const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
        const int allowed = 12 - static_cast<int>(extension.size());
        if (allowed > 0)
            message += "\r" + tr(texts::kNameLengthRulePrefix) + Str(allowed) +
                       tr(texts::kNameLengthRuleMiddle) + name.substr(0, static_cast<std::size_t>(allowed)) +
                       extension + "'.";
        plainMessage(m_prompter, message);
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
        if (isSaving() && !(!m_writtenInto.empty() && wildcardMatch(m_writtenInto, *onDisk))) {
            const Answer a = askYesNo(m_prompter, tr(texts::kReplaceExisting) + toUpperAscii(*onDisk) + "?");
            if (a != Answer::Yes) return false;
            // The existing file is not deleted here: the caller writes the new
            // one beside it and puts it in its place once it is complete.
        }
        m_nameBox = *onDisk;
        return true;
    }
    if (isOpening()) {
        plainMessage(m_prompter, tr(texts::kFileMissing) + name);
        return false;
    }
    m_nameBox = name;
    return true;
}

} // namespace lorvan::pattern
