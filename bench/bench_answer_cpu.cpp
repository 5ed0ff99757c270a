// CPU time of one series answer from its last byte to its file: parsing, building the series (with
// the day counts of the outcome) and writing the file, each on its own. Beside it, the same work as
// it was done before answers were read straight into days: QXmlStreamReader into records, a date
// tree, the file written from the tree.
//   build/bench_answer_cpu [rounds=21] [answer body file]
// Without a file the body is a 30-year daily-rainfall answer shaped like the service's (2 MB).
#include "support/AnswerFixtures.h"

#include "model/WebServiceInfo.h"
#include "net/Answer.h"
#include "net/XmlParser.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesStatistics.h"
#include "services/WebServiceSetVEZ.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The scheduler's own count: getrusage() moves in whole ticks on some kernels.
double threadCpuMs() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

struct Stage {
    const char* name;
    std::vector<double> ms;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class CountingRows : public RowReader {
public:
    void row(const std::vector<FieldText>& fields) override { count += fields.size(); }
    void restart() override { count = 0; }
    std::size_t count = 0;
};

void report(const char* way, const std::vector<Stage>& stages) {
    double total = 0;
    std::printf("%s\n", way);
    for (const Stage& stage : stages) {
        const double ms = median(stage.ms);
        total += ms;
        std::printf("  %-34s %7.2f ms  (min %.2f, max %.2f)\n", stage.name, ms,
                    *std::min_element(stage.ms.begin(), stage.ms.end()),
                    *std::max_element(stage.ms.begin(), stage.ms.end()));
    }
    std::printf("  %-34s %7.2f ms\n", "total (sum of medians)", total);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::string body;
    if (argc > 2) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 2;
        }
        body = file.readAll().toStdString();
    } else {
        body = rainfallAnswer(30);
    }
    const WebServiceSetVEZ set(0);
    const WebServiceOutputInfo* output = set.outputs().begin()->second;
    const auto* parser = dynamic_cast<const XmlParser*>(output->parser());
    QTemporaryDir folder;
    const QDate first(1990, 1, 1);
    const QDate last(2024, 12, 31);

    std::vector<Stage> now{{"parse (rows, no records)", {}},
                           {"series (days and their counts)", {}},
                           {"file (text and write)", {}}};
    std::vector<Stage> before{{"parse (QXmlStreamReader, records)", {}},
                              {"series (date tree and counts)", {}},
                              {"file (from the tree)", {}}};
    std::size_t days = 0;
    for (int round = 0; round < rounds; ++round) {
        CountingRows counted;
        double start = threadCpuMs();
        parser->readRows(body, counted);
        now[0].ms.push_back(threadCpuMs() - start);
        start = threadCpuMs();
        SeriesAnswer answer = readSeriesAnswer(output, body);
        const SeriesStatistics statistics = seriesStatistics(answer.days, SeriesKind::Rainfall, first, last);
        // The series alone: reading into days less the parse above.
        now[1].ms.push_back(std::max(0.0, threadCpuMs() - start - now[0].ms.back()));
        start = threadCpuMs();
        writeSeriesFile(answer.days, "02045012", folder.path());
        now[2].ms.push_back(threadCpuMs() - start);
        days = answer.days.size();
        Q_UNUSED(statistics);

        start = threadCpuMs();
        bool wellFormed = false;
        RecordList records = parser->parseWithStreamReader(body, &wellFormed);
        dropIncompleteRecords(output, records);
        before[0].ms.push_back(threadCpuMs() - start);
        start = threadCpuMs();
        const std::unique_ptr<DateSeries> series(output->parseSeries(records));
        records.clear();
        const SeriesStatistics counts =
            seriesStatistics(seriesDays(*series), SeriesKind::Rainfall, first, last);
        before[1].ms.push_back(threadCpuMs() - start);
        Q_UNUSED(counts);
        start = threadCpuMs();
        writeSeriesFile(DownloadedSeries{series.get(), "02045013"}, folder.path());
        before[2].ms.push_back(threadCpuMs() - start);
    }
    QFile a(folder.filePath(QStringLiteral("02045012.srs")));
    QFile b(folder.filePath(QStringLiteral("02045013.srs")));
    const bool same =
        a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();

    std::printf("answer: %.2f MB, %zu days with a value, %d rounds (thread CPU time, medians)\n",
                double(body.size()) / 1e6, days, rounds);
    report("now: plain reader straight into days", now);
    report("before: stream reader, records, date tree", before);
    std::printf("files of both ways identical: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
