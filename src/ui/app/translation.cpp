#include "ui/app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "common/translate.h"

namespace lorvan::ui {
namespace {

// The translators now installed; replaced by the next installTranslators.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qtBase;

std::string coreLookup(const char* text) {
    return trText(text).toStdString();
}

} // namespace

QString trText(const char* text) {
    const QString source = QString::fromUtf8(text);
    for (const char* context : kTextContexts) {
        const QString translated = QCoreApplication::translate(context, text);
        if (translated != source) return translated;
    }
    return source;
}

QString trText(const std::string& text) {
    return trText(text.c_str());
}

void removeTranslators() {
    setTextLookup(nullptr);
    for (auto* slot : {&g_program, &g_qtBase}) {
        if (*slot) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
}

TranslatorsLoaded installTranslators(UiLanguage language) {
    removeTranslators();
    TranslatorsLoaded loaded;
    if (language == UiLanguage::English) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral("lorvan_en"), QString::fromUtf8(kCatalogueFolder)) &&
            QCoreApplication::installTranslator(program.get())) {
            g_program = std::move(program);
            loaded.program = true;
        }
    } else {
        auto qtBase = std::make_unique<QTranslator>();
        if (qtBase->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qtBase.get())) {
            g_qtBase = std::move(qtBase);
            loaded.qtBase = true;
        }
    }
    setTextLookup(g_program ? &coreLookup : nullptr);
    return loaded;
}

} // namespace lorvan::ui
