// Station step with a large answer: parsing, filling the table, select-all, unselect-all, sorting,
// handing the ticked stations on. Prints milliseconds; the fill and select-all together should
// take no longer than parsing the answer.
//   bench_station_table [stations]   (default 20000; run under a display or QT_QPA_PLATFORM=offscreen)
#include "DemoDocument.h"
#include "download/ListStationsWidget.h"
#include "model/WebServiceSet.h"
#include "services/ServiceAddress.h"
#include "services/WebServiceSetVEZ.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The station list answer of the stand-in service for that many stations, all types.
std::string stationAnswer(int count) {
    DemoDataConfig config;
    config.stations = count;
    config.years = 1;
    const DemoData data(config);
    return demoListDocument(data, "EstacaoLista", {}, {}, DemoRows::Normal).body;
}

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents(); // the view's repaint belongs to the cost
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const std::string body = stationAnswer(count);
    setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9")); // the filter step's lists fail at once

    WebServiceSetVEZ set(0);
    auto* wizard = new WebServiceSetupWidget(&set, nullptr);
    auto* page = wizard->findChild<ListStationsWidget*>();
    if (!page) {
        std::fprintf(stderr, "no station page\n");
        return 1;
    }
    // Shown on its own, so that every fill is painted as the user would see it.
    page->setParent(nullptr);
    page->resize(700, 500);
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        std::fprintf(stderr, "window not exposed; figures exclude painting\n");

    WebServiceListInfo* listInfo = set.listInfo();
    auto* table = page->findChild<QTableView*>(QStringLiteral("m_table_view"));
    auto* selectAll = page->findChild<QAbstractButton*>(QStringLiteral("m_label_select_all"));
    auto* unselectAll = page->findChild<QAbstractButton*>(QStringLiteral("m_label_unselect_all"));

    const int rounds = 5;
    std::vector<double> parse, clear, fill, select, unselect, sortName, sortCode, leave;
    std::size_t rows = 0;
    for (int round = 0; round < rounds; ++round) {
        WebServiceResponse response;
        response.statusCode = 200;
        response.body = body;
        parse.push_back(timed([&] {
            response.records = listInfo->parser()->parse(response.body);
            dropIncompleteRecords(listInfo, response.records);
        }));
        rows = response.records.size();
        clear.push_back(timed([&] { page->enterStep(); }));
        fill.push_back(timed([&] { page->onStationsReceived(&response); }));
        select.push_back(timed([&] { selectAll->click(); }));
        sortName.push_back(timed([&] { table->sortByColumn(2, Qt::AscendingOrder); }));
        sortCode.push_back(timed([&] { table->sortByColumn(1, Qt::DescendingOrder); }));
        leave.push_back(timed([&] { page->leaveStep(); }));
        unselect.push_back(timed([&] { unselectAll->click(); }));
    }

    std::printf("stations in answer: %d, rows shown: %zu, body: %.1f MB, %d rounds (median ms)\n", count,
                rows, double(body.size()) / 1e6, rounds);
    std::printf("parse (XmlParser + dropIncompleteRecords): %8.1f ms\n", median(parse));
    std::printf("fill table (onStationsReceived):           %8.1f ms\n", median(fill));
    std::printf("select all:                                %8.1f ms\n", median(select));
    std::printf("unselect all:                              %8.1f ms\n", median(unselect));
    std::printf("sort by name:                              %8.1f ms\n", median(sortName));
    std::printf("sort by code:                              %8.1f ms\n", median(sortCode));
    std::printf("re-enter step (empties the table):         %8.1f ms\n", median(clear));
    std::printf("leave step (hand on all ticked):           %8.1f ms\n", median(leave));
    const double goal = median(fill) + median(select);
    std::printf("fill + select all = %.1f ms, parse = %.1f ms: %s\n", goal, median(parse),
                goal <= median(parse) ? "goal met" : "goal missed");

    page->setParent(wizard);
    delete wizard;
    return 0;
}
