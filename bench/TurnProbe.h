// How long the event loop was kept from its other work: the gaps between the ticks of a 1 ms timer.
// Work that runs in one turn (or several events handled back to back) shows as one gap. Beside the
// wall time, the CPU time the thread used in each gap: on a loaded machine a gap can be long because
// the thread waited for a core, not because it had much to do.
#ifndef ORVALIS_TURNPROBE_H
#define ORVALIS_TURNPROBE_H

#include <QElapsedTimer>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

class TurnProbe {
public:
    TurnProbe() {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }

    void start() {
        m_gapsMs.clear();
        m_longestMs = 0;
        m_longestAtMs = 0;
        m_busiestCpuMs = 0;
        m_lastCpuMs = threadCpuMs();
        m_sinceStart.start();
        m_sinceTick.start();
        m_ticker.start();
    }
    // Counts the time since the last tick as a gap, so that work right before stopping is not lost.
    void stop() {
        tick();
        m_ticker.stop();
    }

    std::size_t turns() const { return m_gapsMs.size(); }
    double longestMs() const { return m_longestMs; }
    // When the longest gap ended, in ms after start().
    double longestAtMs() const { return m_longestAtMs; }
    // The most CPU time the thread used within one gap.
    double busiestCpuMs() const { return m_busiestCpuMs; }
    double percentileMs(int percent) const {
        if (m_gapsMs.empty())
            return 0;
        std::vector<double> sorted = m_gapsMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * std::size_t(percent) / 100)];
    }
    std::ptrdiff_t over(double ms) const {
        return std::count_if(m_gapsMs.begin(), m_gapsMs.end(), [ms](double gap) { return gap > ms; });
    }

private:
    static double threadCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void tick() {
        const double cpu = threadCpuMs();
        m_busiestCpuMs = std::max(m_busiestCpuMs, cpu - m_lastCpuMs);
        m_lastCpuMs = cpu;
        const double gap = double(m_sinceTick.nsecsElapsed()) / 1e6;
        if (gap > m_longestMs) {
            m_longestMs = gap;
            m_longestAtMs = double(m_sinceStart.nsecsElapsed()) / 1e6;
        }
        m_gapsMs.push_back(gap);
        m_sinceTick.restart();
    }

    QTimer m_ticker;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceTick;
    std::vector<double> m_gapsMs;
    double m_longestMs = 0;
    double m_longestAtMs = 0;
    double m_busiestCpuMs = 0;
    double m_lastCpuMs = 0;
};

#endif // ORVALIS_TURNPROBE_H
