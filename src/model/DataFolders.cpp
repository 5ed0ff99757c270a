#include "model/DataFolders.h"

#include <QCoreApplication>
#include <QDir>

QStringList dataSearchFolders() {
    QStringList folders{QDir::currentPath()};
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        // The build folder, then the data folder of whatever prefix the program was installed under.
        folders << programFolder
                << QDir::cleanPath(programFolder + QStringLiteral("/" ORVALIS_DATA_DIR_FROM_PROGRAM));
    }
    folders << QStringLiteral(ORVALIS_DATA_DIR);
    folders.removeDuplicates();
    return folders;
}
