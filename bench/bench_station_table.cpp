// Station step with a large answer, in a real window against the stand-in service: how long the event
// loop is kept busy from sending the request to the table shown (parsing and building the table run
// on the thread pool), then the user's actions on the filled table. Prints milliseconds.
//   bench_station_table [stations [rounds]]   (default 20000 and 5; run under a display, e.g. xvfb-run)
// Goal: every action within 16 ms. With a standard item model behind a sorting proxy, sorting by name
// took 53 ms and leaving the step 65 ms; the station model now sorts on ranks made while the table is
// built, filters on search texts made then too, and hands the ticked stations on by moving them.
#include "TurnProbe.h"
#include "download/DownloadWizard.h"
#include "download/ListStationsWidget.h"
#include "model/WebServiceSet.h"
#include "services/WebServiceSetVEZ.h"
#include "support/TestService.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents(); // the view's repaint belongs to the cost
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop until the condition holds or the time is up. (QTest::qWaitFor sleeps between
// its checks, which would count as a busy loop.)
bool runUntil(const std::function<bool()>& condition, int timeoutMs) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;

    TestService service;
    service.options().stations = count;
    service.options().years = 1;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in service did not start\n");
        return 1;
    }

    WebServiceSetVEZ set(0);
    auto* wizard = createDownloadWizard(&set, nullptr);
    RecordList selected;
    ParameterMap filters{{"iTipo", "0"}}; // every kind of station
    // Shown on its own, so that every fill is painted as the user would see it.
    auto* page = new ListStationsWidget(&set, &selected, &filters, wizard);
    page->setParent(nullptr);
    page->resize(700, 500);
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        std::fprintf(stderr, "window not exposed; figures exclude painting\n");

    auto* table = page->findChild<QTableView*>(QStringLiteral("m_table_view"));
    auto* status = page->findChild<QLabel*>(QStringLiteral("m_label_status"));
    auto* selectAll = page->findChild<QAbstractButton*>(QStringLiteral("m_label_select_all"));
    auto* unselectAll = page->findChild<QAbstractButton*>(QStringLiteral("m_label_unselect_all"));
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("m_line_edit_search"));
    const int expectedRows = int(service.data().stations().size());

    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> longest, busiest, p99, shownAfter, select, unselect, sortName, sortCode, leave;
    std::vector<double> keystroke, clearSearch, sortNumber, selectShown;
    std::size_t turns = 0;
    TurnProbe probe;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer sinceRequest;
        probe.start();
        sinceRequest.start();
        page->enterStep();
        const bool shown = runUntil(
            [&] { return table->isEnabled() && table->model()->rowCount() == expectedRows; }, 120000);
        shownAfter.push_back(double(sinceRequest.nsecsElapsed()) / 1e6);
        runUntil([] { return false; }, 100); // the first paints and the old table's release belong to it
        probe.stop();
        if (!shown || !status->isHidden()) {
            std::fprintf(stderr, "table not shown: %d of %d rows\n", table->model()->rowCount(),
                         expectedRows);
            return 1;
        }
        longest.push_back(probe.longestMs());
        busiest.push_back(probe.busiestCpuMs());
        std::printf("round %d: longest turn %.1f ms (ending %.0f ms after the request), most CPU in one turn "
                    "%.1f ms\n",
                    round + 1, probe.longestMs(), probe.longestAtMs(), probe.busiestCpuMs());
        p99.push_back(probe.percentileMs(99));
        turns += probe.turns();

        select.push_back(timed([&] { selectAll->click(); }));
        sortName.push_back(timed([&] { table->sortByColumn(2, Qt::AscendingOrder); }));
        sortCode.push_back(timed([&] { table->sortByColumn(1, Qt::DescendingOrder); }));
        sortNumber.push_back(timed([&] { table->sortByColumn(9, Qt::AscendingOrder); })); // altitude
        // A search typed one key at a time, each key one turn: the first keys keep the most rows.
        search->setFocus();
        for (const char key : {'s', 'a', 'o', ' '})
            keystroke.push_back(timed([&] { QTest::keyClick(search, key); }));
        selectShown.push_back(timed([&] { selectAll->click(); }));
        clearSearch.push_back(timed([&] { search->clear(); }));
        unselect.push_back(timed([&] { unselectAll->click(); }));
        selectAll->click();
        leave.push_back(timed([&] { page->leaveStep(); }));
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
    std::printf("user actions on the filled table (median ms, one event loop turn each):\n");
    std::printf("  select all:                       %8.1f ms\n", median(select));
    std::printf("  unselect all:                     %8.1f ms\n", median(unselect));
    std::printf("  sort by name:                     %8.1f ms\n", median(sortName));
    std::printf("  sort by code:                     %8.1f ms\n", median(sortCode));
    std::printf("  sort by altitude (numbers):       %8.1f ms\n", median(sortNumber));
    std::printf("  search keystroke:                 %8.1f ms (largest %.1f ms)\n", median(keystroke),
                largest(keystroke));
    std::printf("  select all shown after a search:  %8.1f ms\n", median(selectShown));
    std::printf("  clear the search (all rows back): %8.1f ms\n", median(clearSearch));
    std::printf("  leave step (hand on all ticked):  %8.1f ms (largest %.1f ms)\n", median(leave),
                largest(leave));

    delete page;
    delete wizard;
    return 0;
}
