// orvalis-download: the wizard's downloads from the command line, for many stations and unattended runs.
#include "CommandLine.h"
#include "ListCommand.h"
#include "SeriesCommand.h"
#include "SeriesFilesCommand.h"
#include "model/WebServiceSet.h"
#include "net/BackgroundWork.h"
#include "services/WebServiceSetRegistry.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    keepFreedMemoryForReuse();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvalis-download"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVALIS_VERSION));

    Options options;
    switch (parseCommandLine(QCoreApplication::arguments(), options)) {
    case ParseOutcome::ExitSuccess:
        return 0;
    case ParseOutcome::UsageError:
        return 2;
    case ParseOutcome::Run:
        break;
    }
    if (options.command == Command::Summary || options.command == Command::Table)
        return runSeriesFilesCommand(options);

    const WebServiceSetRegistry registry;
    WebServiceSet* set =
        registry.find(options.flowSet ? WebServiceSetRegistry::FlowSet : WebServiceSetRegistry::RainfallSet);
    // Started from the event loop, so that a run that ends at once can still end it.
    if (options.command == Command::Series || options.command == Command::Update) {
        SeriesCommand series(options, set->outputs().begin()->second);
        QTimer::singleShot(0, &series, &SeriesCommand::start);
        return QCoreApplication::exec();
    }
    ListCommand list(options, *set);
    QTimer::singleShot(0, &list, &ListCommand::start);
    return QCoreApplication::exec();
}
