// "series": one .srs file per station for a range of months.
#ifndef ORVALIS_DOWNLOAD_SERIESCOMMAND_H
#define ORVALIS_DOWNLOAD_SERIESCOMMAND_H

#include "Command.h"
#include "SeriesRun.h"

// Connects the "series" command line to SeriesRun. What parse() accepts is kept in m_options until
// execute() runs it, so parse() has to come first. The options, help texts and checks are this
// class's own; the download is not.
class SeriesCommand : public Command {
public:
    QString name() const override { return QStringLiteral("series"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("CODE... or -"); }
    bool asksService() const override { return true; }
    QString columns() const override;
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    int execute() override;

    static const QCommandLineOption SkipExistingOption;

private:
    SeriesRun::Options m_options;
};

#endif // ORVALIS_DOWNLOAD_SERIESCOMMAND_H
