/*
 * Draws run progress to stderr at a limited rate: update() decides by elapsed time whether a draw
 * is due, and each draw restarts the clock it is measured by.
 */
#include "Progress.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

constexpr int terminalInterval = 100; // ms between redraws
constexpr int logInterval = 5000;     // ms between lines in a log
constexpr int barWidth = 30;

} // namespace

Progress::Progress(int total)
    : m_total(total)
    , m_terminal(isatty(STDERR_FILENO) == 1) {
    m_sinceLastLine.start();
    if (m_terminal && m_total > 0)
        draw(0);
}

void Progress::update(int done) {
    const bool last = done >= m_total;
    // The last count is drawn at once on a terminal, so the bar ends full.
    if (m_terminal && (last || m_sinceLastLine.elapsed() >= terminalInterval))
        draw(done);
    else if (!m_terminal && !last && m_sinceLastLine.elapsed() >= logInterval)
        draw(done);
}

void Progress::finish() {
    if (m_terminal && m_drawn)
        std::fputc('\n', stderr);
}

void Progress::draw(int done) {
    // Widening to qint64 keeps done * 100 from overflowing int. With 7 of 20, percent is 35 and
    // filled is 210 / 20 = 10; a total of 0 counts as complete.
    const int percent = m_total > 0 ? int(qint64(done) * 100 / m_total) : 100;
    if (m_terminal) {
        const int filled = m_total > 0 ? int(qint64(done) * barWidth / m_total) : barWidth;
        const std::string bar =
            std::string(size_t(filled), '#') + std::string(size_t(barWidth - filled), '-');
        std::fprintf(stderr, "\r[%s] %d/%d (%d%%)", bar.c_str(), done, m_total, percent);
    } else {
        std::fprintf(stderr, "progress: %d/%d (%d%%)\n", done, m_total, percent);
    }
    std::fflush(stderr);
    m_drawn = true;
    m_sinceLastLine.restart();
}
