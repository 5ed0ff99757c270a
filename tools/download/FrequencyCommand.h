// "frequency": design values (floods, heavy rain, Q7,10) of downloaded .srs files as CSV.
#ifndef ORVALIS_DOWNLOAD_FREQUENCYCOMMAND_H
#define ORVALIS_DOWNLOAD_FREQUENCYCOMMAND_H

#include "Command.h"
#include "frequency/FrequencyAnalysis.h"

class FrequencyCommand : public Command {
public:
    QString name() const override { return QStringLiteral("frequency"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("maxima|minima FILE...|FOLDER"); }
    QString columns() const override;
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0; 1 when a file could not be read or stdout refused; 2 (a usage error) when minima are
    // asked of rainfall.
    int execute() override;

    static const QCommandLineOption DaysOption;
    static const QCommandLineOption DistributionOption;
    static const QCommandLineOption ReturnPeriodsOption;
    static const QCommandLineOption ConfidenceOption;
    static const QCommandLineOption BootstrapOption;
    static const QCommandLineOption SeedOption;

private:
    FrequencyOptions m_options;
    QStringList m_paths; // files and folders as given
};

#endif // ORVALIS_DOWNLOAD_FREQUENCYCOMMAND_H
