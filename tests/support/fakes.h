#pragma once
// Small in-memory stand-ins for the ports that have no questions to script.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/drag_geometry.h"
#include "editor/raster.h"
#include "ports/clipboard.h"
#include "ports/text_rasteriser.h"

#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/settings_store.h"

namespace lorvan::test {

// The main window without a window. The edit view's screen is kept as the
// set of pixels the rubber bands have inverted, so a test can see what is on
// the screen and that an operation leaves nothing behind.
class FakeMainView : public MainView {
  public:
    int width = 669;
    int height = 373;
    int paints = 0;
    int refreshes = 0;
    int toolPaints = 0;
    std::set<std::pair<int, int>> inverted;           // view pixels shown inverted now
    int inversions = 0;                               // rubber-band figures drawn or erased
    std::vector<std::pair<editor::Block, Rgb>> cells; // the pencil's cells, in order
    EditPointer pointer = EditPointer::Arrow;

    int innerWidth() const override { return width; }
    int innerHeight() const override { return height; }
    void PaintEditPic() override {
        ++paints;
        inverted.clear();
    }
    void refresh() override { ++refreshes; }
    void invertLine(int x0, int y0, int x1, int y1) override {
        ++inversions;
        editor::drawLine(x0, y0, x1, y1, kScreen, [this](int x, int y) { toggle(x, y); });
    }
    void invertBox(int x0, int y0, int x1, int y1, bool filled) override {
        ++inversions;
        editor::drawRectangle(x0, y0, x1, y1, filled, kScreen, [this](int x, int y) { toggle(x, y); });
    }
    void invertEllipse(int cx, int cy, int radius, int aspect, bool filled) override {
        ++inversions;
        editor::drawEllipse(cx, cy, radius, aspect, filled, kScreen, [this](int x, int y) { toggle(x, y); });
    }
    void paintCell(int left, int top, int w, int h, Rgb colour) override {
        cells.push_back({{left, top, w, h}, colour});
    }
    void setEditPointer(EditPointer p) override { pointer = p; }
    void Tools_Paint() override { ++toolPaints; }

  private:
    static constexpr editor::Area kScreen{4000, 4000};
    void toggle(int x, int y) {
        auto [it, added] = inverted.insert({x, y});
        if (!added) inverted.erase(it);
    }
};

// The system clipboard in memory.
class MemoryClipboard : public ClipboardPort {
  public:
    std::optional<PatternGrid> picture;
    bool hasImage() const override { return picture.has_value(); }
    std::optional<PatternGrid> image() const override { return picture; }
    void setImage(const PatternGrid& p) override { picture = p; }
};

// A font of blocks: every character is a cell of `points / 6` stitches wide
// and `points / 4` rows high, the letter its left half down to the baseline
// row; a blank is empty. Enough to see where a text lands and how large.
class BlockFont : public TextRasteriser {
  public:
    std::vector<std::string> families{"Block"};
    TextExtent measure(const std::string&, int points, const std::string& text) override {
        return {static_cast<int>(text.size()) * (points / 6), points / 4};
    }
    GlyphMask render(const std::string& family, int points, const std::string& text) override {
        const TextExtent e = measure(family, points, text);
        GlyphMask mask(e.width, e.height);
        const int cw = points / 6;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ') continue;
            for (int y = 0; y < e.height - 1; ++y)
                for (int x = 0; x < cw / 2; ++x)
                    mask.set(static_cast<int>(i) * cw + x, y);
        }
        return mask;
    }
};

class MemorySettings : public SettingsStore {
  public:
    std::map<std::string, std::int64_t> numbers;
    std::map<std::string, std::string> textValues;
    bool groupExists = false;
    void ensureGroup() override { groupExists = true; }
    std::optional<std::int64_t> readNumber(const std::string& name) const override {
        auto it = numbers.find(name);
        if (it == numbers.end()) return std::nullopt;
        return it->second;
    }
    void writeNumber(const std::string& name, std::int64_t value) override { numbers[name] = value; }
    std::optional<std::string> readText(const std::string& name) const override {
        auto it = textValues.find(name);
        if (it == textValues.end()) return std::nullopt;
        return it->second;
    }
    void writeText(const std::string& name, const std::string& value) override { textValues[name] = value; }
    void sync() override {}
};

// Pictures and byte files kept in maps by path; a path can be made to fail,
// or to hold a picture too large to read.
class MemoryPictures : public PictureFiles {
  public:
    std::map<std::string, PatternGrid> files;
    std::map<std::string, std::string> failWrites; // path -> reason
    std::set<std::string> tooLarge;
    std::map<std::string, std::string> cannotOpen; // path -> the system's reason
    std::map<std::string, Picture> pictures;       // what `decode` finds, by path
    std::vector<std::pair<int, int>> decodeBounds;
    PictureDecode decode(const std::string& path, int maxWidth, int maxHeight) override {
        decodeBounds.emplace_back(maxWidth, maxHeight);
        PictureDecode r;
        if (auto it = cannotOpen.find(path); it != cannotOpen.end()) {
            r.outcome = PictureRead::Outcome::CannotOpen;
            r.error = it->second;
            return r;
        }
        if (tooLarge.count(path)) {
            r.outcome = PictureRead::Outcome::TooLarge;
            return r;
        }
        auto it = pictures.find(path);
        if (it == pictures.end()) return r;
        r.outcome = PictureRead::Outcome::Read;
        r.picture = it->second;
        r.width = it->second.width;
        r.height = it->second.height;
        return r;
    }
    PictureRead read(const std::string& path, int keepWidth, int keepHeight) override {
        PictureRead r;
        if (auto it = cannotOpen.find(path); it != cannotOpen.end()) {
            r.outcome = PictureRead::Outcome::CannotOpen;
            r.error = it->second;
            return r;
        }
        if (tooLarge.count(path)) {
            r.outcome = PictureRead::Outcome::TooLarge;
            return r;
        }
        auto it = files.find(path);
        if (it == files.end()) return r;
        r.outcome = PictureRead::Outcome::Read;
        r.width = it->second.width();
        r.height = it->second.height();
        r.picture = it->second.cropped(keepWidth, keepHeight);
        return r;
    }
    bool save(const std::string& path, const PatternGrid& picture, std::string& error) override {
        if (auto it = failWrites.find(path); it != failWrites.end()) {
            error = it->second;
            return false;
        }
        files[path] = picture;
        return true;
    }
};

class MemoryBytes : public ByteFiles {
  public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::map<std::string, std::string> failWrites;
    std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::string& error) override {
        auto it = files.find(path);
        if (it == files.end()) {
            error = "No such file or directory";
            return std::nullopt;
        }
        return it->second;
    }
    bool writeAll(const std::string& path, const std::vector<std::uint8_t>& data,
                  std::string& error) override {
        if (auto it = failWrites.find(path); it != failWrites.end()) {
            error = it->second;
            return false;
        }
        files[path] = data;
        return true;
    }
};

} // namespace lorvan::test
