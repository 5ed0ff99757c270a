// Work done on the thread pool whose outcome is handed back to the thread that started it.
#ifndef ORVALIS_BACKGROUNDWORK_H
#define ORVALIS_BACKGROUNDWORK_H

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// Pages parse answers here so that a large one does not freeze the window. A piece of work runs on
// the global thread pool and returns what is to be done with its outcome; that runs later on the
// starting thread, through its event loop, unless dropAll() came first.
class BackgroundWork : public QObject {
    Q_OBJECT

public:
    using Finish = std::function<void()>;

    explicit BackgroundWork(QObject* parent = nullptr);
    // Waits for the work still running, which may read what the owner holds.
    ~BackgroundWork() override;

    // The work must only read what outlives this object or what it holds itself.
    void start(std::function<Finish()> work);
    // Work already running goes on to its end; what it returns is thrown away.
    void dropAll();

private:
    std::atomic<quint64> m_generation{0};
    QMutex m_mutex;
    QWaitCondition m_idle;
    int m_running = 0; // still on the pool
};

// Puts the calling worker thread below the threads that serve the window, so that a busy worker never
// keeps the event loop waiting for a core. Once per thread; cheap afterwards.
void lowerWorkerPriority();

// Answers are read, parsed and written in pieces of hundreds of kilobytes to megabytes, on several
// threads. glibc hands such pieces back to the kernel as soon as they are freed, and the next answer
// faults the same amount in again page by page: on a virtual machine that cost as much CPU as the
// parse. Keeps freed memory, up to 64 MiB per arena, for reuse. Called once, at the start of main().
void keepFreedMemoryForReuse();

#endif // ORVALIS_BACKGROUNDWORK_H
