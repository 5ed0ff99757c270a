#include "net/BackgroundWork.h"

#include <QMutexLocker>
#include <QThreadPool>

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
