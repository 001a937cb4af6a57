// The korvex program: help and version without a display, a file handed to the Korvex already
// running, else the game window.
#include "app/KorvexMain.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string_view>

#include "KorvexVersion.h"
#include "app/ButtonOrder.h"
#include "app/InstanceChannel.h"
#include "platform/Translation.h"

namespace {

// In the player's language; a core application loads the translation without a display.
int PrintHelp(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    InstallSystemTranslations();
    std::printf("%s", QCoreApplication::translate("main",
                                                  "Usage: korvex [FILE.pdn | FILE.kvx]\n"
                                                  "       korvex --help | --version\n"
                                                  "Plays draughts; opens the saved game FILE.\n")
                          .toLocal8Bit()
                          .constData());
    return 0;
}

}  // namespace

int KorvexMain(int argc, char** argv, const AppSeams& seams,
               const KorvexApp::WindowReady& windowReady) {
    // Answered before the window system is touched, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return PrintHelp(argc, argv);
        if (arg == "--version") {
            std::printf("Korvex Version " KORVEX_VERSION "\n");
            return 0;
        }
    }
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName("Korvex");
    QApplication::setApplicationName("Korvex");
    QApplication::setApplicationVersion(KORVEX_VERSION);
    QApplication::setDesktopFileName("korvex");
    QApplication::setWindowIcon(QIcon(":/icons/korvex.png"));
    UseAcceptFirstButtonOrder();
    InstallSystemTranslations();

    const QStringList arguments = QApplication::arguments().mid(1);
    InstanceChannel channel(InstanceChannel::DefaultSocketPath());
    if (arguments.size() == 1 && !arguments.first().startsWith('-') &&
        channel.SendOpen(arguments.first()) == InstanceChannel::SendResult::Taken)
        return 0;

    KorvexApp app(seams, windowReady);
    if (!app.InitInstance(arguments)) return 1;
    // When another Korvex already listens (a second start without a file), this one plays alone.
    channel.Listen([&app](const QString& path) { app.OpenFromShell(path); });
    return QApplication::exec();
}
