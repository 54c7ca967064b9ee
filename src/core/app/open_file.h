#pragma once
// Opening a file named outside the program: the file manager starts the
// program with a file, which opens as "&Openen" of the menu that belongs to
// its kind would open it, with the same checks and messages.
#include <string>
#include <utility>

namespace lorvan {

enum class FileKind {
    Pattern,  // a pattern file (.BPT) or another picture the pattern menu opens
    SendFile, // a send file (.BVB), or a disk file (.img, .pdd1) whose track becomes one
    Unknown,
};

// The kind of a file by the extension of its name, in any letter case.
FileKind fileKindOf(const std::string& name);

// A path split into its directory and its file name, the way the chooser
// returns them: "/a/b/x.bpt" gives {"/a/b", "x.bpt"}, "/x.bpt" gives
// {"/", "x.bpt"} and a bare name an empty directory.
std::pair<std::string, std::string> splitDirAndName(const std::string& path);

} // namespace lorvan
