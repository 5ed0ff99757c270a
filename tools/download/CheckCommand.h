// "check": the quality rules over downloaded .srs files, one CSV row per flagged day and rule.
#ifndef ORVALIS_DOWNLOAD_CHECKCOMMAND_H
#define ORVALIS_DOWNLOAD_CHECKCOMMAND_H

#include "Command.h"
#include "quality/QualityRules.h"

class CheckCommand : public Command {
public:
    QString name() const override { return QStringLiteral("check"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FILE...|FOLDER"); }
    QString columns() const override;
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0 when it ran, days flagged or not; 1 when a file could not be read (the others are checked) or
    // stdout refused; 2 when the --places file cannot be used.
    int execute() override;

    static const QCommandLineOption RulesOption;
    static const QCommandLineOption MaxDailyOption;
    static const QCommandLineOption FlatDaysOption;
    static const QCommandLineOption SpikeFactorOption;
    static const QCommandLineOption IsolatedMmOption;
    static const QCommandLineOption IsolatedKmOption;

private:
    QualitySettings m_settings;
    QString m_places;
    QStringList m_paths;
};

// A number option's value when the limit takes it; the usage error otherwise.
QString parseNumberOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                          NumberLimit limit, double& value);

#endif // ORVALIS_DOWNLOAD_CHECKCOMMAND_H
