#pragma once
// The program's own texts in the knitter's language, for every program that
// shows them: the window program and the command-line tool alike. The texts
// are written in Dutch and marked in the core (LV_TEXT); lupdate files them
// under the namespace they stand in. English comes from the catalogue
// translations/lorvan_en.ts, built into the programs as a resource.
#include <QString>
#include <string>

#include "ports/settings_store.h"

namespace lorvan::platform {

// The contexts of the marked texts: the texts.h files, and the menu table and
// the program's title.
inline constexpr const char* kTextContexts[] = {"lorvan::texts", "lorvan"};

// Where the English catalogue is kept among the program's resources.
inline constexpr const char* kCatalogueFolder = ":/i18n";

// A marked text in the language now loaded, looked up whole; a text that is
// not in the catalogue (a file name, a message glued together by the core,
// which translated its pieces) is given back as it is.
QString lookUpText(const char* text);

// The language the knitter chose, as stored in the settings; Dutch when
// none is stored. Only reads: nothing is written to the settings.
UiLanguage chosenLanguage(const SettingsStore& settings);

// Loads the program's catalogue for `language` into the application (a
// QCoreApplication must exist), replacing one loaded before, and lets the
// core look its texts up too (lorvan::tr). Dutch needs no catalogue: the
// texts are Dutch already. Returns whether a catalogue was loaded.
bool installCatalogue(UiLanguage language);

// Takes the catalogue out again: every text as written, the core's included.
void removeCatalogue();

} // namespace lorvan::platform
