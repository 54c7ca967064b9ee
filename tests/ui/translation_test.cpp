// The program in English beside Dutch: the catalogue built into the program,
// the language chosen in the settings window and taken at the next start,
// and Qt's own Dutch texts on the buttons of a message box.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "common/translate.h"
#include "modal_script.h"
#include "pattern/texts.h"
#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "support/scripted_prompter.h"
#include "tools/settings.h"
#include "tools/texts.h"
#include "ui/app/program.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/translation.h"
#include "ui/tools/calculator_window.h"

namespace lorvan::test {
namespace {

// Every test leaves the texts as written, for the tests that follow it in
// the same process.
class Translations : public ::testing::Test {
  protected:
    void TearDown() override { ui::removeTranslators(); }
};

bool qtBaseDutchInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_nl.qm");
}

TEST_F(Translations, EnglishComesFromTheBuiltInCatalogueAndReachesTheCore) {
    const ui::TranslatorsLoaded english = ui::installTranslators(UiLanguage::English);
    ASSERT_TRUE(english.program) << "the catalogue is a resource of the program";
    EXPECT_FALSE(english.qtBase) << "Qt's texts are English already";
    struct Case {
        const char* dutch;
        const char* english;
    };
    const Case cases[] = {
        {"&Patroon", "&Pattern"},                              // a menu (context "lorvan")
        {texts::kAskSavePattern, "Save the changed pattern?"}, // a texts.h text
        {texts::kSettingsLanguageFrame, "Language"},           // our own text
        {"Poort %1 (%2) kan niet geopend worden.", "Port %1 (%2) cannot be opened."},
        {"/home/knitter/PATROON.BPT", "/home/knitter/PATROON.BPT"}, // not a text: as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::trText(c.dutch).toStdString(), c.english) << c.dutch;
        EXPECT_EQ(tr(c.dutch), c.english) << "the core's lookup: " << c.dutch;
    }

    const ui::TranslatorsLoaded dutch = ui::installTranslators(UiLanguage::Dutch);
    EXPECT_FALSE(dutch.program);
    EXPECT_EQ(dutch.qtBase, qtBaseDutchInstalled());
    for (const auto& c : cases) {
        EXPECT_EQ(ui::trText(c.dutch).toStdString(), c.dutch) << "the English catalogue is gone";
        EXPECT_EQ(tr(c.dutch), c.dutch);
    }
}

// Today's save questions and the cable prompt: Qt's standard buttons in Dutch.
TEST_F(Translations, MessageBoxButtonsAreDutchWithQtsDutchTexts) {
    if (!qtBaseDutchInstalled())
        GTEST_SKIP() << "qtbase_nl.qm is not installed in "
                     << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                     << " (Debian: qt6-translations-l10n)";
    ASSERT_TRUE(ui::installTranslators(UiLanguage::Dutch).qtBase);
    struct Case {
        Buttons buttons;
        std::map<QMessageBox::StandardButton, QString> texts;
    };
    const Case cases[] = {
        {Buttons::YesNoCancel,
         {{QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nee"}, {QMessageBox::Cancel, "Annuleren"}}},
        {Buttons::OkCancel, {{QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Annuleren"}}},
    };
    for (const auto& c : cases) {
        ui::QtPrompter prompter;
        std::map<QMessageBox::StandardButton, QString> seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            for (const auto& [button, text] : c.texts)
                if (QAbstractButton* b = box->button(button)) seen[button] = b->text();
            box->button(QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(
            prompter.ask({Icon::Question, c.buttons, Answer::Cancel, texts::kAskSavePattern, kAppTitle}),
            Answer::Cancel);
        for (const auto& [button, text] : c.texts) {
            // Qt marks access keys differently between its versions: the
            // words are what counts.
            EXPECT_EQ(seen[button].remove('&'), QString(text).remove('&')) << static_cast<int>(c.buttons);
        }
    }
}

// Reads translations/lorvan_en.ts: context, source and translation of every
// entry, line breaks as carriage returns.
struct CatalogueEntry {
    QString context, source, translation;
};
std::vector<CatalogueEntry> readCatalogue() {
    QFile file(QStringLiteral(LORVAN_FIXTURES) + "/../../translations/lorvan_en.ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    QString* into = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") context = xml.readElementText();
            if (name == u"message") entry = {context, {}, {}};
            if (name == u"source") into = &entry.source;
            if (name == u"translation") into = &entry.translation;
            if (name == u"byte" && into)
                into->append(
                    QChar(xml.attributes().value("value").toString().remove('x').toInt(nullptr, 16)));
        } else if (xml.isCharacters() && into) {
            into->append(xml.text());
        } else if (xml.isEndElement()) {
            if (xml.name() == u"source" || xml.name() == u"translation") into = nullptr;
            if (xml.name() == u"message") entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// Each translation is glued and laid out as its Dutch text is: the same
// blanks at either end, the same line breaks, the same "%1" place holders
// (and "%1 (%2)" where the core names a port by its device alone).
TEST(Catalogue, TranslationsKeepTheShapeOfTheirTexts) {
    const std::vector<CatalogueEntry> entries = readCatalogue();
    ASSERT_GT(entries.size(), 200u);
    const QSet<QString> contexts = [] {
        QSet<QString> s;
        for (const char* c : ui::kTextContexts)
            s.insert(c);
        return s;
    }();
    const auto edgeBlanks = [](const QString& s) {
        qsizetype lead = 0, trail = 0;
        while (lead < s.size() && s.at(lead) == ' ')
            ++lead;
        while (trail < s.size() - lead && s.at(s.size() - 1 - trail) == ' ')
            ++trail;
        return std::pair<bool, bool>{lead > 0, trail > 0};
    };
    const QRegularExpression placeholder("%\\d");
    const auto placeholders = [&](const QString& s) {
        QStringList found;
        for (auto it = placeholder.globalMatch(s); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    for (const auto& e : entries) {
        const std::string where = (e.context + ": " + e.source).toStdString();
        EXPECT_TRUE(contexts.contains(e.context)) << "ui::trText does not look in " << where;
        ASSERT_FALSE(e.translation.isEmpty()) << where;
        EXPECT_EQ(edgeBlanks(e.translation), edgeBlanks(e.source)) << where;
        EXPECT_EQ(e.translation.count('\r'), e.source.count('\r')) << where;
        EXPECT_EQ(e.translation.startsWith('\r'), e.source.startsWith('\r')) << where;
        EXPECT_EQ(placeholders(e.translation).join(' ').toStdString(),
                  placeholders(e.source).join(' ').toStdString())
            << where;
        EXPECT_EQ(e.translation.contains("%1 (%2)"), e.source.contains("%1 (%2)")) << where;
        EXPECT_EQ(e.translation.count('&') - 2 * e.translation.count("&&"),
                  e.source.count('&') - 2 * e.source.count("&&"))
            << "an access key where the text has one: " << where;
    }
}

// The knitter's way: English chosen in the settings window and stored in the
// settings file; the menus stay Dutch until the next start, which builds
// every window in English.
class LanguageChoice : public Translations {
  protected:
    QTemporaryDir dir;
    QtPictureFiles pictures;
    QtByteFiles bytes;
    QtFileSystem files;

    std::string settingsFile() const { return dir.filePath("settings.ini").toStdString(); }

    // One run of the program, as main() does it: the language first, then
    // the windows.
    struct Run {
        Globals g;
        QtSettingsStore settings;
        UiLanguage language;
        std::unique_ptr<ui::Program> program;
        Run(const std::string& file, LanguageChoice& t)
            : settings(file), language(ui::loadLanguage(settings)),
              program(std::make_unique<ui::Program>(g, settings, t.pictures, t.bytes, t.files,
                                                    t.dir.path().toStdString())) {}
        ~Run() {
            g.pattern.markSaved();
            g.sendFile.saved(g.sendFile.origin());
            program.reset();
        }
        QString menuTitle(MenuId id) { return program->window().menu(id)->title(); }
        void choose(MenuId menu, MenuId item) {
            Q_EMIT program->window().menu(menu)->aboutToShow();
            ASSERT_TRUE(program->window().action(item)->isEnabled()) << menuItem(item).name;
            program->window().action(item)->trigger();
        }
        // The save question of a changed pattern, as "&Nieuw" asks it.
        QString saveQuestion() {
            g.pattern.replace(PatternGrid(4, 2, PaletteColor(15)), g.pattern.name(),
                              lorvan::OpenPattern::Changed::AsBefore);
            g.pattern.markEdited();
            QString text;
            ModalScript ask;
            ask.then([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_TRUE(box) << w->metaObject()->className();
                text = box->text();
                box->button(QMessageBox::Cancel)->click();
            });
            choose(MenuId::IDM_Pat, MenuId::IDM_Pat_New);
            EXPECT_TRUE(ask.done());
            return text;
        }
    };

    // "Standaard instellin&gen": the language option clicked, then "OK".
    void chooseLanguage(Run& run, UiLanguage language) {
        QString note;
        ModalScript settings;
        settings.then([&](QWidget* w) {
            auto* option = w->findChild<QRadioButton*>(QString("Language%1").arg(static_cast<int>(language)));
            ASSERT_TRUE(option);
            if (auto* label = w->findChild<QLabel*>("LanguageNote")) note = label->text();
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            w->findChild<QPushButton*>("OKButt")->click();
        });
        run.choose(MenuId::IDM_Pat, MenuId::IDM_Pat_instel);
        ASSERT_TRUE(settings.done());
        EXPECT_FALSE(note.isEmpty()) << "the window says when the choice takes effect";
    }
};

TEST_F(LanguageChoice, EnglishMenusAndMessagesFromTheNextStart) {
    {
        Run first(settingsFile(), *this);
        EXPECT_EQ(first.language, UiLanguage::Dutch) << "Dutch until English is chosen";
        ASSERT_TRUE(first.program->start(1024, 768, "Sans"));
        EXPECT_EQ(first.menuTitle(MenuId::IDM_Pat), "&Patroon");
        chooseLanguage(first, UiLanguage::English);
        EXPECT_EQ(first.menuTitle(MenuId::IDM_Pat), "&Patroon") << "nothing changes before the next start";
        EXPECT_EQ(first.saveQuestion().toStdString(), texts::kAskSavePattern);
    }
    {
        Run next(settingsFile(), *this);
        EXPECT_EQ(next.language, UiLanguage::English) << "read back from the settings file";
        ASSERT_TRUE(next.program->start(1024, 768, "Sans"));
        const std::pair<MenuId, const char*> titles[] = {
            {MenuId::IDM_Pat, "&Pattern"},     {MenuId::IDM_VB, "&Send File"}, {MenuId::IDM_Edit, "&Edit"},
            {MenuId::IDM_Afbeelding, "&View"}, {MenuId::IDM_Knipsel, "&Clip"}, {MenuId::IDM_Help, "Help"},
        };
        for (const auto& [id, title] : titles)
            EXPECT_EQ(next.menuTitle(id), title);
        EXPECT_EQ(next.program->window().action(MenuId::IDM_Pat_instel)->text(), "Default Se&ttings");
        EXPECT_EQ(next.saveQuestion(), "Save the changed pattern?");
        chooseLanguage(next, UiLanguage::Dutch);
    }
    Run back(settingsFile(), *this);
    EXPECT_EQ(back.language, UiLanguage::Dutch);
    ASSERT_TRUE(back.program->start(1024, 768, "Sans"));
    EXPECT_EQ(back.menuTitle(MenuId::IDM_Pat), "&Patroon");
}

// Three captions are given word for word with their access keys ("Diskette
// &lezen...", "Diskette &schrijven..." of the send file's menu, "&Breien"
// of the picture menu), and those keys were taken already ("Ops&laan als",
// "Op&slaan", "&Breiwerk bekijken"). Alt and the letter then step between
// the two items, as Qt does for a shared key. Only these pairs, and only in
// Dutch, may share a key.
static bool sharedOnPurpose(const QString& a, const QString& b) {
    const std::set<std::pair<QString, QString>> pairs = {
        {"Diskette &lezen...", "Ops&laan als"},
        {"Diskette &schrijven...", "Op&slaan"},
        {"&Breien", "&Breiwerk bekijken"},
    };
    return pairs.count({a, b}) > 0 || pairs.count({b, a}) > 0;
}

// A knitter opens a menu with Alt and a letter: in either language each
// letter leads to one item of a menu, and to one menu of the menu bar.
TEST_F(LanguageChoice, AccessKeysAreUniquePerMenu) {
    for (const UiLanguage language : {UiLanguage::Dutch, UiLanguage::English}) {
        ui::installTranslators(language);
        Globals g;
        ui::MainWindow window(g);
        std::map<int, std::map<QChar, QString>> seen; // menu -> key -> caption
        for (const auto& item : kMenuTable) {
            const QAction* action = window.action(item.id);
            ASSERT_TRUE(action) << item.name;
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            if (amp < 0 || amp + 1 >= text.size()) continue;
            const QChar key = text.at(amp + 1).toLower();
            const int menu = isTopLevel(item.id) ? -1 : static_cast<int>(item.menu);
            auto [it, fresh] = seen[menu].emplace(key, text);
            if (!fresh && language == UiLanguage::Dutch && sharedOnPurpose(text, it->second)) continue;
            EXPECT_TRUE(fresh) << "\"" << text.toStdString() << "\" and \"" << it->second.toStdString()
                               << "\" share their access key (" << static_cast<int>(language) << ")";
        }
    }
}

// The calculator's letters are its buttons' access keys, in either language.
TEST_F(Translations, CalculatorLettersFollowTheCaptions) {
    struct Case {
        UiLanguage language;
        const char* key;
        const char* readout; // 4 rows or 4 cm at 40 rows per 10 cm
    };
    const Case cases[] = {
        {UiLanguage::Dutch, "t", " 1"},
        {UiLanguage::Dutch, "n", " 16"},
        {UiLanguage::English, "r", " 1"},
        {UiLanguage::English, "t", " 16"},
    };
    for (const auto& c : cases) {
        ui::installTranslators(c.language);
        ScriptedPrompter prompter;
        ui::CalculatorWindow w(prompter);
        w.setGaugeSource([](bool) { return GaugeResult{28, 40}; });
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.button("Numbers7"), QString("4") + c.key);
        EXPECT_EQ(w.readout().toStdString(), c.readout) << c.key;
        prompter.verifyDone();
    }
}

} // namespace
} // namespace lorvan::test
