// The fuzz build compiles every library of the core with the fuzzer's
// coverage and the sanitizers, so that a fault is caught inside the library
// where it happens. The list of instrumented libraries in fuzz/CMakeLists.txt
// is kept by hand: this test reads it and the core's own list of libraries in
// src/core/CMakeLists.txt, and names any library the fuzz build leaves out.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FuzzBuild, InstrumentsEveryLibraryOfTheCore) {
    const std::string core = readFile(std::string(LORVAN_SOURCE_DIR) + "/src/core/CMakeLists.txt");
    const std::string fuzz = readFile(std::string(LORVAN_SOURCE_DIR) + "/fuzz/CMakeLists.txt");
    ASSERT_FALSE(core.empty());
    ASSERT_FALSE(fuzz.empty());

    std::set<std::string> libraries;
    const std::regex library(R"(lorvan_library\((\w+))");
    for (auto it = std::sregex_iterator(core.begin(), core.end(), library); it != std::sregex_iterator();
         ++it)
        libraries.insert((*it)[1]);
    ASSERT_GE(libraries.size(), 10u);

    std::smatch list;
    ASSERT_TRUE(std::regex_search(fuzz, list, std::regex(R"(foreach\(lib([^)]*)\))")));
    std::set<std::string> instrumented;
    std::istringstream words(list[1].str());
    for (std::string w; words >> w;)
        instrumented.insert(w);
    for (const std::string& name : libraries)
        EXPECT_TRUE(instrumented.count(name)) << name << " is not built with the fuzz sanitizers";
}

} // namespace
