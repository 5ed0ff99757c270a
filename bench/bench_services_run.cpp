// A whole download through the services step in a real window: many stations, years of daily
// rainfall each, from a running stand-in service. Prints the total time, the longest time the event
// loop was kept busy, files written and peak memory; writes the URLs asked for, so that bench/
// services_run.sh can time a plain HTTP client on the same requests.
//   bench_services_run BASE_URL [stations=1000] [first month=01/2015] [last month=12/2024] [URL file]
#include "TurnProbe.h"
#include "app/Translation.h"
#include "download/DownloadWizard.h"
#include "download/ServicesWidget.h"
#include "gui/GuiDriving.h"
#include "model/WebServiceInfo.h"
#include "model/WebServiceSet.h"
#include "net/Answer.h"
#include "net/BackgroundWork.h"
#include "net/WebServiceRequester.h"
#include "net/XmlParser.h"
#include "series/SeriesFileWriter.h"
#include "services/ServiceAddress.h"
#include "services/WebServiceSetVEZ.h"
#include "widgets/FolderDialog.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Turns the requester's callback into something a caller can poll: the stations are stored first
// and done is set last, so whoever sees done true finds the list complete. done is set whatever
// the status, so a refused request ends the wait as well.
class StationListListener : public WebServiceRequestListener {
public:
    void onRequestStarted(WebServiceInfo*) override {}
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override {
        // Any status but 200 leaves the list as it was constructed, empty; main then finds fewer
        // stations than wanted and returns 1.
        if (response->statusCode == 200)
            stations = info->parser()->parse(response->body);
        dropIncompleteRecords(info, stations);
        done = true;
    }
    RecordList stations;
    bool done = false;
};

// The rainfall stations the service lists, as the station step hands them on.
RecordList listedStations(WebServiceSet& set) {
    WebServiceRequester requester;
    StationListListener listener;
    WebServiceResponse response;
    // Response, listener and parameters are locals handed over by address, so this function must
    // not return before the request has finished.
    ParameterMap parameters = set.listInfo()->defaultParameters();
    requester.request(set.listInfo(), &response, &listener, &parameters);
    // The answer arrives through the event loop, so it has to be kept turning here.
    // WaitForMoreEvents sleeps between events instead of spinning, and only onRequestFinished ends
    // the loop.
    while (!listener.done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return listener.stations;
}

// What the services step does with one answer, timed alone: parse, build the series, write the file.
void timeOneAnswer(WebServiceSet& set, const Record& station, const QString& firstMonth,
                   const QString& lastMonth, const QString& folder) {
    // The set's first output is the one timed, so the set must have at least one.
    WebServiceOutputInfo* output = set.outputs().begin()->second;
    WebServiceRequester requester;
    WebServiceResponse response;
    ParameterMap parameters{{"iEstacao", station.at("Codigo")},
                            {"strDataInicial", firstMonth.toStdString()},
                            {"strDataFinal", lastMonth.toStdString()}};
    // The status is not looked at: whatever body came back is what the rounds below time.
    struct BodyListener : WebServiceRequestListener {
        void onRequestStarted(WebServiceInfo*) override {}
        void onRequestFinished(WebServiceInfo*, WebServiceResponse*) override { done = true; }
        bool done = false;
    } bodyListener;
    requester.request(output, &response, &bodyListener, &parameters);
    while (!bodyListener.done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // As a worker reads it: the rows alone, then the rows into days, then the file.
    struct NoRows : RowReader {
        // Throws the rows away, so that the first timing holds the reading of the XML and nothing
        // built from it.
        void row(const std::vector<FieldText>&) override {}
        void restart() override {}
    } noRows;
    // The pointer is used without a test below, so this output's parser has to be an XmlParser.
    const auto* xml = dynamic_cast<const XmlParser*>(output->parser());
    std::vector<double> parse, series, write;
    // An odd number of rounds gives a true middle value: index 15 / 2 = 7, the eighth smallest.
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        xml->readRows(response.body, noRows);
        parse.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const SeriesAnswer answer = readSeriesAnswer(output, response.body);
        // readSeriesAnswer starts from the raw body and so reads the rows again; this round's row
        // time is taken off to leave the building of days. With 12 ms here and 8 ms for the rows,
        // 4 ms remain. The two readings are separate runs, so the difference can fall slightly
        // below zero and is held at 0.
        series.push_back(std::max(0.0, double(timer.nsecsElapsed()) / 1e6 - parse.back()));
        timer.restart();
        writeSeriesFile(answer.days, station.at("Codigo"), folder);
        write.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Takes its values by copy, as it sorts them; once sorted, the last one is the maximum. The
    // list must not be empty.
    const auto medianMax = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return std::make_pair(values[values.size() / 2], values.back());
    };
    const auto [parseMedian, parseMax] = medianMax(parse);
    const auto [seriesMedian, seriesMax] = medianMax(series);
    const auto [writeMedian, writeMax] = medianMax(write);
    std::printf("one answer (%.0f KB): parse %.1f ms (max %.1f), series %.1f ms (max %.1f), file %.1f ms "
                "(max %.1f)\n",
                double(response.body.size()) / 1024.0, parseMedian, parseMax, seriesMedian, seriesMax,
                writeMedian, writeMax);
}

QString loadAverage() {
    // The whole line without its line break, so that it fits into one printed line; empty where
    // the file cannot be opened.
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().trimmed()) : QString();
}

