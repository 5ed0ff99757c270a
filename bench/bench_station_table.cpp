// Station step with a large answer, in a real window against the stand-in service: how long the event
// loop is kept busy from sending the request to the table shown (parsing and building the table run
// on the thread pool), then the user's actions on the filled table. Prints milliseconds.
//   bench_station_table [stations [rounds]]   (default 20000 and 5; run under a display, e.g. xvfb-run)
// Goal: every action within 16 ms. With a standard item model behind a sorting proxy, sorting by name
// took 53 ms and leaving the step 65 ms; the station model now sorts on ranks made while the table is
// built, filters on search texts made then too, and hands the ticked stations on by moving them.
#include "StationStep.h"
#include "TurnProbe.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using bench::largest;
using bench::median;

namespace {

bench::Sample timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    const double cpu = TurnProbe::threadCpuMs();
    timer.start();
    work();
    QCoreApplication::processEvents(); // the view's repaint belongs to the cost
    return {double(timer.nsecsElapsed()) / 1e6, TurnProbe::threadCpuMs() - cpu};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    bench::StationStep step;
    if (!step.start(count))
        return 1;
    const int expectedRows = step.expectedRows();

    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> longest, busiest, p99, shownAfter;
    bench::TableActions actions;
    std::size_t turns = 0;
    TurnProbe probe;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer sinceRequest;
        probe.start();
        sinceRequest.start();
        const bool shown = step.fill();
        shownAfter.push_back(double(sinceRequest.nsecsElapsed()) / 1e6);
        // The first paints and the old table's release belong to it.
        bench::runUntil([] { return false; }, 100);
        probe.stop();
        if (!shown)
            return 1;
        longest.push_back(probe.longestMs());
        busiest.push_back(probe.busiestCpuMs());
        std::printf("round %d: longest turn %.1f ms (ending %.0f ms after the request), most CPU in one turn "
                    "%.1f ms\n",
                    round + 1, probe.longestMs(), probe.longestAtMs(), probe.busiestCpuMs());
        p99.push_back(probe.percentileMs(99));
        turns += probe.turns();
        step.act(timed, actions);
    }

    std::printf("stations listed: %d, %d rounds\n", expectedRows, rounds);
    std::printf("request sent to table shown: median %.0f ms (parsing and building the table off the "
                "GUI thread)\n",
                median(shownAfter));
    std::printf("longest event loop turn, request sent to table shown and painted: max %.1f ms, median "
                "%.1f ms over the rounds (99th percentile of the %zu turns: %.1f ms)\n",
                largest(longest), median(longest), turns, largest(p99));
    std::printf("most GUI thread CPU time within one turn: max %.1f ms, median %.1f ms (machine load "
                "stretches the wall times above)\n",
                largest(busiest), median(busiest));
    const auto verdict = [](double ms) {
        return ms <= 16   ? "within the goal (16 ms)"
               : ms <= 50 ? "within the limit (50 ms)"
                          : "over the limit (50 ms)";
    };
    std::printf("  wall clock: %s; GUI thread CPU: %s\n", verdict(largest(longest)),
                verdict(largest(busiest)));
    bench::printActions(actions, "median, one event loop turn each");
    return 0;
}
