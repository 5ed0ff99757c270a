// Start-up time of a program with a window: from starting its process to the X server mapping its
// first top-level window (the main window shown), median of the runs. Each run starts with a
// settings folder of its own, after one start that is not counted (it fills the font cache).
//   bench_startup PROGRAM [runs=10] [ARGS...]     under a display, e.g. bench/startup.sh
#include <X11/Xlib.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds until the program's first window is mapped; negative when it never is.
double timeOneStart(Display* display, char** argv, const std::string& configFolder) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // nothing from before this start
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        execv(argv[0], argv);
        _exit(127);
    }
    double ms = -1;
    const int fd = ConnectionNumber(display);
    while (ms < 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (ms >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return -1; // ended without a window
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM [runs=10] [ARGS...]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    std::vector<char*> command{argv[1]};
    for (int i = 3; i < argc; ++i)
        command.push_back(argv[i]);
    command.push_back(nullptr);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display: run under X (xvfb-run)\n");
        return 2;
    }
    char folderTemplate[] = "/tmp/bench_startup.XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        const std::string config = folder + "/" + std::to_string(run);
        const double ms = timeOneStart(display, command.data(), config);
        if (ms < 0) {
            std::fprintf(stderr, "%s showed no window\n", argv[1]);
            return 1;
        }
        if (run > 0)
            times.push_back(ms);
    }
    const std::string removal = "rm -rf '" + folder + "'";
    if (std::system(removal.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder.c_str());
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("start-up to the first window shown, %d starts:", runs);
    for (double ms : times)
        std::printf(" %.0f", ms);
    const std::size_t middle = sorted.size() / 2;
    const double median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    std::printf(" ms\nmedian %.0f ms, min %.0f, max %.0f\n", median, sorted.front(), sorted.back());
    return 0;
}
