// One run at a time in a folder: a download or an update holds a lock file in the folder while it
// runs, so that two of them never rewrite the folder's record or one station's file at once.
#ifndef ORVALIS_FOLDERLOCK_H
#define ORVALIS_FOLDERLOCK_H

#include <QLockFile>
#include <QString>

class FolderLock {
public:
    // In the folder beside the record; no reader of series files takes it for one.
    static constexpr const char* fileName = "orvalis-downloads.lock";

    enum class State {
        Held,        // this run holds the folder
        Busy,        // another run holds it: holder() says which
        Unavailable, // no lock file can be made there: nor can series files, which then fail as ever
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock(); // lets go of the folder

    // Takes the folder, waiting up to `waitMs` for another run to end. A lock left by a process that
    // is gone (on this machine) is taken over.
    State take(int waitMs = 0);
    bool isHeld() const { return m_lock.isLocked(); }

    // Of a Busy folder: the program and process holding it as its lock file records them (the
    // program's name is the application name of the process; "" in a lock file that names none), and
    // its machine when that is another one ("").
    QString holderProgram() const { return m_holderProgram; }
    qint64 holderProcess() const { return m_holderProcess; }
    QString holderHost() const { return m_holderHost; }
    // The holder as the messages name it: "PROGRAM, " (when recorded) before `process` ("process %1")
    // or, from another machine, `processOnHost` ("process %1 on %2").
    QString holderText(const QString& process, const QString& processOnHost) const;
    QString path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
    QString m_holderProgram;
    qint64 m_holderProcess = 0;
    QString m_holderHost;
};

#endif // ORVALIS_FOLDERLOCK_H
