// The send file's identity (its memory, the directory read from it, its name,
// folder and disk origin, and whether it has unsaved changes) is kept by one
// class, OpenSendFile, which reads the directory itself whenever the memory
// changes. A second copy of any of these, or a directory read beside it,
// could disagree with it: the window would show one send file and save
// another. This test reads every line of src/ and names the ones that keep
// such a copy or read the directory of the program's send file elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kDocument = fs::path("core") / "state" / "open_send_file.h";

// A field or variable that keeps a part of the send file's identity under
// the document's names, or a const_cast that would write through them.
const std::regex& identityCopy() {
    static const std::regex r(R"(\bMemImage\s+memImage\b)"
                              R"(|\bPatDirectoryT\s+PatDirectory\b)"
                              R"(|\bstd::string\s+SendFile(Name|Dir)\b)"
                              R"(|\bbool\s+SendFileChanged\b)"
                              R"(|\bSendFile(Disk)?Origin>?\s+SendFileDisk\b)"
                              R"(|const_cast<[^>]*(MemImage|PatDirectoryT|OpenSendFile|SendFileState))");
    return r;
}

// The directory read from a memory: the window's side takes it from the
// document instead.
const std::regex& directoryRead() {
    static const std::regex r(R"(\bReadDirectory\s*\()");
    return r;
}

std::vector<std::string> matches(const fs::path& src, const fs::path& folder, const std::regex& what) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const fs::path relative = fs::relative(entry.path(), src);
        if (relative == kDocument) continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, what))
                out.push_back(relative.generic_string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    return out;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string list;
    for (const auto& l : lines)
        list += "  " + l + "\n";
    return list;
}

const fs::path kSrc = fs::path(LORVAN_SOURCE_DIR) / "src";

TEST(SendFileIdentity, NoCodeOutsideTheDocumentKeepsACopyOfTheSendFilesIdentity) {
    const auto found = matches(kSrc, ".", identityCopy());
    EXPECT_TRUE(found.empty()) << found.size() << " copies of the send file's identity:\n" << listed(found);
}

TEST(SendFileIdentity, TheProgramsSideTakesTheDirectoryFromTheDocument) {
    // The memory's own readers (sendfile/, disk/) and the command-line tool,
    // which works on memories of its own, read directories; the state, the
    // handlers and the window take the send file's from the document.
    std::vector<std::string> found;
    for (const char* folder : {"core/state", "core/app", "ui", "platform"})
        for (const auto& f : matches(kSrc, folder, directoryRead()))
            found.push_back(f);
    EXPECT_TRUE(found.empty()) << found.size() << " directory reads beside the document:\n" << listed(found);
}

} // namespace
