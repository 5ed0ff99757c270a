// "summary": what downloaded .srs files hold, without the service.
#ifndef ORVALIS_DOWNLOAD_SUMMARYCOMMAND_H
#define ORVALIS_DOWNLOAD_SUMMARYCOMMAND_H

#include "Command.h"

class SummaryCommand : public Command {
public:
    QString name() const override { return QStringLiteral("summary"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FILE..."); }
    QString columns() const override;
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0, or 1 when a file could not be read.
    int execute() override;

    static const QCommandLineOption YearsOption;

private:
    QStringList m_files;
    bool m_years = false; // a line per file and year
};

#endif // ORVALIS_DOWNLOAD_SUMMARYCOMMAND_H
