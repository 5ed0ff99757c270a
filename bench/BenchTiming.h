// Wall and CPU time of a piece of work, the median over repeats, and what the benchmarks of the
// series view's figures print beside them.
#ifndef ORVALIS_BENCHTIMING_H
#define ORVALIS_BENCHTIMING_H

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

struct Time {
    double wall; // ms
    double cpu;
};

struct Stopwatch {
    QElapsedTimer wall;
    double cpuStart = cpu();
    Stopwatch() { wall.start(); }
    static double cpu() { return double(std::clock()) * 1e3 / CLOCKS_PER_SEC; }
    Time elapsed() const { return {double(wall.nsecsElapsed()) / 1e6, cpu() - cpuStart}; }
};

inline Time median(const std::vector<Time>& times) {
    std::vector<double> walls, cpus;
    for (const Time& time : times) {
        walls.push_back(time.wall);
        cpus.push_back(time.cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

template <typename Work> Time measure(int repeats, Work work) {
    std::vector<Time> times;
    for (int i = 0; i < repeats; ++i) {
        const Stopwatch timer;
        work();
        times.push_back(timer.elapsed());
    }
    return median(times);
}

// A row "what  wall / cpu", with the verdict on a goal of 100 ms where `goal`.
inline void printTime(const char* what, const Time& time, bool goal, int width = 44) {
    std::printf("  %-*s %8.1f / %6.1f%s\n", width, what, time.wall, time.cpu,
                !goal              ? ""
                : time.wall <= 100 ? "  goal met"
                : time.cpu <= 100  ? "  goal met in CPU time"
                                   : "  goal MISSED");
}

inline QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
               : QString();
}

#endif // ORVALIS_BENCHTIMING_H
