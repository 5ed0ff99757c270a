/*
 * Passes folder questions on to Qt's dialog, or answers them once from a stored text, and records
 * what was asked in either case.
 */
#include "download/FolderDialog.h"

#include <optional>

namespace {
std::optional<QString> nextAnswer;
QString lastCaptionText;
QString lastFolderText;
} // namespace

namespace FolderDialog {

QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                             QFileDialog::Options options) {
    lastCaptionText = caption;
    lastFolderText = folder;
    if (nextAnswer) {
        // Copied before the reset, which destroys the stored text; the call after this one shows
        // the dialog again.
        const QString answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}

void setNextAnswer(const QString& folder) {
    nextAnswer = folder;
}

void clearNextAnswer() {
    nextAnswer.reset();
}

QString lastCaption() {
    return lastCaptionText;
}

QString lastFolder() {
    return lastFolderText;
}

} // namespace FolderDialog
