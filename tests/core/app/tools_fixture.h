/*
 * Stands in for the system services the App reaches through pointers: each fake counts its calls
 * and returns what the test put in its public fields. CountingSurface writes into a Log it only
 * refers to, so FakeCharts keeps one Log per output and every surface it hands out adds to that
 * same record. ToolsFixture builds the App over these fakes and the scripted prompter and dialogs,
 * and tests queue dialog answers before app.run takes them.
 */
#pragma once
// The application with the operating system's services as doubles: memory
// figures, the help opener and the chart outputs.
#include <memory>
#include <string>
#include <vector>

#include "core/app/app_fixture.h"
#include "ports/chart_surface.h"
#include "ports/system_info.h"

namespace lorvan::test {

class FakeSystem : public SystemInfo {
  public:
    std::optional<MemoryFigures> figures = MemoryFigures{8ull << 30, 3ull << 30};
    // Mutable so that the const memory() can count its calls; the about box test reads the count.
    mutable int asked = 0;
    std::optional<MemoryFigures> memory() const override {
        ++asked;
        return figures;
    }
};

class FakeHelp : public HelpViewer {
  public:
    int opened = 0;
    bool found = true;
    std::string place;
    bool openHelp() override {
        ++opened;
        return found;
    }
    std::string manualPlace() const override { return place; }
};

// A chart surface that counts what it draws; a page of 600 dpi.
class CountingSurface : public ChartSurface {
  public:
    struct Log {
        int pages = 0;
        int boxes = 0;
        int lines = 0;
        std::vector<std::string> texts;
        bool finished = false;
    };
    explicit CountingSurface(Log& log, bool usable = true, bool completes = true)
        : m_log(log), m_usable(usable), m_completes(completes) {}
    std::optional<ChartPageInfo> begin() override {
        if (!m_usable) return std::nullopt;
        m_log.pages = 1;
        // A successful begin sets pages to 1 rather than adding to it, so a Log that is reused
        // restarts its page count.
        return ChartPageInfo{4800, 6600, 600, 600, 100};
    }
    void setPenWidth(int) override {}
    void text(int, int, const std::string& text, bool) override { m_log.texts.push_back(text); }
    void box(int, int, int, int, std::optional<Rgb>, bool) override { ++m_log.boxes; }
    void line(int, int, int, int) override { ++m_log.lines; }
    void frame(int, int, int, int) override {}
    void newPage() override { ++m_log.pages; }
    // Records the completes flag and returns it; FakeCharts never passes false for it, so finish
    // succeeds on both of its outputs.
    bool finish() override { return m_log.finished = m_completes; }
    std::string errorText() const override {
        return m_usable ? std::string() : std::string("Permission denied");
    }

  private:
    Log& m_log;
    bool m_usable;
    bool m_completes;
};

class FakeCharts : public ChartOutputs {
  public:
    bool printerInstalled = true;
    bool printerWorks = true;
    bool pdfWritable = true;
    CountingSurface::Log printed;
    CountingSurface::Log pdf;
    std::vector<std::string> pdfPaths;
    std::unique_ptr<ChartSurface> printer() override {
        if (!printerInstalled) return nullptr;
        return std::make_unique<CountingSurface>(printed, printerWorks);
    }
    std::unique_ptr<ChartSurface> pdfFile(const std::string& path) override {
        // The path is recorded before the surface is made, so an unwritable file still leaves its
        // path behind.
        pdfPaths.push_back(path);
        return std::make_unique<CountingSurface>(pdf, pdfWritable);
    }
};

class ToolsFixture : public ::testing::Test {
  protected:
    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryPictures pictures;
    MemoryBytes bytes;
    FakeMainView view;
    MemorySettings settings;
    FakeSystem system;
    FakeHelp help;
    FakeCharts charts;
    MemoryClipboard clipboard;
    BlockFont font;
    PlatformFacts facts = unixFacts();
    // Declared after every port it refers to, so those members are built before it; system, help
    // and charts go in as pointers.
    App app{g, AppPorts{prompter, dialogs, pictures, bytes, view, settings, clipboard, font, facts, &system,
                        &help, &charts}};

    void SetUp() override { ASSERT_TRUE(app.Form_Load(1024, 768, "DejaVu Sans")); }

    void newPattern(int stitches, int rows, int background = 15) {
        // Queues the size for the new-pattern dialog and the background for the palette it opens
        // next, then runs the command that takes both answers.
        dialogs.newPatResults.push_back({false, stitches, rows});
        dialogs.paletResults.push_back(PaletteColor(background));
        app.run(MenuId::IDM_Pat_New);
    }
};

} // namespace lorvan::test
