// The program's texts are for the knitter to read, and a translation can
// change every one of them: no decision of the core or of the command-line
// tool may compare a text constant, or the text, title or caption of a
// message or window. A decision goes by values (a reason, a mode, a
// question) instead. This test reads every line of src/core and src/cli and
// names the ones that compare such a text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A comparison whose one side is a text constant (`texts::kName`, perhaps
// through `tr`) or a prompt's or request's text, title or caption.
const std::regex& comparison() {
    static const std::regex r(
        R"((==|!=)\s*(tr\(|std::string\()?texts::k\w+)"                       // x == texts::kName
        R"(|texts::k\w+\)?\s*(==|!=))"                                        // texts::kName == x
        R"(|\.(text|title|caption)\s*(==|!=))"                                // p.text == x
        R"(|(==|!=)\s*\w+(\.|->)(text|title|caption)\b)"                      // x == p.text
        R"(|(\.|->)(text|title|caption)\.(compare|find|rfind|starts_with)\()" // p.text.find(x)
        R"(|(compare|find|rfind|starts_with)\(\s*(tr\()?texts::k\w+)");       // x.find(texts::kName)
    return r;
}

std::vector<std::string> comparisons(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, comparison()))
                out.push_back(fs::relative(entry.path(), root.parent_path()).string() + ":" +
                              std::to_string(number) + ": " + line);
        }
    }
    return out;
}

TEST(TextDecisions, NoDecisionOfTheCoreOrTheCommandLineComparesAText) {
    const fs::path src = fs::path(LORVAN_SOURCE_DIR) / "src";
    std::vector<std::string> found = comparisons(src / "core");
    for (const auto& f : comparisons(src / "cli"))
        found.push_back(f);
    std::string list;
    for (const auto& f : found)
        list += "  " + f + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " comparisons with a text:\n" << list;
}

TEST(TextDecisions, TheCheckSeesAComparison) {
    const fs::path root = fs::temp_directory_path() / "lorvan-text-decisions" / "cli";
    fs::remove_all(root.parent_path());
    fs::create_directories(root);
    std::ofstream(root / "a.cpp") << "if (prompt.text == texts::kAskMerge) return;\n"         // 1
                                  << "if (request.caption == texts::kChooseBackground) {}\n"  // 2
                                  << "const bool same = texts::kOddRows == r.text;\n"         // 3
                                  << "if (c.refusal->text.find(\"oneven\") != npos) {}\n"     // 4
                                  << "if (m_title != tr(texts::kOpenPatternTitle)) {}\n"      // 5
                                  << "err << texts::kNotASendFile << \"\\n\";\n"              // printing
                                  << "refuse(m_prompter, texts::kMergeBeforeReplace);\n"      // showing
                                  << "if (c.refusal->reason == RefusalReason::OddRows) {}\n"; // a reason
    const auto found = comparisons(root);
    fs::remove_all(root.parent_path());
    std::vector<int> lines;
    for (const auto& f : found)
        lines.push_back(std::stoi(f.substr(f.find(':') + 1)));
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5}));
}

} // namespace
