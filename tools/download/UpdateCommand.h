// "update": brings the .srs files a folder's record names up to date.
#ifndef ORVALIS_DOWNLOAD_UPDATECOMMAND_H
#define ORVALIS_DOWNLOAD_UPDATECOMMAND_H

#include "Command.h"
#include "SeriesRun.h"

// Collects the settings of an update in a single SeriesRun::Options during parse() and passes them
// to SeriesRun in execute().
class UpdateCommand : public Command {
public:
    QString name() const override { return QStringLiteral("update"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FOLDER"); }
    bool asksService() const override { return true; }
    QString columns() const override;
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    int execute() override;

    static const QCommandLineOption ReviseOption;

private:
    // Complete only once execute() has copied the common options in; until then it holds what
    // parse() read.
    SeriesRun::Options m_options;
};

#endif // ORVALIS_DOWNLOAD_UPDATECOMMAND_H
