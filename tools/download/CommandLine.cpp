/*
 * Builds one Qt parser from the options of all commands, finds the command word and takes that
 * command through its checks to its run. The order is fixed: the command's parse(), the test for
 * options it does not take, checkValues(), parseCommon(), the service address, then execute(). The
 * first failure on the way goes to usageError() and ends with status 2, before the command has
 * run. Help and version are answered earlier and need no valid command.
 */
#include "CommandLine.h"

#include "CommandList.h"
#include "Output.h"
#include "services/ServiceAddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace {

// Ends with the heading because the commands' descriptions are appended straight after it.
const char* const introductionText =
    "Downloads daily rainfall and flow series of hydrological stations without the wizard.\n"
    "\n"
    "Commands:\n";

// Begins with an empty line to stand apart from the last command's description.
const char* const closingText =
    "\n"
    "orvalis-download COMMAND --help: that command's usage, columns and options.\n"
    "\n"
    "Nightly, from a systemd user timer or cron:\n"
    "  orvalis-download update --report ~/data/update.csv ~/data\n"
    "\n"
    "Station lists for other programs:\n"
    "  orvalis-download stations --state 43 --format csv > stations.csv\n"
    "  orvalis-download stations --basin 8 --name sao --format geojson > stations.geojson\n"
    "  ogr2ogr -f GPKG stations.gpkg stations.geojson    (GDAL; in QGIS: Layer, Add Layer,\n"
    "               Add Vector Layer, then the .geojson file). Stations without a valid latitude\n"
    "               and longitude have a null geometry.\n"
    "\n"
    "Exit status: 0 when every station got a file (or the list was printed), 1 when one did not\n"
    "(or the list could not be had, or a file could not be read), 2 on a usage error.\n"
    "The service address is --service, else ORVALIS_SERVICE_URL, else the built-in default.";

// "a", "a or b", "a, b or c".
QString listed(const QStringList& items, const QString& last) {
    // One item is returned as it is and an empty list gives an empty text, so items.back() below
    // is never reached without items.
    if (items.size() < 2)
        return items.join(QString());
    // For a, b, c and "or": the first two are joined to "a, b", then " or c" follows.
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QLatin1Char(' ') + last +
           QLatin1Char(' ') + items.back();
}

// "KIND for lists, CODE... or - for series, FILE... for summary and table": commands that take the
// same arguments share a phrase.
QString argumentsHelp(const std::vector<std::unique_ptr<Command>>& commands) {
    QStringList phrases;
    // No step here: the inner loop moves i on, at least once each time because a command's
    // arguments equal themselves. Only neighbours are grouped, so commands with the same arguments
    // must stand together in allCommands() to share a phrase.
    for (std::size_t i = 0; i < commands.size();) {
        const QString arguments = commands[i]->argumentsName();
        QStringList names;
        for (; i < commands.size() && commands[i]->argumentsName() == arguments; ++i)
            names << commands[i]->name();
        // Commands without arguments get no phrase, but the inner loop has already passed them.
        if (!arguments.isEmpty())
            phrases << arguments + QStringLiteral(" for ") + listed(names, QStringLiteral("and"));
    }
    return phrases.join(QStringLiteral(", "));
}

// The command's synopsis lines, the first after `first`, the others under it.
QString synopsisLines(const Command& command, const QString& first) {
    // 24 is the length of "Usage: orvalis-download " and of the padded form in usageError(), so
    // further lines start under the first one's text.
    const QString indent(24, QLatin1Char(' '));
    QString usage;
    const QStringList lines = command.synopsis();
    for (int i = 0; i < lines.size(); ++i)
        usage += (i == 0 ? first : indent) + lines[i] + QLatin1Char('\n');
    return usage;
}

// Returns the exit status, so that runCommandLine() can report and leave in one statement. It
// writes to stderr only, which keeps the message out of a redirected result.
int usageError(const std::vector<std::unique_ptr<Command>>& commands, const QString& message) {
    printError(message);
    QString usage;
    // usage is empty only for the first command, which gets "Usage:"; the others get spaces of the
    // same width.
    for (const auto& command : commands)
        usage += synopsisLines(*command, usage.isEmpty() ? QStringLiteral("Usage: orvalis-download ")
                                                         : QStringLiteral("       orvalis-download "));
    std::fputs(qPrintable(usage), stderr);
    printLine(
        stderr,
        QStringLiteral("Try '%1 --help' for more information.").arg(QCoreApplication::applicationName()));
    return 2;
}

