// "netcdf": a folder's series handed over as one CF-1.8 NetCDF file.
#ifndef ORVALIS_DOWNLOAD_NETCDFCOMMAND_H
#define ORVALIS_DOWNLOAD_NETCDFCOMMAND_H

#include "Command.h"
#include "inventory/FolderInventory.h"

class NetcdfCommand : public Command {
public:
    QString name() const override { return QStringLiteral("netcdf"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("FOLDER|FILE..."); }
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    // 0, or 1 when a file could not be read or the NetCDF file not written.
    int execute() override;

private:
    QStringList m_paths;
    SeriesSources m_sources; // of the paths
    QString m_output;
};

#endif // ORVALIS_DOWNLOAD_NETCDFCOMMAND_H
