// The window and lorvan-cli place a pattern by the same rules: the same
// random patterns (two colours, colour changer, colour passes; narrow and
// wide, short and tall), placed one after the other into one image through
// the window's "&In  VerzendBestand" and through "lorvan-cli add", give the
// same memory image byte for byte after every pattern, replacements
// included. Taken out again with the same colours, through the window's
// "&Uit VerzendBestand" and "lorvan-cli extract", they give the same
// pictures. The memory is a send file of its own, or a track of a disk of
// each kind, saved back into it after every pattern ("Op&slaan" and
// "lorvan-cli add --track"): the whole disk, every other track and every ID
// included, is then the same byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <random>

#include "app/texts.h"
#include "cli_fixture.h"
#include "core/sendfile/sendfile_testing.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "pattern/texts.h"
#include "platform/qt_files.h"
#include "sendfile/pattern_check.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

enum class Kind { TwoColours, ColourChanger, ColourPasses };

struct Random {
    std::mt19937 rng;
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    // The main yarn first, then `contrasts` other palette colours.
    std::vector<Rgb> colours(int contrasts) {
        std::vector<int> index(kPaletteSize);
        for (int i = 0; i < kPaletteSize; ++i)
            index[static_cast<std::size_t>(i)] = i;
        std::shuffle(index.begin(), index.end(), rng);
        std::vector<Rgb> out;
        for (int i = 0; i <= contrasts; ++i)
            out.push_back(PaletteColor(index[static_cast<std::size_t>(i)]));
        return out;
    }
};

struct Made {
    PatternGrid grid;
    Rgb back = 0;
};

// A pattern that obeys the machine's colour rules. `rows` (even) and `width`
// fix the size; colour passes take as many rows as their passes allow.
Made makePattern(Random& r, Kind kind, int width, int rows) {
    Made m;
    if (kind == Kind::ColourPasses) {
        const auto colours = r.colours(r.uniform(2, 3));
        m.back = colours[0];
        const int pairs = std::max(1, std::min(rows / 2, 400 / (2 * static_cast<int>(colours.size()))));
        m.grid = PatternGrid(width, 2 * pairs, m.back);
        for (int pair = 0; pair < pairs; ++pair)
            for (int x = 0; x < width; ++x) {
                const Rgb c =
                    colours[static_cast<std::size_t>(r.uniform(0, static_cast<int>(colours.size()) - 1))];
                m.grid.set(x, 2 * pair, c);
                m.grid.set(x, 2 * pair + 1, c);
            }
        // One row with two contrast colours at least.
        for (int y : {0, 1}) {
            m.grid.set(0, y, colours[1]);
            m.grid.set(std::min(1, width - 1), y, colours[2]);
        }
    } else {
        const int contrasts = kind == Kind::TwoColours ? 1 : r.uniform(2, 7);
        const auto colours = r.colours(contrasts);
        m.back = colours[0];
        m.grid = PatternGrid(width, rows, m.back);
        for (int pair = 0; pair < rows / 2; ++pair) {
            const Rgb c = colours[static_cast<std::size_t>(r.uniform(1, contrasts))];
            for (int x = 0; x < width; ++x) {
                if (r.uniform(0, 2) == 0) m.grid.set(x, 2 * pair, c);
                if (r.uniform(0, 2) == 0) m.grid.set(x, 2 * pair + 1, c);
            }
            if (pair == 0) m.grid.set(0, 0, c); // a contrast stitch at least
        }
    }
    // The main yarn at least once, in the bottom pair.
    m.grid.set(width - 1, m.grid.height() - 1, m.back);
    m.grid.set(width - 1, m.grid.height() - 2, m.back);
    return m;
}

std::string colourArg(Rgb c) {
    return std::to_string(paletteIndexOf(c));
}

// Where the memory is kept in a round: a send file, or track 2 of a disk of
// a kind (track 1 holds another memory, which must stay as it is).
struct Store {
    std::optional<disk::DiskFileKind> disk;
    const char* name;
};
const Store kStores[] = {{std::nullopt, "send file"},
                         {disk::DiskFileKind::Img, "img"},
                         {disk::DiskFileKind::Interleaved, "interleaved"},
                         {disk::DiskFileKind::Pdd1, "pdd1"},
                         {disk::DiskFileKind::Folder, "folder"}};
constexpr int kDiskTrack = 2;

