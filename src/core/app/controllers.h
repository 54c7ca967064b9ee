#pragma once
// The controllers of the pattern and the send file, made together because
// they call each other: the edit view, the pattern document, the colour
// boxes, the send-file document, the stored patterns and the memo. The application, the command-line tool,
// the fuzzer and the tests build them the same way through this, the one
// place that hands each of them its slices of the state.
#include "app/colour_boxes.h"
#include "app/edit_view.h"
#include "app/memo_commands.h"
#include "app/pattern_document.h"
#include "app/send_file_document.h"
#include "app/stored_pattern_commands.h"
#include "ports/dialog_host.h"
#include "ports/disk_folder.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

struct Controllers {
    // `folders`: where disks kept as folders are found (the file system's
    // when none is given).
    Controllers(Globals& g, Prompter& prompter, DialogHost& dialogs, PictureFiles& pictures, ByteFiles& bytes,
                MainView& view, DiskFolders* folders = nullptr)
        : editView({g.view, g.sendFile, g.pattern, g.gauge}, view, dialogs, prompter,
                   [this] { document.SaveUndo(); }),
          document({g.pattern, g.dialog, g.chooser, g.sendFile}, prompter, dialogs, pictures, view, editView),
          colours({g.pattern, g.sendFile}, prompter, dialogs, view, document),
          sendFile({g.sendFile, g.pattern, g.chooser, g.dialog, g.settings}, prompter, dialogs, bytes, view,
                   folders),
          storedPatterns({g.sendFile, g.pattern, g.dialog}, prompter, dialogs, view, document, sendFile,
                         editView, colours),
          memo({g.sendFile, g.pattern, g.view}, prompter, document, editView) {}
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    void registerCommands(CommandRegistry& commands) {
        document.registerCommands(commands);
        sendFile.registerCommands(commands);
        storedPatterns.registerCommands(commands);
        memo.registerCommands(commands);
        editView.registerCommands(commands);
    }

    EditView editView;
    PatternDocument document;
    ColourBoxes colours;
    SendFileDocument sendFile;
    StoredPatternCommands storedPatterns;
    MemoCommands memo;
};

} // namespace lorvan
