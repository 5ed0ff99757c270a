#include "model/DataFolders.h"

#include <QCoreApplication>
#include <QDir>

QStringList dataSearchFolders() {
    QStringList folders{QDir::currentPath()};
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(ORVALIS_DATA_DIR);
    return folders;
}
