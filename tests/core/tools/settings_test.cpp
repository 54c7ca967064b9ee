// The settings window's rules: storing, "Annuleer" reading the stored values
// back, the colour rules, and the grid window's choices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/fakes.h"
#include "tools/settings.h"

namespace lorvan {
namespace {

// Records the order of the writes as well.
class RecordingSettings : public test::MemorySettings {
  public:
    // Logs each number write in order and then passes it on, so LoadSettings on the same store
    // reads the written values back.
    std::vector<std::pair<std::string, std::int64_t>> writes;
    int syncs = 0;
    void writeNumber(const std::string& name, std::int64_t value) override {
        writes.emplace_back(name, value);
        MemorySettings::writeNumber(name, value);
    }
    // Counted only, not passed on, so the test can check that saving syncs exactly once.
    void sync() override { ++syncs; }
};

// The five numbers go in the fixed order ComPort, Enlarge, Raster, ForeCol, BackCol, followed by
// one sync.
TEST(Settings, OkStoresTheFiveValuesInOrder) {
    RecordingSettings store;
    SaveSettings(store, SettingsValues{3, 3, 1, 4, 14});
    EXPECT_TRUE(store.groupExists);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"ComPort", 3}, {"Enlarge", 3}, {"Raster", 1}, {"ForeCol", 4}, {"BackCol", 14}};
    EXPECT_EQ(store.writes, expected);
    EXPECT_EQ(store.syncs, 1);
    EXPECT_EQ(LoadSettings(store), (SettingsValues{3, 3, 1, 4, 14})) << "start-up reads what was stored";
}

TEST(Settings, CancelReadsTheStoredValuesBack) {
    // Port 4 chosen in the window, then "Annuleer".
    test::MemorySettings empty;
    // An empty store gives the default port 2.
    EXPECT_EQ(LoadSettings(empty).ComPort, 2) << "nothing stored yet: the default";

    test::MemorySettings stored;
    // Enlarge 9 and ForeCol -1 lie outside their ranges and fall back to 2 and 0. The in-range
    // ComPort 3, Raster 2 and BackCol 4 are kept.
    stored.numbers = {{"ComPort", 3}, {"Enlarge", 9}, {"Raster", 2}, {"ForeCol", -1}, {"BackCol", 4}};
    EXPECT_EQ(LoadSettings(stored), (SettingsValues{3, 2, 2, 0, 4}))
        << "values out of range take their default";
}

// The language is stored beside the five numbers, as a text; whatever else
// is found there reads as Dutch, the language the texts are written in.
TEST(Settings, LanguageIsStoredAsItsCode) {
    // The language goes into the text values under kLanguageKey, so the log of number writes still
    // has five entries.
    RecordingSettings store;
    SettingsValues english;
    english.Language = UiLanguage::English;
    SaveSettings(store, english);
    EXPECT_EQ(store.writes.size(), 5u) << "the five numbers are written as before";
    EXPECT_EQ(store.textValues[kLanguageKey], "en");
    EXPECT_EQ(LoadSettings(store), english);

    struct Case {
        const char* stored; // null: nothing stored
        UiLanguage expected;
    };
    // Only the exact lower-case "en" reads as English. "EN", other codes and the empty text read
    // as Dutch, and a default SettingsValues saves "nl".
    const Case cases[] = {
        {nullptr, UiLanguage::Dutch}, {"nl", UiLanguage::Dutch}, {"en", UiLanguage::English},
        {"EN", UiLanguage::Dutch},    {"fr", UiLanguage::Dutch}, {"", UiLanguage::Dutch},
    };
    for (const auto& c : cases) {
        test::MemorySettings s;
        if (c.stored) s.textValues[kLanguageKey] = c.stored;
        EXPECT_EQ(LoadSettings(s).Language, c.expected) << (c.stored ? c.stored : "(nothing)");
    }
    SaveSettings(store, SettingsValues{});
    EXPECT_EQ(store.textValues[kLanguageKey], "nl");
}

