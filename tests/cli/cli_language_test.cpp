// lorvan-cli in the language the knitter chose in the window's settings: the
// core's checks, the file messages and the transfer's instructions in
// English when English is chosen, in Dutch otherwise. The choice is read
// from a real settings file, as the tool reads the knitter's own at its
// start.
#include <gtest/gtest.h>

#include <QFile>
#include <sstream>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "knitter_reading.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "platform/system/catalogue.h"
#include "support/machine_simulator.h"
#include "tools/settings.h"

namespace lorvan::test {
namespace {

// Fixture whose choose() saves a language in a real settings file and installs the matching
// catalogue, so every run() after it uses that language until the next choose() or TearDown.
class CliLanguage : public CliFixture {
  protected:
    // Removes the installed catalogue after each test, so tests run later do not start in the
    // language chosen here.
    void TearDown() override { platform::removeCatalogue(); }

    // The knitter's choice, saved as the settings window saves it, and the
    // tool started on it.
    void choose(UiLanguage language) {
        const std::string file = path("Lorvan-SE.conf");
        {
            QtSettingsStore store(file);
            // Loading first keeps every other saved setting; only Language changes.
            SettingsValues values = LoadSettings(store);
            values.Language = language;
            SaveSettings(store, values);
        }
        const QtSettingsStore store(file);
        platform::installCatalogue(platform::chosenLanguage(store));
    }

    // Saves a pattern grid built from ASCII rows and returns its path; a failed save is reported,
    // but the path is still returned.
    std::string picture(const std::string& name, const std::vector<std::string>& rows) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), PatternGrid::fromAscii(rows), error)) << error;
        return path(name);
    }

    // Writes `size` zero bytes: files of the wrong size for a send file (100) or a disk (5000).
    void writeBytes(const std::string& name, int size) {
        QFile f(QString::fromStdString(path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '\0'));
    }
};

TEST_F(CliLanguage, TheCoresMessagesInTheChosenLanguage) {
    // a.bvb is a valid send file. It is the target of the add cases, and it is the wrong input
    // when given as the pattern.
    ASSERT_EQ(run({"new", path("a.bvb")}).status, cli::kExitOk);
    writeBytes("kort.bvb", 100);
    writeBytes("schijf.img", 5000);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string dutch;
        std::string english;
    };
    const std::vector<Case> cases = {
        {"OddRows",
         {"add", path("a.bvb"), picture("odd.bpt", {"0F", "F0", "0F"})},
         "aantal toeren is oneven!\n",
         "number of rows is odd!\n"},
        {"EvenRow",
         {"add", path("a.bvb"), picture("even.bpt", {"F2F", "F1F", "4FF", "4FF"}), "--background", "15"},
         "Even Toer 4 heeft niet dezelfde\nkleur als oneven toer 3.\n",
         "Even row 4 does not have the same\ncolour as odd row 3.\n"},
        {"NotAPatternFile",
         {"add", path("a.bvb"), path("a.bvb")},
         path("a.bvb") + " is geen patroonbestand\n",
         path("a.bvb") + " is not a pattern file\n"},
        {"NotASendFile",
         {"list", path("kort.bvb")},
         path("kort.bvb") + " is geen geldig verzendbestand\n",
         path("kort.bvb") + " is not a valid send file\n"},
        {"NotADisk",
         {"disk", "list", path("schijf.img")},
         "Geen schijfbestand: een bestand van",
         "Not a disk file: a file of"},
    };
    // English runs first, so the Dutch pass also checks that a second choose() replaces the first
    // catalogue.
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Dutch}) {
        choose(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (language == UiLanguage::English ? " in English" : " in Dutch"));
            const CliRun r = run(c.args);
            EXPECT_EQ(r.status, cli::kExitRefused) << r.err;
            const std::string& expected = language == UiLanguage::English ? c.english : c.dutch;
            // Only part of standard error is matched, since the NotADisk message goes on past its
            // quoted start.
            EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
        }
    }
}

TEST_F(CliLanguage, TheTransferSpeaksEnglishWhenEnglishIsChosen) {
    choose(UiLanguage::English);
    MachineScript script;
    script.function = MachineScript::Function::Save552;
    MachineSimulator machine(script);
    KnitterReading reading(machine, "552");
    // runCli is called directly, and the knitter's text goes into `reading` through this stream.
    std::ostream out(&reading);
    std::ostringstream err;
    const int status =
        cli::runCli({"receive", path("ONTVANGEN.BVB"), "--port", machine.devicePath()}, out, err);
    // The simulator is waited on before what it was told is checked.
    machine.waitUntilOver(2000);
    const std::string said = reading.str();
    EXPECT_EQ(status, cli::kExitOk) << err.str();
    // The English lines must appear and none of the Dutch words, so output that mixes both
    // languages fails.
    for (const char* english :
         {"Connect the cable between the knitting machine and the computer.",
          "Press Step on the knitting machine\n", "Transfer status: ", "Received into "})
        EXPECT_NE(said.find(english), std::string::npos) << english << " in:\n" << said;
    for (const char* dutch : {"breimachine", "Overdracht", "Ontvangen"})
        EXPECT_EQ(said.find(dutch), std::string::npos) << dutch << " in:\n" << said;
}

} // namespace
} // namespace lorvan::test
