/*
 * Tries to take the folder's lock and returns it unless another holder has it; then a window-modal
 * message opens and null is returned at once, the answer coming later through a signal.
 */
#include "widgets/FolderInUse.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "run/FolderLock.h"

#include <QDir>
#include <QMessageBox>

std::unique_ptr<FolderLock> lockFolderForRun(QWidget* window, const QString& folder,
                                             std::function<void()> retry) {
    auto lock = std::make_unique<FolderLock>(folder);
    if (lock->take() != FolderLock::State::Busy)
        return lock;
    const QString holder = lock->holderText(translate(view::CONTEXT, view::FOLDER_IN_USE_PROCESS),
                                            translate(view::CONTEXT, view::FOLDER_IN_USE_PROCESS_ON_HOST));
    auto* box = new QMessageBox(
        QMessageBox::Warning, translate(view::CONTEXT, view::FOLDER_IN_USE_TITLE),
        translate(view::CONTEXT, view::FOLDER_IN_USE_TEXT).arg(QDir::toNativeSeparators(folder), holder) +
            QLatin1Char('.'),
        QMessageBox::Retry | QMessageBox::Cancel, window);
    box->setObjectName(QStringLiteral("m_message_folder_in_use"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::Retry);
    // With the window as context, retry is not called once the window is destroyed. The box is
    // still valid here, since closing only schedules its deletion. The busy lock is gone by now,
    // so retry has to lock afresh.
    QObject::connect(box, &QDialog::finished, window, [box, retry = std::move(retry)] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Retry)
            retry();
    });
    box->open();
    return nullptr;
}
