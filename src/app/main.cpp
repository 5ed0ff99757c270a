/*
 * Starts the program in one of three ways, chosen from the command line: print help or version
 * text and exit, open a view for each file or folder named, or show the main widget. One parser
 * serves both the text-only and the windowed path, so it is described before either application
 * object exists. The settings are pointed at their file before the service address is read from
 * them, and both happen before a window opens.
 */
#include "app/MainWidget.h"
#include "app/Translation.h"
#include "folderview/FolderWindow.h"
#include "net/BackgroundWork.h"
#include "seriesview/SeriesViewWindow.h"
#include "settings/UserSettings.h"
#include "stationmap/WebEngineStart.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

#include <cstring>

namespace {

const char* const applicationId = "org.orvalis.Orvalis";

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Downloads daily rainfall and river-flow series of hydrological stations: a wizard "
                       "narrows the stations down, and each station's series is saved as a .srs file.\n"
                       "The service address is ORVALIS_SERVICE_URL, else the one remembered in the "
                       "configuration dialog, else the built-in default."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Series files (.srs) to open, or folders of them to see at a glance."),
        QStringLiteral("[FILE.srs|FOLDER...]"));
}

// Help and version are printed before any window system is reached, so they work without a display.
bool asksForTextOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        // A bare "--" ends the options, so in "orvalis -- -h" the "-h" is a file name and the
        // windowed path is taken.
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

QIcon applicationIcon() {
    QIcon builtIn;
    for (int size : {16, 32, 48, 256})
        builtIn.addFile(QStringLiteral(":/image/app/%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QLatin1String(applicationId), builtIn);
}

} // namespace

int main(int argc, char* argv[]) {
    keepFreedMemoryForReuse();
    QCoreApplication::setApplicationName(QStringLiteral("orvalis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVALIS_VERSION));
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (asksForTextOnly(argc, argv)) {
        // A core application needs no display. Since process() exits after printing, a second
        // application object is not created below.
        QCoreApplication textOnly(argc, argv);
        parser.process(textOnly); // prints and exits
    }

    prepareWebEngine(); // the station map's
    QApplication application(argc, argv);
    // Parsed after QApplication is built, which has by then taken Qt's own options, such as
    // -style, out of the arguments.
    parser.process(application); // an unknown option ends here, with a message
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    QApplication::setWindowIcon(applicationIcon());
    selectLanguage();
    UserSettings::setFile(UserSettings::defaultFile());
    UserSettings().applyServiceAddress();
    // "orvalis FILE.srs..." shows those series without the wizard, "orvalis FOLDER" the folder's.
    const QStringList files = parser.positionalArguments();
    for (const QString& file : files) {
        if (QFileInfo(file).isDir())
            openFolderView(file);
        else
            openSeriesView(file);
    }
    if (!files.isEmpty())
        return application.exec();
    MainWidget mainWidget;
    mainWidget.show();
    return application.exec();
}
