// The station step of the benchmarks that measure it: a real window against the stand-in service
// with a large answer, the table filled, and the user's actions on it, each measured as the caller
// chooses.
#ifndef ORVALIS_STATIONSTEP_H
#define ORVALIS_STATIONSTEP_H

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
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bench {

// Runs the event loop until the condition holds or the time is up. (QTest::qWaitFor sleeps between
// its checks, which would count as a busy loop.)
inline bool runUntil(const std::function<bool()>& condition, int timeoutMs) {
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

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// One measured action: wall clock and the GUI thread's CPU time (on a loaded machine the wall time
// also holds the waits for a core).
struct Sample {
    double ms = 0;
    double cpuMs = 0;
};

struct Samples {
    std::vector<double> ms, cpuMs;
    void add(const Sample& sample) {
        ms.push_back(sample.ms);
        cpuMs.push_back(sample.cpuMs);
    }
};

// What the user does on a filled table, as the caller measured it.
struct TableActions {
    Samples select, unselect, sortName, sortCode, sortNumber, keystroke, selectShown, clearSearch, leave;
};

// The station step shown on its own, so that every fill is painted as the user would see it.
class StationStep {
public:
    // Stations listed without a place: every `withoutPlaceEvery`-th of the service's, none for 0.
    bool start(int count, int withoutPlaceEvery = 0) {
        m_service.options().stations = count;
        m_service.options().years = 1;
        if (withoutPlaceEvery > 0) {
            // The codes are known once the service has built its stations.
            if (!m_service.start())
                return false;
            const auto& stations = m_service.data().stations();
            for (std::size_t i = 0; i < stations.size(); i += std::size_t(withoutPlaceEvery))
                m_service.options().stationsWithoutPlace.insert(stations[i].code);
            m_service.stop();
        }
        if (!m_service.start()) {
            std::fprintf(stderr, "stand-in service did not start\n");
            return false;
        }
        m_wizard.reset(createDownloadWizard(&m_set, nullptr));
        m_page = new ListStationsWidget(&m_set, &m_selected, &m_filters, m_wizard.get());
        m_page->setParent(nullptr);
        m_pageOwner.reset(m_page);
        m_page->resize(700, 500);
        m_page->show();
        if (!QTest::qWaitForWindowExposed(m_page))
            std::fprintf(stderr, "window not exposed; figures exclude painting\n");
        m_table = child<QTableView>("m_table_view");
        m_status = child<QLabel>("m_label_status");
        m_selectAll = child<QAbstractButton>("m_label_select_all");
        m_unselectAll = child<QAbstractButton>("m_label_unselect_all");
        m_search = child<QLineEdit>("m_line_edit_search");
        return true;
    }

    // Enters the step and runs the event loop until the table holds every station; false (with a
    // message) when it does not within two minutes.
    bool fill() {
        m_page->enterStep();
        const int expected = expectedRows();
        const bool shown = runUntil(
            [&] { return m_table->isEnabled() && m_table->model()->rowCount() == expected; }, 120000);
        if (!shown || !m_status->isHidden()) {
            std::fprintf(stderr, "table not shown: %d of %d rows\n", m_table->model()->rowCount(), expected);
            return false;
        }
        return true;
    }

    // The actions of one round on the filled table, ending by leaving the step (fill() again for
    // another round).
    void act(const std::function<Sample(const std::function<void()>&)>& measure, TableActions& times) {
        times.select.add(measure([&] { m_selectAll->click(); }));
        times.sortName.add(measure([&] { m_table->sortByColumn(2, Qt::AscendingOrder); }));
        times.sortCode.add(measure([&] { m_table->sortByColumn(1, Qt::DescendingOrder); }));
        times.sortNumber.add(measure([&] { m_table->sortByColumn(9, Qt::AscendingOrder); })); // altitude
        // A search typed one key at a time, each key one turn: the first keys keep the most rows.
        m_search->setFocus();
        for (const char key : {'s', 'a', 'o', ' '})
            times.keystroke.add(measure([&] { QTest::keyClick(m_search, key); }));
        times.selectShown.add(measure([&] { m_selectAll->click(); }));
        times.clearSearch.add(measure([&] { m_search->clear(); }));
        times.unselect.add(measure([&] { m_unselectAll->click(); }));
        m_selectAll->click();
        times.leave.add(measure([&] { m_page->leaveStep(); }));
    }

    int expectedRows() { return int(m_service.data().stations().size()); }
    ListStationsWidget* page() const { return m_page; }
    QTableView* table() const { return m_table; }

    template <typename T> T* child(const char* name) const {
        return m_page->findChild<T*>(QLatin1String(name));
    }

private:
    TestService m_service;
    WebServiceSetVEZ m_set{0};
    RecordList m_selected;
    ParameterMap m_filters{{"iTipo", "0"}}; // every kind of station
    std::unique_ptr<WebServiceSetupWidget> m_wizard;
    std::unique_ptr<ListStationsWidget> m_pageOwner; // goes before the wizard it refers to
    ListStationsWidget* m_page = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_status = nullptr;
    QAbstractButton* m_selectAll = nullptr;
    QAbstractButton* m_unselectAll = nullptr;
    QLineEdit* m_search = nullptr;
};

inline void printActions(const TableActions& times, const char* what) {
    std::printf("user actions on the filled table (%s; wall clock, GUI thread CPU):\n", what);
    const auto line = [](const char* name, const Samples& samples) {
        std::printf("  %-34s %7.1f ms, CPU %5.1f ms (largest %.1f ms, CPU %.1f ms)\n", name,
                    median(samples.ms), median(samples.cpuMs), largest(samples.ms), largest(samples.cpuMs));
    };
    line("select all:", times.select);
    line("unselect all:", times.unselect);
    line("sort by name:", times.sortName);
    line("sort by code:", times.sortCode);
    line("sort by altitude (numbers):", times.sortNumber);
    line("search keystroke:", times.keystroke);
    line("select all shown after a search:", times.selectShown);
    line("clear the search (all rows back):", times.clearSearch);
    line("leave step (hand on all ticked):", times.leave);
}

} // namespace bench

#endif // ORVALIS_STATIONSTEP_H
