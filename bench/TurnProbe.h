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
        m_cpuMs.clear();
        m_endsMs.clear();
        m_longestMs = 0;
        m_longestAtMs = 0;
        m_cpuOfLongestMs = 0;
        m_busiestCpuMs = 0;
        m_busiestCpuAtMs = 0;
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
    // The CPU time the thread used within the longest gap.
    double cpuOfLongestMs() const { return m_cpuOfLongestMs; }
    // The most CPU time the thread used within one gap, and when that gap ended.
    double busiestCpuMs() const { return m_busiestCpuMs; }
    double busiestCpuAtMs() const { return m_busiestCpuAtMs; }
    // Of the gaps' wall times, or of the CPU time used in each.
    const std::vector<double>& gapsMs() const { return m_gapsMs; }
    const std::vector<double>& cpuMs() const { return m_cpuMs; }
    // When each gap ended, in ms after start().
    const std::vector<double>& endsMs() const { return m_endsMs; }
    double percentileMs(int percent) const { return percentile(m_gapsMs, percent); }
    std::ptrdiff_t over(double ms) const { return countOver(m_gapsMs, ms); }

    static double percentile(std::vector<double> values, int percent) {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, values.size() * std::size_t(percent) / 100)];
    }
    static std::ptrdiff_t countOver(const std::vector<double>& values, double ms) {
        return std::count_if(values.begin(), values.end(), [ms](double value) { return value > ms; });
    }

    // CPU time the calling thread has used. (getrusage's thread times move in scheduler ticks over
    // spans as short as one frame.)
    static double threadCpuMs() { return clockMs(::clock_gettime, CLOCK_THREAD_CPUTIME_ID); }

private:
    template <typename Time> static double clockMs(int (*read)(clockid_t, Time*), clockid_t clock) {
        Time now{};
        read(clock, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void tick() {
        const double now = threadCpuMs();
        const double cpu = now - m_lastCpuMs;
        m_lastCpuMs = now;
        const double gap = double(m_sinceTick.nsecsElapsed()) / 1e6;
        const double at = double(m_sinceStart.nsecsElapsed()) / 1e6;
        if (cpu > m_busiestCpuMs) {
            m_busiestCpuMs = cpu;
            m_busiestCpuAtMs = at;
        }
        if (gap > m_longestMs) {
            m_longestMs = gap;
            m_longestAtMs = at;
            m_cpuOfLongestMs = cpu;
        }
        m_gapsMs.push_back(gap);
        m_cpuMs.push_back(cpu);
        m_endsMs.push_back(at);
        m_sinceTick.restart();
    }

    QTimer m_ticker;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceTick;
    std::vector<double> m_gapsMs;
    std::vector<double> m_cpuMs;
    std::vector<double> m_endsMs;
    double m_longestMs = 0;
    double m_longestAtMs = 0;
    double m_cpuOfLongestMs = 0;
    double m_busiestCpuMs = 0;
    double m_busiestCpuAtMs = 0;
    double m_lastCpuMs = 0;
};

#endif // ORVALIS_TURNPROBE_H