class SamePlacement : public CliFixture {
  protected:
    // The same disk for both: on disk for the command line, in the window's
    // files (the window's harness keeps its files in memory) for the window,
    // which opens its track 2.
    void startDisk(Harness& window, Random& r, disk::DiskFileKind kind, const std::string& file) {
        disk::Disk d;
        std::vector<std::uint8_t> other(kMemImageSize);
        for (auto& b : other)
            b = static_cast<std::uint8_t>(r.uniform(0, 255));
        MemImage empty;
        makeEmptyImage(empty, Machine::Kh940);
        ASSERT_FALSE(disk::putTrackMemory(d, disk::Machine::Kh940, 1, other));
        ASSERT_FALSE(disk::putTrackMemory(d, disk::Machine::Kh940, kDiskTrack, empty.memoryBytes()));
        QtByteFiles files;
        disk::StdDiskFolders folders;
        ASSERT_FALSE(disk::writeDiskAt(file, d, kind, files, folders));
        ASSERT_FALSE(disk::writeDiskAt("/w/" + diskName(kind), d, kind, window.files, window.diskFolders));
        window.dialogs.fileResults.push_back({diskName(kind), "/w"});
        window.dialogs.diskTracksResults.push_back({false, kDiskTrack - 1});
        ASSERT_EQ(window.doc.IDM_VB_Open_Click(), Outcome::Done);
        ASSERT_EQ(window.g.sendFile.diskOrigin()->track, kDiskTrack);
    }
    static std::string diskName(disk::DiskFileKind kind) {
        return kind == disk::DiskFileKind::Pdd1 ? "schijf.pdd1" : "schijf.img";
    }
    // The window's disk and the command line's, byte for byte: the file, or
    // every sector file of the folder.
    ::testing::AssertionResult sameDisk(Harness& window, disk::DiskFileKind kind, const std::string& file) {
        const std::string inWindow = "/w/" + diskName(kind);
        if (kind != disk::DiskFileKind::Folder) {
            QFile f(QString::fromStdString(file));
            if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << file << " unreadable";
            const QByteArray data = f.readAll();
            const std::vector<std::uint8_t> bytes(data.begin(), data.end());
            if (bytes == window.files.files[inWindow]) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the disk files differ";
        }
        const auto& folder = window.diskFolders.folders[inWindow];
        std::size_t compared = 0;
        for (const auto& [name, bytes] : folder) {
            QFile f(QString::fromStdString(file + "/" + name));
            if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << name << " missing";
            const QByteArray data = f.readAll();
            if (std::vector<std::uint8_t>(data.begin(), data.end()) != bytes)
                return ::testing::AssertionFailure() << "sector file " << name << " differs";
            ++compared;
        }
        if (compared !=
            static_cast<std::size_t>(QDir(QString::fromStdString(file)).entryList(QDir::Files).size()))
            return ::testing::AssertionFailure() << "the folders hold different files";
        return ::testing::AssertionSuccess();
    }

    std::string bpt(const std::string& name, const PatternGrid& grid) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), grid, error)) << error;
        return path(name);
    }
    MemImage imageOnDisk(const std::string& file) {
        QFile f(QString::fromStdString(file));
        MemImage image;
        if (!f.open(QIODevice::ReadOnly)) return image;
        const QByteArray data = f.readAll();
        EXPECT_EQ(data.size(), kMemImageSize);
        std::copy(data.begin(), data.begin() + std::min<qsizetype>(data.size(), kMemImageSize),
                  image.bytes().begin());
        return image;
    }
    PatternGrid pictureOnDisk(const std::string& file) {
        QtPictureFiles files;
        return files.load(file).value_or(PatternGrid());
    }
};

// Colours for taking patterns out: the main yarn white, yarn v palette
// colour v, the drawing colour light blue.
const Rgb kOutBack = PaletteColor(15);
const Rgb kOutDraw = PaletteColor(9);

