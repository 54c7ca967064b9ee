// The folders of src/ depend on each other in one direction only. This test
// reads every #include "..." of src/ and fails on one that goes against the
// table below, naming the file, the line and the include.
//
// Inside the core the order is: common and model, then the ports (interfaces
// only), then the subsystems' own logic (each on its own, but the link and
// the disk may use the send file's image, the link serves a disk, and the
// chart uses the knitted fabric), then the state, then the controllers in
// app/. The platform layer implements
// ports with Qt and sees no state or controllers; the windows and the
// command-line tool sit on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kCoreFolders = {"common", "model",   "ports", "pattern", "sendfile",
                                            "editor", "print",   "tools", "link",    "state",
                                            "app",    "picture", "disk",  "knit"};

// Folder -> the folders its files may include (itself always allowed).
const std::map<std::string, std::set<std::string>>& allowed() {
    static const std::set<std::string> base = {"core/common", "core/model"};
    static const std::set<std::string> ports = {"core/common", "core/model", "core/ports"};
    static const std::set<std::string> logic = {"core/common",   "core/model",   "core/ports", "core/pattern",
                                                "core/sendfile", "core/editor",  "core/print", "core/tools",
                                                "core/link",     "core/picture", "core/disk",  "core/knit"};
    auto with = [](std::set<std::string> s, std::initializer_list<std::string> more) {
        s.insert(more);
        return s;
    };
    static const std::map<std::string, std::set<std::string>> table = {
        {"core/common", {"core/common"}},
        {"core/model", base},
        {"core/ports", ports},
        {"core/pattern", ports},
        {"core/sendfile", ports},
        {"core/editor", ports},
        {"core/knit", ports},
        {"core/print", with(ports, {"core/knit"})},
        {"core/tools", ports},
        {"core/picture", ports},
        {"core/link", with(ports, {"core/sendfile", "core/disk"})},
        {"core/disk", with(ports, {"core/sendfile"})},
        {"core/state", logic},
        {"core/app", with(logic, {"core/state", "core/app"})},
        {"platform", with(logic, {"platform"})},
        {"ui", with(logic, {"core/state", "core/app", "platform", "ui"})},
        {"cli", with(logic, {"core/state", "core/app", "platform", "cli"})},
        {"main", with(logic, {"core/state", "core/app", "platform", "ui"})},
    };
    return table;
}

// The folder of a file below src/: "core/app", "platform", "ui", ...
std::string folderOf(const fs::path& relative) {
    auto it = relative.begin();
    const std::string top = it->string();
    if (top == "core" && ++it != relative.end()) return "core/" + it->string();
    return top;
}

// The folder an include names: written relative to src/core for the core
// ("app/app.h") and relative to src/ for the other layers ("ui/app/...").
std::string folderOfInclude(const std::string& include) {
    const std::string first = include.substr(0, include.find('/'));
    if (kCoreFolders.count(first)) return "core/" + first;
    if (include.find('/') == std::string::npos) return "";
    return first;
}

struct Violation {
    std::string file;
    int line;
    std::string include;
};

std::vector<Violation> violations(const fs::path& src) {
    std::vector<Violation> out;
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string from = folderOf(relative);
        const auto rule = allowed().find(from);
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(text, m, includeLine)) continue;
            const std::string to = folderOfInclude(m[1]);
            if (to.empty() || to == from) continue; // a file beside it
            if (rule == allowed().end() || !rule->second.count(to))
                out.push_back({relative.generic_string(), number, m[1]});
        }
    }
    return out;
}

TEST(IncludeDirection, EveryIncludeOfSrcFollowsTheLayers) {
    const auto found = violations(fs::path(LORVAN_SOURCE_DIR) / "src");
    std::string list;
    for (const auto& v : found)
        list += "  " + v.file + ":" + std::to_string(v.line) + " includes \"" + v.include + "\"\n";
    EXPECT_TRUE(found.empty()) << found.size() << " includes against the direction of the layers:\n" << list;
}

TEST(IncludeDirection, TheCheckSeesAWrongWayInclude) {
    // A scratch tree with one allowed and three wrong-way includes.
    const fs::path root = fs::temp_directory_path() / "lorvan-include-direction";
    fs::remove_all(root);
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("core/sendfile/encoder.h", "#include \"model/pattern_grid.h\"\n#include \"state/globals.h\"\n");
    write("core/ports/files.h", "#include \"pattern/file_chooser.h\"\n");
    write("platform/qt_files.cpp", "#include \"app/app.h\"\n#include \"ports/files.h\"\n");
    const auto found = violations(root);
    fs::remove_all(root);
    std::set<std::string> wrong;
    for (const auto& v : found)
        wrong.insert(v.file + " " + v.include);
    EXPECT_EQ(wrong, (std::set<std::string>{"core/sendfile/encoder.h state/globals.h",
                                            "core/ports/files.h pattern/file_chooser.h",
                                            "platform/qt_files.cpp app/app.h"}));
}

} // namespace
