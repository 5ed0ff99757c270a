// "table": the days of .srs files side by side, a column per station.
#ifndef ORVALIS_DOWNLOAD_TABLECOMMAND_H
#define ORVALIS_DOWNLOAD_TABLECOMMAND_H

#include "Command.h"

class TableCommand : public Command {
public:
    QString name() const override { return QStringLiteral("table"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FILE..."); }
    QString columns() const override;
    QList<QCommandLineOption> options() const override { return {LevelsOption}; }
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0, or 1 when a file could not be read.
    int execute() override;

    static const QCommandLineOption LevelsOption;

private:
    QStringList m_files;
    bool m_levels = false; // a CODE_level column after each station's
};

#endif // ORVALIS_DOWNLOAD_TABLECOMMAND_H
