// Where the program looks for its run-time files ("lang/...", "resource/...").
#ifndef ORVALIS_DATAFOLDERS_H
#define ORVALIS_DATAFOLDERS_H

#include <QStringList>

// The working directory first; then, so that an installed program started from anywhere finds its
// files, the executable's folder, the data folder beside it ("../share/orvalis", whatever the prefix)
// and the data folder of the configured prefix.
QStringList dataSearchFolders();

#endif // ORVALIS_DATAFOLDERS_H
