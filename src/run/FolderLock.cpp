/*
 * Wraps one lock file in the folder. take() tries for it and, when another process has it, keeps
 * what the lock file tells of the holder, which holderText() then puts into words.
 */
#include "run/FolderLock.h"

#include <QDir>
#include <QSysInfo>

FolderLock::FolderLock(const QString& folder)
    : m_path(QDir(folder).filePath(QLatin1String(fileName)))
    , m_lock(m_path) {
    // A run may take hours: a lock is stale only when its process is gone, never by its age.
    m_lock.setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::State FolderLock::take(int waitMs) {
    if (m_lock.isLocked() || m_lock.tryLock(waitMs))
        return State::Held;
    if (m_lock.error() != QLockFile::LockFailedError)
        return State::Unavailable;
    // Cleared first, so that a failed getLockInfo() leaves no holder from an earlier call.
    m_holderProgram.clear();
    m_holderProcess = 0;
    m_holderHost.clear();
    // A host is kept only when it is another machine's; holderText() picks its wording by that.
    if (m_lock.getLockInfo(&m_holderProcess, &m_holderHost, &m_holderProgram) &&
        m_holderHost == QSysInfo::machineHostName())
        m_holderHost.clear();
    return State::Busy;
}

QString FolderLock::holderText(const QString& process, const QString& processOnHost) const {
    const QString holder = m_holderHost.isEmpty() ? process.arg(m_holderProcess)
                                                  : processOnHost.arg(m_holderProcess).arg(m_holderHost);
    return m_holderProgram.isEmpty() ? holder : m_holderProgram + QStringLiteral(", ") + holder;
}
