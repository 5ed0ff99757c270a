// orvalis-download: the wizard's downloads from the command line, for many stations and unattended runs.
#include "CommandLine.h"
#include "net/BackgroundWork.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    keepFreedMemoryForReuse();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvalis-download"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVALIS_VERSION));
    return runCommandLine(QCoreApplication::arguments());
}
