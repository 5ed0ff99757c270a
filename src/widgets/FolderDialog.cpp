#include "widgets/FolderDialog.h"

#include <optional>

namespace {
std::optional<QString> nextAnswer;
QString lastCaptionText;
QString lastFolderText;
} // namespace

namespace FolderDialog {

namespace {
// The answer set in advance, if any; else the dialog's.
template <typename Dialog> QString answer(const QString& caption, const QString& path, Dialog dialog) {
    lastCaptionText = caption;
    lastFolderText = path;
    if (nextAnswer) {
        const QString given = *nextAnswer;
        nextAnswer.reset();
        return given;
    }
    return dialog();
}
} // namespace

QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                             QFileDialog::Options options) {
    return answer(caption, folder,
                  [&] { return QFileDialog::getExistingDirectory(parent, caption, folder, options); });
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                        QString* selectedFilter) {
    return answer(caption, path, [&] {
        return QFileDialog::getSaveFileName(parent, caption, path, filter, selectedFilter);
    });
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