// "orvalis-download COMMAND --help": the command's usage, its paragraph, its columns and the options
// it takes, laid out as Qt lays out the program's.
QString commandHelp(const Command& command) {
    QString help = synopsisLines(command, QStringLiteral("Usage: orvalis-download "));
    if (!command.description().isEmpty())
        help += QLatin1Char('\n') + command.description();
    if (!command.columns().isEmpty())
        help += QStringLiteral("\nColumns:\n") + command.columns();
    // This parser never reads any arguments; it only lends its layout for the list of options.
    QCommandLineParser options;
    options.addOptions(command.options());
    if (command.asksService())
        options.addOptions({Command::ServiceOption, Command::RetriesOption, Command::TimeoutOption});
    // A plain option is enough for help, as it only has to appear in the list.
    options.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Displays this help.")));
    const QString optionsText = options.helpText();
    // Qt's text begins with a usage line of its own, which would repeat the synopsis, so only the
    // part from this heading on is used. If the heading is not found, the help goes without the
    // options.
    const int start = optionsText.indexOf(QLatin1String("Options:\n"));
    if (start >= 0)
        help += QLatin1Char('\n') + optionsText.mid(start);
    return help;
}

// The option that the parser knows by this name.
const QCommandLineOption* optionNamed(const QList<QCommandLineOption>& options, const QString& name) {
    // Compares with all names of an option, so "o" and "output" find the same one.
    const auto found = std::find_if(options.begin(), options.end(), [&](const QCommandLineOption& option) {
        return option.names().contains(name);
    });
    // Points into the caller's list and is valid only while that list exists unchanged.
    return found == options.end() ? nullptr : &*found;
}

} // namespace

int runCommandLine(const QStringList& arguments) {
    // Owns the commands until the function returns; the references and iterators below point into
    // it.
    const std::vector<std::unique_ptr<Command>> commands = allCommands();

    QCommandLineParser parser;
    QString description = QString::fromUtf8(introductionText);
    QStringList names;
    for (const auto& command : commands) {
        description += command->description();
        names << command->name();
    }
    parser.setApplicationDescription(description + QString::fromUtf8(closingText));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), listed(names, QStringLiteral("or")));
    parser.addPositionalArgument(QStringLiteral("arguments"), argumentsHelp(commands),
                                 QStringLiteral("[arguments...]"));
    // Every command's options are known whatever the command, so that they may come before it.
    QList<QCommandLineOption> options = optionsInHelpOrder();
    for (const auto& command : commands) {
        for (const QCommandLineOption& option : command->options()) {
            // Options shared by several commands are added once, since the parser does not accept
            // a name twice.
            if (!optionNamed(options, option.names().front()))
                options << option;
        }
    }
    parser.addOptions(options);

    // parse() and not process(), which would print its own message and end the program. An unknown
    // option is therefore an error even beside --help.
    if (!parser.parse(arguments))
        return usageError(commands, parser.errorText());
    if (parser.isSet(helpOption)) {
        const QStringList words = parser.positionalArguments();
        // Help for one command needs its name as the first word; with no word or an unknown one
        // the whole program's help is printed, still with status 0.
        const auto asked = std::find_if(commands.begin(), commands.end(), [&](const auto& command) {
            return !words.isEmpty() && command->name() == words.front();
        });
        std::fputs(qPrintable(asked == commands.end() ? parser.helpText() : commandHelp(**asked)), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        printLine(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion());
        return 0;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(commands, QStringLiteral("no command given"));
    // Takes the command word off, so that for "check a.srs b.srs" the command receives only the
    // two files.
    const QString name = positional.takeFirst();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const auto& command) { return command->name() == name; });
    if (found == commands.end())
        return usageError(commands, QStringLiteral("unknown command '%1'").arg(name));
    Command& command = **found;

    // Comes before the test for foreign options because options() may grow with the arguments that
    // parse() has read.
    QString error = command.parse(parser, positional);
    if (!error.isEmpty())
        return usageError(commands, error);
    const QList<QCommandLineOption> taken =
        command.options() +
        QList<QCommandLineOption>{Command::ServiceOption, Command::RetriesOption, Command::TimeoutOption};
    // optionNames() holds only what was typed. The parser knows the options of all commands, so
    // "check --report x.csv a.srs" gets this far and is refused here.
    for (const QString& given : parser.optionNames()) {
        if (!optionNamed(taken, given))
            return usageError(commands, QStringLiteral("%1 does not take --%2").arg(name, given));
    }
    error = command.checkValues();
    // Skipped after an error from checkValues(), so that the first error is the one shown.
    if (error.isEmpty())
        error = command.parseCommon(parser);
    if (!error.isEmpty())
        return usageError(commands, error);

    // The program's own checks; a bad address given in the environment is refused here rather than
    // silently replaced by the default, since an unattended run would then ask another service.
    QString address = parser.value(Command::ServiceOption);
    // Remembers where the address came from, so that the error points to the setting to correct.
    QString source = QStringLiteral("--service");
    if (!parser.isSet(Command::ServiceOption)) {
        address = qEnvironmentVariable("ORVALIS_SERVICE_URL");
        source = QStringLiteral("ORVALIS_SERVICE_URL");
    }
    // An empty ORVALIS_SERVICE_URL counts as not set and leaves the default in place, while an
    // empty --service is still checked. setServiceBaseAddress() both checks the address and puts
    // it in force, so this has to precede execute().
    if ((parser.isSet(Command::ServiceOption) || !address.isEmpty()) && !setServiceBaseAddress(address))
        return usageError(commands,
                          QStringLiteral("%1 is not an http or https address: %2").arg(source, address));
    return command.execute();
}
