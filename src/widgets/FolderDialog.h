// The folder and file choosers, behind a seam so that tests can answer them without a modal dialog.
#ifndef ORVALIS_FOLDERDIALOG_H
#define ORVALIS_FOLDERDIALOG_H

#include <QFileDialog>
#include <QString>

namespace FolderDialog {

// QFileDialog::getExistingDirectory, unless an answer was set in advance: then that answer is
// returned once (an empty text stands for a cancelled dialog) and no dialog is shown.
QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                             QFileDialog::Options options);

// QFileDialog::getSaveFileName, answered in advance the same way.
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                        QString* selectedFilter);

// QFileDialog::getOpenFileName, answered in advance the same way.
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter);

// Shows the folder in the desktop's file manager through xdg-open, or QDesktopServices without it.
// Where none can (no opener, or xdg-open ends with a failure, as on a desktop without a file manager),
// a small message shows the text and the folder's path, which the user can select and copy, with the
// opener's own words as details. The message is a window of its own ("m_message_folder_path") that
// never blocks; it comes when the opener has failed, which may be a moment after the call.
void openFolder(QWidget* parent, const QString& folder, const QString& title, const QString& text);
// Answers the next openFolder in advance: shown or not, nothing launched.
void setNextOpenResult(bool opened);

void setNextAnswer(const QString& folder);
void clearNextAnswer();
// The caption and start folder (or file) of the last call, for tests.
QString lastCaption();
QString lastFolder();

} // namespace FolderDialog

#endif // ORVALIS_FOLDERDIALOG_H
