// Progress of a series run on stderr: a bar redrawn in place on a terminal, otherwise a line now
// and then, so that logs of unattended runs stay short.
#ifndef ORVALIS_DOWNLOAD_PROGRESS_H
#define ORVALIS_DOWNLOAD_PROGRESS_H

#include <QElapsedTimer>

class Progress {
public:
    explicit Progress(int total);

    void update(int done);
    // Leaves the terminal's line clean for the lines that follow.
    void finish();

private:
    void draw(int done);

    int m_total;
    bool m_terminal;
    bool m_drawn = false;
    QElapsedTimer m_sinceLastLine;
};

#endif // ORVALIS_DOWNLOAD_PROGRESS_H
