// The manual comes in Dutch and in English, and the knitter who switches
// language finds the same chapters in the same order. Each heading of a
// chapter or section (h2, h3) carries an id, the same in both manuals: a
// section added to one manual and not to the other, left out, or moved, fails
// here. The links inside a manual lead to headings it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Heading {
    std::string level; // "2" or "3"
    std::string id;    // empty when it has none
    std::string text;
    std::string number; // "7." of "7. Patronen naar ...", empty when it has none
};

struct Manual {
    std::vector<Heading> headings;
    std::set<std::string> ids;
    std::vector<std::string> links; // the #ids that links lead to
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

Manual readManual(const std::string& name) {
    const fs::path path = fs::path(LORVAN_SOURCE_DIR) / "help" / name;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    const std::string html = readFile(path);
    Manual m;
    static const std::regex heading(R"re(<h([23])([^>]*)>([\s\S]*?)</h\1>)re");
    static const std::regex idAttribute(R"re(\bid="([^"]*)")re");
    static const std::regex number(R"re(^(\d+\.)\s)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), heading); it != std::sregex_iterator();
         ++it) {
        Heading h;
        h.level = (*it)[1];
        const std::string attributes = (*it)[2];
        h.text = (*it)[3];
        std::smatch found;
        if (std::regex_search(attributes, found, idAttribute)) h.id = found[1];
        if (std::regex_search(h.text, found, number)) h.number = found[1];
        m.headings.push_back(h);
    }
    static const std::regex anyId(R"re(\bid="([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), anyId); it != std::sregex_iterator(); ++it)
        m.ids.insert((*it)[1]);
    static const std::regex link(R"re(href="#([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
        m.links.push_back((*it)[1]);
    return m;
}

std::string describe(const Heading& h) {
    return "h" + h.level + " id=\"" + h.id + "\" " + h.text;
}

TEST(Manuals, TheDutchAndTheEnglishManualHaveTheSameSectionsInTheSameOrder) {
    const Manual dutch = readManual("Lorvan Documentatie.html");
    const Manual english = readManual("Lorvan Documentation.html");
    ASSERT_FALSE(dutch.headings.empty());

    for (const Manual* m : {&dutch, &english}) {
        std::set<std::string> seen;
        for (const Heading& h : m->headings) {
            EXPECT_FALSE(h.id.empty()) << "a heading without an id: " << describe(h);
            EXPECT_TRUE(seen.insert(h.id).second) << "an id twice: " << describe(h);
        }
        for (const std::string& target : m->links)
            EXPECT_TRUE(m->ids.count(target)) << "a link to #" << target << ", which no heading has";
    }

    const std::size_t common = std::min(dutch.headings.size(), english.headings.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Heading& nl = dutch.headings[i];
        const Heading& en = english.headings[i];
        EXPECT_TRUE(nl.level == en.level && nl.id == en.id && nl.number == en.number)
            << "section " << i + 1 << " differs:\n  Dutch:   " << describe(nl)
            << "\n  English: " << describe(en);
    }
    for (std::size_t i = common; i < dutch.headings.size(); ++i)
        ADD_FAILURE() << "only in the Dutch manual: " << describe(dutch.headings[i]);
    for (std::size_t i = common; i < english.headings.size(); ++i)
        ADD_FAILURE() << "only in the English manual: " << describe(english.headings[i]);
}

} // namespace
