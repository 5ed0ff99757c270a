// "stations": the stations that match the filters and a search text, as text, CSV or GeoJSON.
#ifndef ORVALIS_DOWNLOAD_STATIONSCOMMAND_H
#define ORVALIS_DOWNLOAD_STATIONSCOMMAND_H

#include "Command.h"
#include "ListRequest.h"

class StationsCommand : public Command {
public:
    QString name() const override { return QStringLiteral("stations"); }
    QStringList synopsis() const override;
    QString description() const override;
    bool asksService() const override { return true; }
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    QString checkValues() const override { return emptyFilterCodeError(m_options.parameters); }
    int execute() override;

    static const QCommandLineOption NameOption;
    static const QCommandLineOption FormatOption;

private:
    ListRequest::Options m_options;
};

#endif // ORVALIS_DOWNLOAD_STATIONSCOMMAND_H
