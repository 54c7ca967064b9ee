// The core asks no question about the system it runs on: what differs comes
// in as facts from the platform layer. This test reads every file of
// src/core and fails on a preprocessor test of the platform, naming the file
// and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> platformSwitches(const fs::path& dir) {
    static const std::regex switchLine(
        R"(^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|_MSC_VER|__MINGW32__|__linux__|__unix__|__APPLE__|Q_OS_\w+)\b)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number)
            if (std::regex_search(text, switchLine))
                found.push_back(fs::relative(entry.path(), dir).generic_string() + ":" +
                                std::to_string(number) + ": " + text);
    }
    return found;
}

TEST(PlatformSwitch, TheCoreHasNone) {
    const auto found = platformSwitches(fs::path(LORVAN_SOURCE_DIR) / "src" / "core");
    std::string list;
    for (const auto& f : found)
        list += "  " + f + "\n";
    EXPECT_TRUE(found.empty()) << "platform switches in the core:\n" << list;
}

TEST(PlatformSwitch, TheCheckSeesOne) {
    const fs::path root =
        fs::temp_directory_path() / ("lorvan-platform-switch-" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
    fs::create_directories(root / "link");
    std::ofstream(root / "link" / "port.cpp") << "int a;\n#ifdef _WIN32\nint b;\n#endif\n";
    std::ofstream(root / "link" / "ok.h") << "// _WIN32 named in a comment only\n#if LORVAN_X\n#endif\n";
    std::ofstream(root / "paths.cpp") << "#  if defined(__linux__) && 1\n#endif\n";
    const auto found = platformSwitches(root);
    fs::remove_all(root);
    EXPECT_EQ(found.size(), 2u);
    for (const auto& f : found)
        EXPECT_TRUE(f.rfind("link/port.cpp:2:", 0) == 0 || f.rfind("paths.cpp:1:", 0) == 0) << f;
}

} // namespace
