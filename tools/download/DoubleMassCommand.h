// "doublemass": double-mass curves of downloaded .srs files against their references, or Pettitt's
// break test on them.
#ifndef ORVALIS_DOWNLOAD_DOUBLEMASSCOMMAND_H
#define ORVALIS_DOWNLOAD_DOUBLEMASSCOMMAND_H

#include "Command.h"
#include "quality/DoubleMass.h"

class DoubleMassCommand : public Command {
public:
    QString name() const override { return QStringLiteral("doublemass"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FILE...|FOLDER"); }
    QString columns() const override;
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0; 1 when a file could not be read (the others go on) or stdout refused; 2 when --station or
    // --reference names no file of the run, or the --places file cannot be used.
    int execute() override;

    static const QCommandLineOption StationOption;
    static const QCommandLineOption ReferenceOption;
    static const QCommandLineOption NearestOption;
    static const QCommandLineOption WithinOption;
    static const QCommandLineOption BreaksOption;

private:
    DoubleMassSettings m_settings;
    QString m_station;
    bool m_breaks = false;
    QString m_places;
    QStringList m_paths;
};

#endif // ORVALIS_DOWNLOAD_DOUBLEMASSCOMMAND_H
