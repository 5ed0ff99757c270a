#include "widgets/FolderDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include <optional>

namespace {
std::optional<QString> nextAnswer;
std::optional<bool> nextOpenResult;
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

QWidget* openFolder(QWidget* parent, const QString& folder, const QString& title, const QString& text) {
    bool opened = false;
    if (nextOpenResult) {
        opened = *nextOpenResult;
        nextOpenResult.reset();
    } else {
        opened = QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }
    if (opened)
        return nullptr;
    auto* box =
        new QMessageBox(QMessageBox::Information, title,
                        text + QLatin1Char('\n') + QDir::toNativeSeparators(folder), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("m_message_folder_path"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

void setNextOpenResult(bool opened) {
    nextOpenResult = opened;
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
