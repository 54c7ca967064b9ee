#pragma once
// Small in-memory stand-ins for the ports that have no questions to script.
#include <map>
#include <set>
#include <string>

#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/settings_store.h"

namespace lorvan::test {

class FakeMainView : public MainView {
  public:
    int width = 669;
    int height = 373;
    int paints = 0;
    int refreshes = 0;
    int innerWidth() const override { return width; }
    int innerHeight() const override { return height; }
    void PaintEditPic() override { ++paints; }
    void refresh() override { ++refreshes; }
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
    PictureRead read(const std::string& path, int keepWidth, int keepHeight) override {
        PictureRead r;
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
