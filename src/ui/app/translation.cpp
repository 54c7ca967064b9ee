/*
 * Wraps the platform's text catalogue for the window layer and adds Qt's own Dutch translator.
 * installTranslators first undoes any earlier call, so a second call replaces the loaded texts
 * rather than adding to them.
 */
#include "ui/app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace lorvan::ui {
namespace {

// Qt's own Dutch texts, when installed; replaced by the next
// installTranslators.
std::unique_ptr<QTranslator> g_qtBase;

} // namespace

QString trText(const char* text) {
    return platform::lookUpText(text);
}

QString trText(const std::string& text) {
    return trText(text.c_str());
}

void removeTranslators() {
    platform::removeCatalogue();
    if (g_qtBase) QCoreApplication::removeTranslator(g_qtBase.get());
    g_qtBase.reset();
}

TranslatorsLoaded installTranslators(UiLanguage language) {
    removeTranslators();
    TranslatorsLoaded loaded;
    if (language == UiLanguage::English) {
        loaded.program = platform::installCatalogue(language);
    } else {
        auto qtBase = std::make_unique<QTranslator>();
        // The translator is kept in g_qtBase only when it both loads and installs; otherwise it is
        // destroyed at the end of the block and loaded.qtBase stays false.
        if (qtBase->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qtBase.get())) {
            g_qtBase = std::move(qtBase);
            loaded.qtBase = true;
        }
    }
    return loaded;
}

} // namespace lorvan::ui
