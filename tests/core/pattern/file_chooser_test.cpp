#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/text_format.h"
#include "pattern/file_chooser.h"
#include "pattern/std_file_system.h"
#include "pattern/texts.h"
#include "support/scripted_prompter.h"

namespace fs = std::filesystem;

namespace lorvan::test {

using namespace lorvan::pattern;

// A chooser over a real temporary directory:
//   root/abc.BPT  root/Upper.BPT  root/x.bvb  root/abcdefghijkl.bpt(long existing)
//   root/werk/  root/werk/pat.bpt  root/Mixed/Sub/
// Folders are compared as the file system port writes them, and as the same
// folder on the disk: a system that ignores letter case may keep a typed
// folder as it was typed.
class ChooserFixture : public ::testing::Test {
  protected:
    fs::path root;
    StdFileSystem files;
    PlatformFacts system = unixFacts();
    ScriptedPrompter prompter;
    std::unique_ptr<FileChooser> chooser;

    void SetUp() override {
        root = fs::temp_directory_path() / ("lorvan-chooser-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "werk");
        fs::create_directories(root / "Mixed" / "Sub");
        for (auto f :
             {"abc.BPT", "Upper.BPT", "x.bvb", "werk/pat.bpt", "Mixed/Sub/deep.bpt", "patroon-lang.bpt"})
            std::ofstream(root / f) << "x";
        chooser = std::make_unique<FileChooser>(files, prompter, dir(), system);
    }
    void TearDown() override { fs::remove_all(root); }

    // The chooser as the pattern commands show it: opening or saving.
    void prepare(ChooserMode mode, const std::string& filter = "*.BPT") {
        chooser->setTitle(mode == ChooserMode::Save ? texts::kSavePatternAsTitle : texts::kOpenPatternTitle);
        chooser->setMode(mode);
        chooser->setFileFilter(filter);
        chooser->setNameBox(filter);
        chooser->setChooserFilter(filter);
        chooser->show();
    }
    bool type(const std::string& entry) {
        chooser->Pattern_Change(entry);
        chooser->BTN_Ok_Click();
        return !chooser->visible();
    }
    // The folder `rel` below the root, as the file system port writes it.
    std::string dir(const std::string& rel = "") const { return files.absolute(root.string(), rel); }
    // Whether `path` is the folder `rel` below the root, in the port's form.
    ::testing::AssertionResult isDir(const std::string& path, const std::string& rel = "") const {
        std::error_code ec;
        if (!fs::equivalent(path, rel.empty() ? root : root / rel, ec))
            return ::testing::AssertionFailure() << path << " is not the folder " << dir(rel);
        if (files.absolute(path, ".") != path)
            return ::testing::AssertionFailure() << path << " is not written as the port writes folders";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ChooserFixture, TypedEntriesWhenOpening) {
    struct Case {
        const char* entry;
        bool accepted;
        const char* chosenFile; // when accepted
        const char* currentDir; // relative to root, after OK
        const char* message;    // plain message expected, or null
    };
    const Case cases[] = {
        {"abc", true, "abc.BPT", "", nullptr},
        {"ABC.Bpt", true, "abc.BPT", "", nullptr}, // the name on disk, whatever case typed
        {"upper.bpt", true, "Upper.BPT", "", nullptr},
        {"werk/pat", true, "pat.bpt", "werk", nullptr},
        {"WERK/PAT.BPT", true, "pat.bpt", "werk", nullptr},
        {"mixed/sub/deep", true, "deep.bpt", "Mixed/Sub", nullptr},
        {"nix", false, "", "", "Bestand bestaat niet: nix.BPT"},
        {"geen/abc", false, "", "", "Foutief pad: 'geen'"},
        // A name too long says what is allowed, for its own extension.
        {"abcdefghi.bpt", false, "", "",
         "Naam te lang: 'abcdefghi.bpt'\rTen hoogste 8 tekens voor de punt, zoals 'abcdefgh.bpt'."},
        {"received930.BVB", false, "", "",
         "Naam te lang: 'received930.bvb'\rTen hoogste 8 tekens voor de punt, zoals 'received.bvb'."},
        {"schijfjes.pdd1", false, "", "",
         "Naam te lang: 'schijfjes.pdd1'\rTen hoogste 7 tekens voor de punt, zoals 'schijfj.pdd1'."},
        {"patroon-lang.bpt", true, "patroon-lang.bpt", "", nullptr}, // long, but it exists
        {"", false, "", "", nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        prepare(ChooserMode::Open);
        if (c.message) prompter.expectPlain(c.message);
        const bool accepted = type(c.entry);
        prompter.verifyDone();
        EXPECT_EQ(accepted, c.accepted) << c.entry;
        if (c.accepted) {
            EXPECT_EQ(chooser->ChosenFile(), c.chosenFile) << c.entry;
            EXPECT_TRUE(isDir(chooser->ChosenDir(), c.currentDir)) << c.entry;
        }
        EXPECT_TRUE(isDir(chooser->currentDir(), c.currentDir)) << c.entry;
        TearDown();
    }
}

// Which characters part a typed path is the system's rule: where "\\" is a
// separator it leads into a folder, elsewhere it is part of a name.
TEST_F(ChooserFixture, TypedPathsArePartedByTheSystemsSeparators) {
    struct Case {
        PlatformFacts system;
        const char* entry;
        bool accepted;
        const char* currentDir; // after OK
        const char* message;    // plain message expected, or null
    };
    const Case cases[] = {
        {windowsFacts(), "werk\\pat", true, "werk", nullptr},
        {windowsFacts(), "werk/pat", true, "werk", nullptr},
        {windowsFacts(), "mixed\\sub\\deep", true, "Mixed/Sub", nullptr},
        {windowsFacts(), "mixed\\sub", false, "Mixed/Sub", nullptr}, // a folder: the chooser moves there
        {unixFacts(), "werk\\pat", false, "", "Bestand bestaat niet: werk\\pat.BPT"},
        {unixFacts(), "werk/pat", true, "werk", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        chooser = std::make_unique<FileChooser>(files, prompter, dir(), c.system);
        prepare(ChooserMode::Open);
        if (c.message) prompter.expectPlain(c.message);
        EXPECT_EQ(type(c.entry), c.accepted);
        prompter.verifyDone();
        EXPECT_TRUE(isDir(chooser->currentDir(), c.currentDir));
    }
}

TEST_F(ChooserFixture, NewNamesWhenSavingAreLowerCaseWithTheFilterExtension) {
    prepare(ChooserMode::Save);
    EXPECT_TRUE(type("NieuW"));
    EXPECT_EQ(chooser->ChosenFile(), "nieuw.BPT");
    prepare(ChooserMode::Save);
    EXPECT_TRUE(type("abcdefgh.bpt")); // twelve characters
    EXPECT_EQ(chooser->ChosenFile(), "abcdefgh.bpt");
}

TEST_F(ChooserFixture, SavingOverAnExistingFileAsksAndKeepsItUntilTheCallerWrites) {
    prepare(ChooserMode::Save);
    prompter.expectYesNo("Vervang bestaande ABC.BPT?", Answer::No);
    EXPECT_FALSE(type("abc"));
    EXPECT_TRUE(chooser->visible());
    prompter.expectYesNo("Vervang bestaande ABC.BPT?", Answer::Yes);
    EXPECT_TRUE(type("abc"));
    EXPECT_EQ(chooser->ChosenFile(), "abc.BPT");
    EXPECT_TRUE(fs::exists(root / "abc.BPT"));
}

// The title is only shown: a translated title, or one of the other kind of
// file, changes nothing about how names are checked.
TEST_F(ChooserFixture, TheModeDecidesWhatANameMustBeNotTheTitle) {
    struct Case {
        const char* title;
        ChooserMode mode;
        const char* entry;
        bool accepted;
        const char* question; // the replace question, answered No
        const char* message;  // the message shown
    };
    const Case cases[] = {
        {texts::kOpenPatternTitle, ChooserMode::Plain, "nix", true, nullptr, nullptr},
        {texts::kSavePatternAsTitle, ChooserMode::Plain, "abc", true, nullptr, nullptr},
        {"Open Pattern", ChooserMode::Open, "nix", false, nullptr, "Bestand bestaat niet: nix.BPT"},
        {texts::kOpenSendFileTitle, ChooserMode::Save, "abc", false, "Vervang bestaande ABC.BPT?", nullptr},
        {"Save pattern as..", ChooserMode::Save, "nieuw", true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.entry);
        chooser->setTitle(c.title);
        chooser->setMode(c.mode);
        chooser->setFileFilter("*.BPT");
        chooser->setChooserFilter("*.BPT");
        chooser->show();
        if (c.question) prompter.expectYesNo(c.question, Answer::No);
        if (c.message) prompter.expectPlain(c.message);
        EXPECT_EQ(type(c.entry), c.accepted);
        prompter.verifyDone();
    }
}

TEST_F(ChooserFixture, WildcardsFilterTheList) {
    prepare(ChooserMode::Open);
    EXPECT_FALSE(type("*.bvb"));
    EXPECT_EQ(chooser->nameBox(), "*.BVB");
    EXPECT_EQ(chooser->files(), std::vector<std::string>{"x.bvb"});
    EXPECT_FALSE(type("werk/*.bpt"));
    EXPECT_TRUE(isDir(chooser->currentDir(), "werk"));
    EXPECT_EQ(chooser->files(), std::vector<std::string>{"pat.bpt"});
}

TEST_F(ChooserFixture, TypingADirectoryMovesThere) {
    prepare(ChooserMode::Open);
    EXPECT_FALSE(type("werk"));
    EXPECT_TRUE(isDir(chooser->currentDir(), "werk"));
    EXPECT_FALSE(type(dir("Mixed")));
    EXPECT_TRUE(isDir(chooser->currentDir(), "Mixed"));
    EXPECT_FALSE(type(".."));
    EXPECT_TRUE(isDir(chooser->currentDir()));
}

TEST_F(ChooserFixture, OneClickOnADirectoryThenOkOpensIt) {
    prepare(ChooserMode::Open);
    chooser->Dir1_Click(dir("werk"));
    EXPECT_EQ(chooser->okAction(), 2);
    chooser->BTN_Ok_Click();
    EXPECT_TRUE(isDir(chooser->currentDir(), "werk"));
    EXPECT_EQ(chooser->okAction(), 0);
    EXPECT_TRUE(chooser->visible());
    // Typing afterwards makes OK check the name again.
    EXPECT_TRUE(type("pat"));
}

TEST_F(ChooserFixture, CancelEmptiesTheFileAndKeepsTheDirectory) {
    prepare(ChooserMode::Open);
    EXPECT_TRUE(type("abc"));
    prepare(ChooserMode::Open);
    chooser->setDirectory(dir("werk"));
    chooser->BTN_Cancel_Click();
    EXPECT_EQ(chooser->ChosenFile(), "");
    EXPECT_TRUE(isDir(chooser->ChosenDir()));
}

TEST_F(ChooserFixture, UnavailableDriveKeepsTheLists) {
    prepare(ChooserMode::Open);
    prompter.expectRefusal("Disk niet beschikbaar");
    chooser->Drive1_Change(dir("no-such-volume"));
    EXPECT_TRUE(isDir(chooser->currentDir()));
}

TEST_F(ChooserFixture, FilterChangeReplacesTheNameBoxOnlyWhenItDiffers) {
    chooser->setFileFilter("*.BPT");
    chooser->setNameBox("abc.bpt");
    chooser->setFileFilter("*.BPT");
    EXPECT_EQ(chooser->nameBox(), "abc.bpt");
    chooser->setFileFilter("*.BVB");
    EXPECT_EQ(chooser->nameBox(), "*.BVB");
}

TEST_F(ChooserFixture, APickedFileIsOpened) {
    prepare(ChooserMode::Open);
    chooser->File1_DblClick("Upper.BPT");
    EXPECT_FALSE(chooser->visible());
    EXPECT_EQ(chooser->ChosenFile(), "Upper.BPT");
}

// Names that differ only in letter case are different files here: the exact
// name wins, and letter case is ignored only when nothing matches exactly.
class ChooserCaseFixture : public ChooserFixture {
  protected:
    void SetUp() override {
        ChooserFixture::SetUp();
        fs::create_directories(root / "case" / "map");
        fs::create_directories(root / "case" / "MAP");
        fs::create_directories(root / "werk" / "sub");
        std::ofstream(root / "case" / "abc.bpt") << "lower";
        std::ofstream(root / "case" / "ABC.BPT") << "upper";
        if (fs::equivalent(root / "case" / "map", root / "case" / "MAP"))
            GTEST_SKIP() << "this file system takes names in any letter case as the same";
        chooser->setDirectory(dir("case"));
    }
};

TEST_F(ChooserCaseFixture, TheExactNameWinsOverOneInAnotherCase) {
    struct Case {
        ChooserMode mode;
        const char* entry;
        const char* chosenFile;
    };
    const Case cases[] = {
        {ChooserMode::Open, "ABC.BPT", "ABC.BPT"}, {ChooserMode::Open, "abc.bpt", "abc.bpt"},
        {ChooserMode::Open, "ABC", "ABC.BPT"}, // the extension comes in the filter's case
        {ChooserMode::Save, "ABC.BPT", "ABC.BPT"}, {ChooserMode::Save, "abc.bpt", "abc.bpt"},
    };
    for (const auto& c : cases) {
        prepare(c.mode);
        if (c.mode == ChooserMode::Save) prompter.expectYesNo("Vervang bestaande ABC.BPT?", Answer::Yes);
        EXPECT_TRUE(type(c.entry)) << c.entry;
        prompter.verifyDone();
        EXPECT_EQ(chooser->ChosenFile(), c.chosenFile) << c.entry;
        EXPECT_EQ(chooser->ChosenDir(), dir("case"));
    }
}

TEST_F(ChooserCaseFixture, APickedNameIsTheFileOpened) {
    for (const char* name : {"ABC.BPT", "abc.bpt"}) {
        prepare(ChooserMode::Open);
        chooser->File1_Click(name);
        chooser->BTN_Ok_Click();
        EXPECT_EQ(chooser->ChosenFile(), name);
        prepare(ChooserMode::Open);
        chooser->File1_DblClick(name);
        EXPECT_EQ(chooser->ChosenFile(), name);
    }
}

TEST_F(ChooserCaseFixture, AnotherCaseReachesANameThatHasNoExactMatch) {
    prepare(ChooserMode::Open);
    EXPECT_TRUE(type("Abc.Bpt"));
    EXPECT_EQ(toLowerAscii(chooser->ChosenFile()), "abc.bpt");
    // A new name when saving is lower case.
    prepare(ChooserMode::Save);
    EXPECT_TRUE(type("Nieuw.Bpt"));
    EXPECT_EQ(chooser->ChosenFile(), "nieuw.bpt");
}

TEST_F(ChooserCaseFixture, ATypedDirectoryInAnotherCaseMovesTheChooserThere) {
    struct Case {
        const char* entry;
        const char* currentDir;
    };
    const Case cases[] = {
        {"../WERK/SUB", "werk/sub"}, {"../werk/SUB/", "werk/sub"}, {"../MIXED/sub", "Mixed/Sub"},
        {"map", "case/map"},         {"MAP", "case/MAP"},
    };
    for (const auto& c : cases) {
        chooser->setDirectory(dir("case"));
        prepare(ChooserMode::Open);
        EXPECT_FALSE(type(c.entry)) << c.entry;
        EXPECT_EQ(chooser->currentDir(), dir(c.currentDir)) << c.entry;
        EXPECT_TRUE(chooser->visible());
    }
    // From the top, and with an absolute path.
    chooser->setDirectory(dir());
    EXPECT_FALSE(type("WERK/SUB"));
    EXPECT_EQ(chooser->currentDir(), dir("werk/sub"));
    chooser->setDirectory(dir());
    EXPECT_FALSE(type(dir() + "/Werk/Sub"));
    EXPECT_EQ(chooser->currentDir(), dir("werk/sub"));
}

TEST(Wildcards, MatchIgnoringCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    for (auto c :
         {Case{"*.BPT", "abc.bpt", true}, Case{"*.BPT", "abc.bvb", false}, Case{"*.*", "README", true},
          Case{"a?c.*", "ABC.x", true}, Case{"*", "", true}, Case{"*.bvb", "x.bvb.bak", false},
          Case{"*.BMP;*.PNG;*.JPEG", "foto.png", true}, Case{"*.BMP;*.PNG;*.JPEG", "foto.jpeg", true},
          Case{"*.BMP;*.PNG", "foto.jpg", false}, Case{"*.BMP;", "foto.jpg", false}})
        EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

} // namespace lorvan::test

namespace lorvan::test {

// A caller that chooses some folders whole (a disk kept as sector files) and
// writes into some files rather than replacing them: such a folder is listed
// among the files and chosen by name or pick; the directory list still
// enters it; other folders are entered; the files written into are chosen
// when saving without the replace question.
TEST_F(ChooserFixture, FoldersChosenWholeAndFilesWrittenInto) {
    fs::create_directories(root / "schijf");
    fs::create_directories(root / "gewoon");
    for (auto f : {"schijf/00.dat", "schijf/00.id", "gewoon/00.txt", "oud.img"})
        std::ofstream(root / f) << "x";
    const auto wholeFolders = [this] {
        chooser->setFolderIsFile([](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), "00.dat") != names.end();
        });
        chooser->setWrittenInto("*.IMG;*.PDD1");
    };

    prepare(ChooserMode::Open, "*.BVB;*.IMG");
    wholeFolders();
    EXPECT_EQ(chooser->files(), (std::vector<std::string>{"oud.img", "x.bvb", "schijf/"}));
    chooser->File1_DblClick("schijf/");
    EXPECT_FALSE(chooser->visible());
    EXPECT_EQ(chooser->ChosenFile(), "schijf");
    EXPECT_TRUE(isDir(chooser->ChosenDir()));

    struct Case {
        const char* entry;
        bool chosen;
        const char* chosenFile;
        const char* currentDir; // relative to root, afterwards
    };
    const std::string fullPath = dir("schijf");
    for (const Case& c : {Case{"schijf", true, "schijf", ""}, Case{"SCHIJF", true, "schijf", ""},
                          Case{fullPath.c_str(), true, "schijf", ""}, Case{"gewoon", false, "", "gewoon"}}) {
        chooser->setDirectory(dir());
        prepare(ChooserMode::Open, "*.BVB;*.IMG");
        wholeFolders();
        EXPECT_EQ(type(c.entry), c.chosen) << c.entry;
        if (c.chosen) {
            EXPECT_EQ(chooser->ChosenFile(), c.chosenFile) << c.entry;
        }
        EXPECT_TRUE(isDir(chooser->currentDir(), c.currentDir)) << c.entry;
    }
    // The directory list enters it all the same; ".." from inside leaves it.
    chooser->setDirectory(dir("schijf"));
    prepare(ChooserMode::Open, "*.BVB;*.IMG");
    wholeFolders();
    EXPECT_FALSE(type(".."));
    EXPECT_TRUE(isDir(chooser->currentDir()));
    // Without the caller's say, a disk folder is a folder like any other.
    chooser->setFolderIsFile({});
    EXPECT_FALSE(type("schijf"));
    EXPECT_TRUE(isDir(chooser->currentDir(), "schijf"));

    // Saving: a file written into is chosen without the question, any other
    // existing file only after it.
    chooser->setDirectory(dir());
    prepare(ChooserMode::Save, "*.BVB");
    wholeFolders();
    EXPECT_TRUE(type("oud.img"));
    EXPECT_EQ(chooser->ChosenFile(), "oud.img");
    prepare(ChooserMode::Save, "*.BVB");
    wholeFolders();
    prompter.expectYesNo(std::string(texts::kReplaceExisting) + "X.BVB?", Answer::No);
    EXPECT_FALSE(type("x.bvb"));
    EXPECT_TRUE(type("schijf"));
    EXPECT_EQ(chooser->ChosenFile(), "schijf");
}

} // namespace lorvan::test
