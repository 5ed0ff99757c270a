// "usable": the series files with enough complete years, for scripts that take them further.
#ifndef ORVALIS_DOWNLOAD_USABLECOMMAND_H
#define ORVALIS_DOWNLOAD_USABLECOMMAND_H

#include "Command.h"
#include "inventory/Availability.h"

class UsableCommand : public Command {
public:
    QString name() const override { return QStringLiteral("usable"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FOLDER|FILE..."); }
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0, or 1 when a file could not be read.
    int execute() override;

    static const QCommandLineOption MinYearsOption;
    static const QCommandLineOption MaxMissingOption;

private:
    QStringList m_paths;
    UsableCriteria m_criteria;
};

#endif // ORVALIS_DOWNLOAD_USABLECOMMAND_H
