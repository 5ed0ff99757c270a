// "stats": the figures of downloaded .srs files as CSV, without the service.
#ifndef ORVALIS_DOWNLOAD_STATSCOMMAND_H
#define ORVALIS_DOWNLOAD_STATSCOMMAND_H

#include "Command.h"
#include "figures/SeriesFigures.h"

#include <optional>

class StatsCommand : public Command {
public:
    QString name() const override { return QStringLiteral("stats"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FIGURE FILE...|FOLDER"); }
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0; 1 when a file could not be read or stdout refused; 2 (a usage error) when low7 is asked of
    // rainfall, or monthly or annual figures of rainfall and flow together.
    int execute() override;

    // Reads --year-start and --min-coverage, which frequency and doublemass take too; the usage error, if
    // any.
    static QString parseYearsCounted(const QCommandLineParser& parser, int& yearStartMonth,
                                     double& minimumCoverage);

    static const QCommandLineOption YearStartOption;
    static const QCommandLineOption MinimumCoverageOption;
    static const QCommandLineOption PercentOption;

private:
    FigureKind m_figure = FigureKind::Monthly;
    FigureOptions m_options;
    QStringList m_paths; // files and folders as given
};

#endif // ORVALIS_DOWNLOAD_STATSCOMMAND_H
