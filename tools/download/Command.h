// One command of orvalis-download: its name, its part of the help, the options it takes and its run.
// Adding a command: a class deriving from Command in a file of its own, and one line in
// CommandList.cpp. Options that several commands take are the static ones below.
#ifndef ORVALIS_DOWNLOAD_COMMAND_H
#define ORVALIS_DOWNLOAD_COMMAND_H

#include "model/Record.h"
#include "model/SeriesKind.h"
#include "model/SeriesLevel.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCommandLineParser;

// What every command may be given besides its own options.
struct CommonOptions {
    std::optional<SeriesKind> set; // summary guesses each file's kind unless told
    SeriesKind kind() const { return set.value_or(SeriesKind::Rainfall); }
    int retries = 2;
    int timeoutMilliseconds = 120000;
};

class Command {
public:
    virtual ~Command();

    // The command word.
    virtual QString name() const = 0;
    // Its lines of the usage text after "orvalis-download ", options and arguments included.
    virtual QStringList synopsis() const = 0;
    // Its paragraph under "Commands:" in --help, lines ending in a line end; may be empty.
    virtual QString description() const { return {}; }
    // What it takes after the command word, for --help ("KIND"); may be empty.
    virtual QString argumentsName() const { return {}; }
    // The columns of what it prints, for its own help ("COMMAND --help"), lines ending in a line end;
    // may be empty.
    virtual QString columns() const { return {}; }
    // Whether it asks the service: its own help then lists --service, --retries and --timeout.
    virtual bool asksService() const { return false; }
    // The options it takes besides --service, --retries and --timeout. Read again after parse(), so
    // that an option needed by one of its arguments only can be added then.
    virtual QList<QCommandLineOption> options() const = 0;

    // Reads the arguments after the command word and the options; returns the usage error, if any.
    virtual QString parse(const QCommandLineParser& parser, const QStringList& arguments) = 0;
    // Checks made once every option given is known to be one the command takes.
    virtual QString checkValues() const { return {}; }
    // Runs it; the exit status.
    virtual int execute() = 0;

    // Reads --set, --retries and --timeout; returns the usage error, if any.
    QString parseCommon(const QCommandLineParser& parser);
    // Reads --wait into `seconds` (0 when not given); returns the usage error, if any.
    static QString parseWait(const QCommandLineParser& parser, int& seconds);
    // Reads --level into `level` when given (else it stays as it is); returns the usage error, if any.
    static QString parseLevel(const QCommandLineParser& parser, LevelChoice& level);

    static const QCommandLineOption ServiceOption;
    static const QCommandLineOption SetOption;
    static const QCommandLineOption FromOption;
    static const QCommandLineOption ToOption;
    static const QCommandLineOption OutputOption;
    static const QCommandLineOption RetriesOption;
    static const QCommandLineOption ReportOption;
    static const QCommandLineOption TimeoutOption;
    static const QCommandLineOption WaitOption;
    static const QCommandLineOption LevelOption;

    // The station list's filters: an option with a code, and the request parameter it fills.
    struct Filter {
        QCommandLineOption option;
        const char* parameter;
    };
    static const std::vector<Filter>& filters();

protected:
    CommonOptions m_common;
};

// --from and --to as years YYYY (0 when not given); the usage error, if any, names the command.
QString parseYearOptions(const QCommandLineParser& parser, const QString& command, int& fromYear,
                         int& toYear);

// "A and B are both station C" for the first two paths of one station code, or an empty text: two
// columns or rows of one code would leave a script guessing which is which.
QString sameStationError(const QStringList& paths);

// The usage error for a filter given an empty code, or an empty text.
QString emptyFilterCodeError(const ParameterMap& parameters);

#endif // ORVALIS_DOWNLOAD_COMMAND_H
