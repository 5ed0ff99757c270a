// A run from a window takes its folder first; what the window says when another download or update
// holds it.
#ifndef ORVALIS_FOLDERINUSE_H
#define ORVALIS_FOLDERINUSE_H

#include <QString>

#include <functional>
#include <memory>

class FolderLock;
class QWidget;

// The folder's lock for a run: held, or not when the folder takes no lock file (nor series files,
// whose stations then fail as ever). Null when another run holds the folder: the window then names
// its program and process and offers to try again, which calls `retry`; modal to the window, not waited for.
std::unique_ptr<FolderLock> lockFolderForRun(QWidget* window, const QString& folder,
                                             std::function<void()> retry);

#endif // ORVALIS_FOLDERINUSE_H
