// The folder chooser, behind a seam so that tests can answer it without a modal dialog.
#ifndef ORVALIS_FOLDERDIALOG_H
#define ORVALIS_FOLDERDIALOG_H

#include <QFileDialog>
#include <QString>

namespace FolderDialog {

// QFileDialog::getExistingDirectory, unless an answer was set in advance: then that answer is
// returned once (an empty text stands for a cancelled dialog) and no dialog is shown.
QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                             QFileDialog::Options options);

void setNextAnswer(const QString& folder);
void clearNextAnswer();
// The caption and start folder of the last call, for tests.
QString lastCaption();
QString lastFolder();

} // namespace FolderDialog

#endif // ORVALIS_FOLDERDIALOG_H
