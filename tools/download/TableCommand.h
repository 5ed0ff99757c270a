// "table": the days of .srs files side by side, a column per station.
#ifndef ORVALIS_DOWNLOAD_TABLECOMMAND_H
#define ORVALIS_DOWNLOAD_TABLECOMMAND_H

#include "Command.h"

class TableCommand : public Command {
public:
    QString name() const override { return QStringLiteral("table"); }
    QStringList synopsis() const override;
    QString argumentsName() const override { return QStringLiteral("FILE..."); }
    QList<QCommandLineOption> options() const override { return {}; }
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0, or 1 when a file could not be read.
    int execute() override;

private:
    QStringList m_files;
};

#endif // ORVALIS_DOWNLOAD_TABLECOMMAND_H