// The machine a new send file is made for is stored as a text too; anything
// but "930" reads as the 940.
TEST(Settings, MachineIsStoredAsItsNumber) {
    // The machine is a text under kMachineKey beside the five numbers.
    RecordingSettings store;
    SettingsValues k930;
    k930.KnitMachine = 930;
    SaveSettings(store, k930);
    EXPECT_EQ(store.writes.size(), 5u) << "the five numbers are written as before";
    EXPECT_EQ(store.textValues[kMachineKey], "930");
    EXPECT_EQ(LoadSettings(store), k930);
    struct Case {
        const char* stored; // null: nothing stored
        int expected;
    };
    // Only the exact text "930" gives 930; " 930" with a blank, other numbers and the empty text
    // all read as 940.
    const Case cases[] = {{nullptr, 940}, {"940", 940}, {"930", 930}, {"965", 940}, {" 930", 940}, {"", 940}};
    for (const auto& c : cases) {
        test::MemorySettings s;
        if (c.stored) s.textValues[kMachineKey] = c.stored;
        EXPECT_EQ(LoadSettings(s).KnitMachine, c.expected) << (c.stored ? c.stored : "(nothing)");
    }
    // machineOptions reports its length through count.
    int count = 0;
    const tools::MachineOption* options = tools::machineOptions(count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(options[0].family, 940) << "the default comes first";
    EXPECT_EQ(options[1].family, 930);
}

// Each of the three option groups is matched to the range with the same field. Its first index and
// its first index + count - 1 must equal that range's lowest and highest values.
TEST(Settings, OptionGroupsCoverTheValidValues) {
    int groups = 0;
    const tools::OptionGroup* g = tools::settingsOptionGroups(groups);
    int count = 0;
    const SettingRange* ranges = settingRanges(count);
    ASSERT_EQ(groups, 3);
    for (int i = 0; i < groups; ++i) {
        const SettingRange* range = nullptr;
        for (int r = 0; r < count; ++r)
            if (ranges[r].field == g[i].field) range = &ranges[r];
        ASSERT_NE(range, nullptr) << g[i].frame;
        EXPECT_EQ(g[i].firstIndex, range->lowest) << g[i].frame;
        EXPECT_EQ(g[i].firstIndex + g[i].count - 1, range->highest) << g[i].frame;
    }
}

TEST(SettingsColours, DrawingColourMayNotBeTheBackground) {
    const SettingsValues defaults;
    // The default background is palette colour 15, so choosing 15 as the drawing colour is refused
    // and the values come back unchanged.
    const tools::ForeColChoice refused = tools::foreColChosen(defaults, PaletteColor(15));
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.values, defaults) << "the palette opens again on the old drawing colour";

    const tools::ForeColChoice taken = tools::foreColChosen(defaults, PaletteColor(4));
    EXPECT_FALSE(taken.refused);
    EXPECT_EQ(taken.values.ForeCol, 4);

    // A colour that is no palette entry is accepted without a refusal, yet ForeCol keeps its
    // default 0.
    const tools::ForeColChoice outside = tools::foreColChosen(defaults, makeRgb(1, 2, 3));
    EXPECT_FALSE(outside.refused);
    EXPECT_EQ(outside.values.ForeCol, 0) << "a colour outside the palette changes nothing";
}

TEST(SettingsColours, BackgroundMovesAnEqualDrawingColour) {
    struct Case {
        int fore;
        int back;
        Rgb choice;
        int foreAfter;
        int backAfter;
    };
    // When the new background equals the drawing colour, the drawing colour moves to white (15) if
    // the background became black (0), and otherwise to black. A background different from the
    // drawing colour is simply taken.
    const Case cases[] = {
        {0, 15, PaletteColor(0), 15, 0}, // background black: drawing moves to white
        {4, 15, PaletteColor(4), 0, 4},  // drawing moves to black
        {3, 15, PaletteColor(5), 3, 5},   {3, 15, PaletteColor(15), 3, 15},
        {3, 15, makeRgb(1, 2, 3), 3, 15}, // outside the palette: unchanged
    };
    for (const Case& c : cases) {
        SettingsValues v;
        v.ForeCol = static_cast<std::int16_t>(c.fore);
        v.BackCol = static_cast<std::int16_t>(c.back);
        const SettingsValues after = tools::backColChosen(v, c.choice);
        EXPECT_EQ(after.ForeCol, c.foreAfter) << c.fore << " on " << c.back;
        EXPECT_EQ(after.BackCol, c.backAfter) << c.fore << " on " << c.back;
    }
}

TEST(GridWindow, EachOptionSetsTypeAndColour) {
    // Grid types 0, 1 and 2 give palette colours 0, 8 and 15, and each option's type equals its
    // index.
    EXPECT_EQ(tools::rasterChoice(0).RasterColor, PaletteColor(0));
    EXPECT_EQ(tools::rasterChoice(1).RasterColor, PaletteColor(8));
    EXPECT_EQ(tools::rasterChoice(2).RasterColor, PaletteColor(15));
    EXPECT_EQ(tools::rasterChoice(3).RasterType, tools::kRasterNone);
    // Type 3 is kRasterNone, and its colour converts to false, meaning no colour is set.
    EXPECT_FALSE(tools::rasterChoice(3).RasterColor) << "no grid: the colour is left as it is";
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(tools::rasterChoice(type).RasterType, type);
}

} // namespace
} // namespace lorvan
