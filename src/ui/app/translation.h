#pragma once
// The program's texts in the knitter's language. The texts are written in
// Dutch and marked in the core (LV_TEXT); lupdate files them under the
// namespace they stand in. English comes from the catalogue
// translations/lorvan_en.ts, built into the program (platform/system/
// catalogue.h, shared with the command-line tool); Qt's own texts (the
// buttons of a message box, say) come from Qt's Dutch catalogue when Dutch is
// chosen.
#include <QString>
#include <string>

#include "platform/system/catalogue.h"
#include "ports/settings_store.h"

namespace lorvan::ui {

using platform::kCatalogueFolder;
using platform::kTextContexts;

// A marked text in the language now loaded, looked up whole; a text that is
// not in the catalogue (a file name, a message glued together by the core,
// which translated its pieces) is shown as it is.
QString trText(const char* text);
QString trText(const std::string& text);

// What installTranslators loaded.
struct TranslatorsLoaded {
    bool program = false; // the program's catalogue (English only)
    bool qtBase = false;  // Qt's own Dutch texts (Dutch only)
};

// Loads the catalogues for `language` into the application, replacing those
// loaded by an earlier call, and lets the core look its texts up too
// (lorvan::tr). For Dutch, Qt's own Dutch texts (qtbase_nl from Qt's
// translations folder) and no catalogue of the program's, whose texts are
// Dutch already; for English, the program's English catalogue and nothing of
// Qt's, whose texts are English already. A catalogue that cannot be found is
// left out: those texts stay as written. Call it before any window is built;
// a QCoreApplication must exist.
TranslatorsLoaded installTranslators(UiLanguage language);

// Removes what installTranslators loaded: every text as written, the core's
// included.
void removeTranslators();

} // namespace lorvan::ui