TEST_F(SamePlacement, RandomPatternsGiveTheSameImageThroughTheWindowAndTheCommandLine) {
    Random r{std::mt19937(1501)};
    int placed[3] = {0, 0, 0};
    int replaced = 0;
    for (int round = 0; round < 15 && !HasFailure(); ++round) {
        const Store& store = kStores[round % 5];
        SCOPED_TRACE("round " + std::to_string(round) + ", " + store.name);
        Harness window;
        const std::string file =
            path("same" + std::to_string(round) + (store.disk ? "." + diskName(*store.disk) : ".bvb"));
        if (store.disk)
            startDisk(window, r, *store.disk, file);
        else
            ASSERT_EQ(run({"new", file}).status, cli::kExitOk);
        std::vector<std::string> track;
        if (store.disk) track = {"--track", std::to_string(kDiskTrack)};
        struct Stored {
            Kind kind;
            int width, rows;
        };
        std::vector<Stored> stored; // by slot

        for (int n = 0; n < 5 && !HasFailure(); ++n) {
            Kind kind = static_cast<Kind>(r.uniform(0, 2));
            // The first pattern of some rounds is as large as a pattern can
            // be; the others stay small enough for all to fit.
            const bool large = n == 0 && round % 3 == 0;
            int width = large ? r.uniform(150, 200) : r.uniform(1, 40);
            int rows = 2 * (large ? r.uniform(150, 200) : r.uniform(1, 30));
            // Now and then a pattern of single-colour rows replaces one of
            // the same size placed before.
            int replaceSlot = -1;
            if (n > 0 && r.uniform(0, 2) == 0) {
                const int slot = r.uniform(0, static_cast<int>(stored.size()) - 1);
                if (stored[static_cast<std::size_t>(slot)].kind != Kind::ColourPasses) {
                    replaceSlot = slot;
                    kind = static_cast<Kind>(r.uniform(0, 1));
                    width = stored[static_cast<std::size_t>(slot)].width;
                    rows = stored[static_cast<std::size_t>(slot)].rows;
                }
            }
            if (kind == Kind::ColourPasses)
                width = std::max(width, 3); // room for two contrasts and the main yarn
            const Made m = makePattern(r, kind, width, rows);
            SCOPED_TRACE("pattern " + std::to_string(n) + ": " + std::to_string(m.grid.width()) + " x " +
                         std::to_string(m.grid.height()) + ", kind " +
                         std::to_string(static_cast<int>(kind)) +
                         (replaceSlot >= 0 ? ", replacing slot " + std::to_string(replaceSlot) : ""));
            const bool passes = kind == Kind::ColourPasses;
            ASSERT_EQ(analyseForSendFile(m.grid, m.back).MultiColourRows, passes);
            const std::string number = std::to_string(kFirstPatternNumber + std::max(replaceSlot, 0));

            // Through the window, the knitter answering as the options do.
            window.loadPattern(m.grid, m.back);
            if (passes)
                window.prompter.expect(
                    {Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle});
            if (replaceSlot >= 0) {
                window.g.pattern.renumber(kFirstPatternNumber + replaceSlot);
                window.prompter.expectYesNo("Patroon " + number + texts::kAskReplaceSuffix, Answer::Yes,
                                            Answer::Yes);
            }
            ASSERT_EQ(window.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
            window.prompter.verifyDone();
            if (store.disk) {
                ASSERT_EQ(window.doc.IDM_VB_Save_Click(), Outcome::Done);
            }

            // Through the command line.
            std::vector<std::string> args = {"add", file, bpt("p.bpt", m.grid), "--background",
                                             colourArg(m.back)};
            args.insert(args.end(), track.begin(), track.end());
            if (passes) args.push_back("--multicolour");
            if (replaceSlot >= 0) args.insert(args.end(), {"--replace", number});
            const CliRun added = run(args);
            ASSERT_EQ(added.status, cli::kExitOk) << added.err;

            if (store.disk)
                ASSERT_TRUE(sameDisk(window, *store.disk, file));
            else
                ASSERT_TRUE(sameImage(window.image(), imageOnDisk(file)));
            if (replaceSlot >= 0) {
                stored[static_cast<std::size_t>(replaceSlot)].kind = kind;
                ++replaced;
            } else {
                stored.push_back({kind, m.grid.width(), m.grid.height()});
            }
            ++placed[static_cast<int>(kind)];
        }

        // Each stored pattern out again, with the same colours both ways.
        for (std::size_t slot = 0; slot < stored.size() && !HasFailure(); ++slot) {
            SCOPED_TRACE("taking out slot " + std::to_string(slot));
            const bool passes = stored[slot].kind == Kind::ColourPasses;
            window.g.pattern.DrawColor = kOutDraw;
            window.dialogs.patternsResults.push_back({false, static_cast<int>(slot)});
            int backgroundAsked = 0;
            window.dialogs.paletScript = [&](const PaletRequest& q) {
                if (q.caption == texts::kChooseBackground)
                    return ++backgroundAsked == 1 ? kOutBack : PaletteColor(1); // after merging: yarn 1
                if (q.caption == texts::kChooseDrawColour) return kOutDraw;
                const std::string prefix = std::string(texts::kChooseYarnColour) + " ";
                if (q.caption.rfind(prefix, 0) != 0)
                    ADD_FAILURE() << "unexpected colour question " << q.caption;
                return PaletteColor(std::stoi(q.caption.substr(prefix.size())));
            };
            if (passes) window.prompter.expectYesNo(texts::kAskMerge, Answer::Yes, Answer::Yes);
            ASSERT_EQ(window.stored.IDM_Pat_FromVB_Click(), Outcome::Done);
            window.prompter.verifyDone();
            window.dialogs.paletScript = nullptr;

            std::vector<std::string> args = {"extract",
                                             file,
                                             std::to_string(kFirstPatternNumber + slot),
                                             path("o.bpt"),
                                             "--background",
                                             colourArg(kOutBack),
                                             "--colour",
                                             colourArg(kOutDraw)};
            for (int v = 1; v <= 8; ++v)
                args.insert(args.end(), {"--yarn", std::to_string(v) + "=" + std::to_string(v)});
            args.insert(args.end(), track.begin(), track.end());
            if (passes) args.push_back("--merge");
            const CliRun taken = run(args);
            ASSERT_EQ(taken.status, cli::kExitOk) << taken.err;
            EXPECT_EQ(pictureOnDisk(path("o.bpt")).toAscii(), window.g.pattern.Pattern().toAscii());
        }
    }
    EXPECT_GE(placed[0], 10);
    EXPECT_GE(placed[1], 10);
    EXPECT_GE(placed[2], 10);
    EXPECT_GE(replaced, 5);
}

} // namespace
} // namespace lorvan::test
