// XmlParser::parse on a 30-year daily-rainfall answer (records, as the lists get them) against its
// QXmlStreamReader path alone and a bare QXmlStreamReader loop over the same body.
// Run: build/bench_xmlparser [rounds]
#include "support/AnswerFixtures.h"

#include "net/XmlParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

std::size_t bareTokenLoop(const std::string& body) {
    QXmlStreamReader reader(QByteArray::fromRawData(body.data(), int(body.size())));
    std::size_t tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    return tokens;
}

// Best of several rounds, in MB/s. What a round returns is released outside the timing.
template <typename Run> double throughput(const std::string& body, int rounds, Run run) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto result = run();
        best = std::min(best, timer.nsecsElapsed());
        Q_UNUSED(result);
    }
    return double(body.size()) / 1e6 / (double(best) / 1e9);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string body = rainfallAnswer(30);
    const XmlParser parser("Chuvas");

    const std::size_t tokens = bareTokenLoop(body);
    const std::size_t rows = parser.parse(body).size();
    const double bare = throughput(body, rounds, [&] { return bareTokenLoop(body); });
    const double parsed = throughput(body, rounds, [&] { return parser.parse(body); });
    const double streamed = throughput(body, rounds, [&] {
        bool wellFormed = false;
        return parser.parseWithStreamReader(body, &wellFormed);
    });

    std::printf("answer: %.2f MB, %zu rows, %zu tokens\n", double(body.size()) / 1e6, rows, tokens);
    std::printf("bare QXmlStreamReader loop: %7.1f MB/s\n", bare);
    std::printf("XmlParser::parse:           %7.1f MB/s\n", parsed);
    std::printf("  with QXmlStreamReader:    %7.1f MB/s\n", streamed);
    std::printf("ratio parse / bare loop:    %7.2f\n", parsed / bare);
    return 0;
}
