#include "net/BackgroundWork.h"

#include <QMutexLocker>
#include <QThreadPool>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

BackgroundWork::BackgroundWork(QObject* parent)
    : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
    QMutexLocker lock(&m_mutex);
    while (m_running > 0)
        m_idle.wait(&m_mutex);
}

void BackgroundWork::start(std::function<Finish()> work) {
    {
        QMutexLocker lock(&m_mutex);
        ++m_running;
    }
    const quint64 generation = m_generation;
    QThreadPool::globalInstance()->start([this, generation, work = std::move(work)] {
        lowerWorkerPriority();
        Finish finish = work();
        // A dropped outcome is let go here rather than on the starting thread: it can be large.
        if (generation != m_generation)
            finish = nullptr;
        // Posted while this object is certainly alive (its destructor waits below); Qt discards the
        // call if the object is gone before it runs.
        QMetaObject::invokeMethod(
            this,
            [this, generation, finish = std::move(finish)] {
                if (generation == m_generation && finish)
                    finish();
            },
            Qt::QueuedConnection);
        QMutexLocker lock(&m_mutex);
        if (--m_running == 0)
            m_idle.wakeAll();
    });
}

void BackgroundWork::dropAll() {
    ++m_generation;
}

void lowerWorkerPriority() {
    // QThread::setPriority() changes nothing for ordinary threads on Linux; a nice value, which
    // is per thread there, does. Raising it needs no privilege.
    static thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const auto thread = id_t(::syscall(SYS_gettid));
    const int nice = ::getpriority(PRIO_PROCESS, thread);
    ::setpriority(PRIO_PROCESS, thread, std::min(nice + 10, 19));
}

void keepFreedMemoryForReuse() {
#ifdef __GLIBC__
    // A fixed threshold also stops glibc from moving it, and the trim threshold with it, as it goes.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}
