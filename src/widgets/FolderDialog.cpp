/*
 * Shows the file and folder choosers and opens a folder in the file manager, with a way to fix
 * either outcome beforehand. The three choosers go through one template, which notes the caption
 * and path, then hands out the preset answer or runs the real dialog. Opening a folder has a
 * preset of its own; otherwise it starts a process whose failure arrives later through signals.
 * Presets and noted texts are variables of this file shared by all callers, and one call uses a
 * preset up.
 */
#include "widgets/FolderDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>
#include <optional>

namespace {
// One slot serves the three choosers alike. It is optional because an empty text is itself an
// answer, the cancelled dialog.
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
        // Copied out before the reset, which destroys the stored string; the next chooser then
        // shows its dialog again.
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
    // With a preset answer this lambda never runs, so selectedFilter keeps whatever the caller put
    // in it.
    return answer(caption, path, [&] {
        return QFileDialog::getSaveFileName(parent, caption, path, filter, selectedFilter);
    });
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter) {
    return answer(caption, path, [&] { return QFileDialog::getOpenFileName(parent, caption, path, filter); });
}

namespace {

void showFolderPath(QWidget* parent, const QString& folder, const QString& title, const QString& text,
                    const QString& openerSaid) {
    auto* box =
        new QMessageBox(QMessageBox::Information, title,
                        text + QLatin1Char('\n') + QDir::toNativeSeparators(folder), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("m_message_folder_path"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWindowModality(Qt::NonModal);
    if (!openerSaid.isEmpty())
        box->setDetailedText(openerSaid);
    box->show();
}

} // namespace

void openFolder(QWidget* parent, const QString& folder, const QString& title, const QString& text) {
    if (nextOpenResult) {
        const bool opened = *nextOpenResult;
        nextOpenResult.reset();
        if (!opened)
            showFolderPath(parent, folder, title, text, QString());
        return;
    }
    // QDesktopServices starts xdg-open and forgets it, so an opener that cannot show folders would
    // fail unseen: its exit status is watched here instead.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            showFolderPath(parent, folder, title, text, QString());
        return;
    }
    // Its words go to a file rather than a pipe: the file manager it starts inherits them and may
    // write long after we stopped reading.
    auto words = std::make_shared<QTemporaryFile>();
    // Belongs to the application rather than to the parent, so that closing the window does not
    // end the opener.
    auto* process = new QProcess(qApp);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    if (words->open())
        process->setStandardErrorFile(words->fileName());
    // Turns null if the window is destroyed before the opener ends; the message is then dropped.
    QPointer<QWidget> owner(parent);
    // Captures copies, as it runs after openFolder has returned. Its share of words keeps the
    // temporary file in existence until the process object and its connections are gone.
    const auto failed = [=] {
        words->seek(0);
        const QString said = QString::fromLocal8Bit(words->readAll()).trimmed();
        if (owner)
            showFolderPath(owner, folder, title, text, said);
    };
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [=](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (code != 0 || status != QProcess::NormalExit)
                             failed();
                     });
    // A process that failed to start emits no finished signal, so this is its only report. A crash
    // is left to finished, which follows it: handling both would show the message twice.
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        failed();
    });
    process->start(opener, {QFileInfo(folder).absoluteFilePath()});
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
