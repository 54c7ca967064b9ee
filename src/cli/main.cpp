#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "platform/qt_settings.h"
#include "platform/system/catalogue.h"
#include "platform/system/picture_messages.h"

int main(int argc, char** argv) {
    // What the command says about a picture it cannot read is its own.
    lorvan::platform::dropPictureReaderMessages();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The printed sheets (the chart, the row sheet) need fonts, and fonts a
    // QGuiApplication: on the offscreen platform when there is no display.
    std::unique_ptr<QCoreApplication> app;
    if (!args.empty() && lorvan::cli::drawsText(args[0])) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The program's messages in the language the knitter chose in the
    // window's settings ("Standaard instellingen" in the "Patroon" menu,
    // "Default Settings" in the "Pattern" menu in English).
    {
        const lorvan::QtSettingsStore settings;
        lorvan::platform::installCatalogue(lorvan::platform::chosenLanguage(settings));
    }
    return lorvan::cli::runCli(args, std::cout, std::cerr);
}
