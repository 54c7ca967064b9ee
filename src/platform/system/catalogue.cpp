/*
 * Looks marked texts up across the known contexts and keeps at most one English translator
 * installed, with the core's lookup hooked to it. installCatalogue always removes the previous one
 * first, so Dutch or a failed load leaves none installed.
 */
#include "platform/system/catalogue.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "common/translate.h"
#include "tools/settings.h"

namespace lorvan::platform {
namespace {

// The catalogue now installed; replaced by the next installCatalogue.
std::unique_ptr<QTranslator> g_catalogue;

std::string coreLookup(const char* text) {
    return lookUpText(text).toStdString();
}

} // namespace

QString lookUpText(const char* text) {
    const QString source = QString::fromUtf8(text);
    for (const char* context : kTextContexts) {
        const QString translated = QCoreApplication::translate(context, text);
        // A context counts as answering only when its text differs from the source; the first one
        // that does wins, otherwise the text comes back unchanged.
        if (translated != source) return translated;
    }
    return source;
}

UiLanguage chosenLanguage(const SettingsStore& settings) {
    return languageOfCode(settings.readText(kLanguageKey).value_or(""));
}

void removeCatalogue() {
    setTextLookup(nullptr);
    if (g_catalogue) QCoreApplication::removeTranslator(g_catalogue.get());
    g_catalogue.reset();
}

bool installCatalogue(UiLanguage language) {
    removeCatalogue();
    if (language != UiLanguage::English) return false;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral("lorvan_en"), QString::fromUtf8(kCatalogueFolder)) ||
        !QCoreApplication::installTranslator(catalogue.get()))
        return false;
    // The translator is kept only after both load and install succeed; on either failure the
    // unique_ptr frees it here.
    g_catalogue = std::move(catalogue);
    setTextLookup(&coreLookup);
    return true;
}

} // namespace lorvan::platform
