// Any 32768 bytes taken as a memory image, from a file or from the machine:
// the directory, the memo checks, taking every stored pattern out (colour
// questions answered), merging its colour passes, editing its memo digits
// and placing it back must stay inside the image and never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/controllers.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "sendfile/decoder.h"
#include "sendfile/encoder.h"
#include "sendfile/memo.h"
#include "sendfile/pattern_check.h"
#include "state/globals.h"

using namespace lorvan::sendfile;

namespace {

using namespace lorvan;

// Answers every question Yes/OK and every message with OK.
class QuietPrompter : public Prompter {
  public:
    Answer ask(const Prompt& p) override {
        switch (p.buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::OkCancel:
            return Answer::Ok;
        default:
            return Answer::Ok;
        }
    }
};

// Picks the slot it is told; gives each colour question the next palette
// colour, so that a refused answer is followed by another one.
class AnsweringDialogs : public DialogHost {
  public:
    int slot = 0;
    int nextColour = 0;
    Rgb Palet(const PaletRequest&) override { return PaletteColor(nextColour++ % kPaletteSize); }
    PatternsResult Patterns(const PatternsRequest& request) override {
        for (int i = 0; i < request.count; ++i)
            if (request.slots[static_cast<std::size_t>(i)] == slot) return {false, slot};
        return {true, 0};
    }
};

class NoFiles : public ByteFiles {
  public:
    std::optional<std::vector<std::uint8_t>> readAll(const std::string&, std::string&) override { return {}; }
    bool writeAll(const std::string&, const std::vector<std::uint8_t>&, std::string&) override {
        return true;
    }
};

class NoPictures : public PictureFiles {
  public:
    PictureRead read(const std::string&, int, int) override {
        PictureRead r;
        r.outcome = PictureRead::Outcome::NotAPicture;
        return r;
    }
    PictureDecode decode(const std::string&, int, int) override { return {}; }
    bool save(const std::string&, const PatternGrid&, std::string&) override { return true; }
};

class NoView : public MainView {
  public:
    int innerWidth() const override { return 669; }
    int innerHeight() const override { return 373; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Globals g;
    QuietPrompter prompter;
    AnsweringDialogs dialogs;
    NoFiles files;
    NoPictures pictures;
    NoView view;
    Controllers controllers(g, prompter, dialogs, pictures, files, view);
    StoredPatternCommands& stored = controllers.storedPatterns;
    MemoCommands& memo = controllers.memo;
    g.view.Zoom = 4; // as start-up leaves it: the edit view is laid out for real

    MemImage input;
    std::memcpy(input.bytes().data(), data, std::min<std::size_t>(size, kMemImageSize));
    g.sendFile.replace(input, SendFileOrigin::none(), false);
    // The document's memory, as the commands below change it.
    const MemImage& image = g.sendFile.memImage();
    const PatDirectoryT dir = g.sendFile.PatDirectory();

    (void)chooseNewPattern(image, dir);
    (void)directoryEndSlot(image);
    for (int slot = 0; slot < kDirectorySlots; ++slot) {
        const DirEntry& e = dir[static_cast<std::size_t>(slot)];
        if (e.Stitches <= 0) continue;
        const int base = memoBaseOfSlot(image, slot);
        (void)scanMemo(image, base, e.Rows);
        (void)storedKind(image, slot, e);
        (void)storedAsColourPasses(image, base);

        // Out through the menu command, with merging when it has passes.
        dialogs.slot = slot;
        g.pattern.renumber(0);
        stored.IDM_Pat_FromVB_Click();
        if (g.pattern.SourcePatNo() != kFirstPatternNumber + slot) continue;
        (void)CheckMerge(image, g.sendFile.MemoBase, g.pattern.Pattern(), g.pattern.BackColor);
        stored.IDM_Pat_Vouwin_Click();

        // Memo digits of every row, and a step up and back down.
        for (int row = 1; row <= g.pattern.PatHeight(); row += 7) {
            memo.EditMemoDigit(2, row);
            memo.EditMemoDigit(1, row);
        }
        // And back in: replacing when the size still fits, else a new pattern.
        stored.IDM_PAT_ToVB_Click();
        if (slot > 4) break; // a few slots are plenty per input
    }
    return 0;
}