// The process's highest resident memory so far, in kB, or -1 if the status file or its line cannot
// be read.
long peakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmHWM:   204800 kB", mid(6) drops the label, trimming leaves "204800 kB" and the
        // part before the space is the number; main prints it as 200.0 MB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

// Lists the stations and sets up the page before any clock starts, then times one press of the
// request button until the progress reaches 100. Returns 2 for bad arguments, and 1 for too few
// stations or files.
int main(int argc, char** argv) {
    keepFreedMemoryForReuse(); // as the program does
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: bench_services_run BASE_URL [stations] [first MM/yyyy] [last MM/yyyy] [URL file]\n");
        return 2;
    }
    // Has to come before the first request; the URL file below is built from the same address.
    if (!setServiceBaseAddress(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "not an address: %s\n", argv[1]);
        return 2;
    }
    // atoi gives 0 for text that is no number, which becomes 1, so there is always a first station
    // to time at the end.
    const int wanted = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const QString firstMonth = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("01/2015");
    const QString lastMonth = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("12/2024");
    const QString urlFile = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();

    loadTranslationPackage(QStringLiteral("en_US"));
    WebServiceSetVEZ set(0);
    RecordList stations = listedStations(set);
    if (int(stations.size()) < wanted) {
        std::fprintf(stderr, "the service lists %zu rainfall stations, %d wanted\n", stations.size(), wanted);
        return 1;
    }
    // After the check above this can only shorten the list: of 1200 listed stations and 1000
    // wanted, the first 1000 stay.
    stations.resize(std::size_t(wanted));

    // The page as the wizard shows it, in its own window; the wizard only lends its buttons.
    auto* wizard = createDownloadWizard(&set, nullptr);
    auto* page = new ServicesWidget(&set, &stations, wizard);
    page->resize(600, 400);
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        std::fprintf(stderr, "window not exposed\n");
    clickGroupCheckBox(page->findChild<QGroupBox*>(QStringLiteral("m_group_box")));
    // Without a day in the format, the date is the first of the month: "01/2015" becomes 1 January
    // 2015.
    page->findChild<QDateEdit*>(QStringLiteral("strDataInicial"))
        ->setDate(QDate::fromString(firstMonth, QStringLiteral("MM/yyyy")));
    page->findChild<QDateEdit*>(QStringLiteral("strDataFinal"))
        ->setDate(QDate::fromString(lastMonth, QStringLiteral("MM/yyyy")));
    QTemporaryDir folder;
    // The answer must be in place before the click, because mouseClick runs the button's handler
    // before it returns.
    FolderDialog::setNextAnswer(folder.path());
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_button_select_folder")),
                      Qt::LeftButton);

    // Written before the clock starts, so it adds nothing to the measured time. One line per
    // station, in list order, all with the same months.
    if (!urlFile.isEmpty()) {
        QFile urls(urlFile);
        if (urls.open(QIODevice::WriteOnly)) {
            for (const Record& station : stations) {
                urls.write(QByteArray::fromStdString(serviceBaseAddress()) +
                           "/nereoservices/vez.asmx/Chuvas?iEstacao=" +
                           QByteArray::fromStdString(station.at("Codigo")) + "&strDataInicial=" +
                           firstMonth.toLatin1() + "&strDataFinal=" + lastMonth.toLatin1() + "\n");
            }
        }
    }

    // Answers that arrive together are handled in one turn, so a turn can span several of them.
    TurnProbe probe;

    auto* status = page->findChild<QLabel*>(QStringLiteral("m_label_status"));
    auto* progress = page->findChild<QProgressBar*>(QStringLiteral("m_progress_bar"));
    auto* request = page->findChild<QPushButton*>(QStringLiteral("m_button_request"));
    const QString running = status->text();
    QEventLoop loop;
    // The quit waits for a later turn, so the code that set the value to 100 can finish first. It
    // also covers a run that reaches 100 during the press itself: a quit before exec() would be
    // lost, whereas the timer still fires inside it.
    QObject::connect(progress, &QProgressBar::valueChanged, &loop, [&](int value) {
        if (value == 100)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    // An upper limit of ten minutes. The report is still printed then, and missing files show in
    // the exit code.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);

    QElapsedTimer total;
    total.start();
    // Started right before the press, so that the probe's times can be read as times after it.
    probe.start();
    QTest::mouseClick(request, Qt::LeftButton);
    // The click is handled synchronously, so this is the handler's own time; answers that need the
    // event loop come later.
    const double sendMs = double(total.nsecsElapsed()) / 1e6;
    loop.exec();
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    probe.stop();

    // The series files only: the folder also holds its record and, until the run has let go, its lock.
    const int files = QDir(folder.path()).entryList({QStringLiteral("*.srs")}, QDir::Files).size();
    std::printf("stations: %d, months %s to %s\n", wanted, qPrintable(firstMonth), qPrintable(lastMonth));
    std::printf("status: %s (was %s)\n", qPrintable(status->text()), qPrintable(running));
    std::printf("files written: %d\n", files);
    std::printf("request button press (builds and queues every request): %.1f ms\n", sendMs);
    std::printf("total, press to last file: %.3f s\n", totalMs / 1000.0);
    std::printf("longest event loop turn (all answers that arrived together): %.1f ms, ending %.3f s after "
                "the press\n",
                probe.longestMs(), probe.longestAtMs() / 1000);
    std::printf("  of which the GUI thread's own CPU time: %.1f ms\n", probe.cpuOfLongestMs());
    std::printf("turn with the most GUI thread CPU time: %.1f ms, ending %.3f s after the press\n",
                probe.busiestCpuMs(), probe.busiestCpuAtMs() / 1000);
    // An empty list prints nothing, since it has no maximum to read.
    const auto describe = [](const char* what, const std::vector<double>& values) {
        if (values.empty())
            return;
        std::printf("%s: %zu turns, max %.1f ms, 99th percentile %.1f ms, over 16 ms: %td, over 50 ms: %td, "
                    "over 100 ms: %td\n",
                    what, values.size(), *std::max_element(values.begin(), values.end()),
                    TurnProbe::percentile(values, 99), TurnProbe::countOver(values, 16),
                    TurnProbe::countOver(values, 50), TurnProbe::countOver(values, 100));
    };
    describe("event loop turns, wall time", probe.gapsMs());
    describe("event loop turns, GUI thread CPU time", probe.cpuMs());
    // Where the long turns fall tells the press, the answers and the end apart.
    for (std::size_t turn = 0; turn < probe.turns(); ++turn) {
        // The probe's lists run in parallel: one index gives a turn's wall time, CPU time and end.
        if (probe.gapsMs()[turn] > 16)
            std::printf("  turn over 16 ms: %.1f ms (GUI CPU %.1f ms), ending %.3f s after the press\n",
                        probe.gapsMs()[turn], probe.cpuMs()[turn], probe.endsMs()[turn] / 1000);
    }
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    std::printf("peak memory (VmHWM): %.1f MB\n", double(peakMemoryKb()) / 1024.0);

    // Done after the peak memory is printed, so that these rounds do not count in it, and in a
    // folder of its own, apart from the run's files.
    QTemporaryDir scratch;
    timeOneAnswer(set, stations.front(), firstMonth, lastMonth, scratch.path());

    // The page was given pointers to the wizard, the set and the stations, so it goes first, while
    // all three still exist.
    delete page;
    delete wizard;
    return files == wanted ? 0 : 1;
}
