// A folder of 1,000 stations × 30 years of daily values (BenchFolder.h): reading one
// 30-year .srs file, the folder's inventory on the thread pool, and orvalis-download usable and netcdf
// over the folder, as a user runs them (a process each, wall time from start to exit).
//
// usage: bench_folder [FOLDER]   (default: a temporary folder; an existing FOLDER with the files is
//                                 reused, so that repeated runs skip writing 200 MB)
#include "BenchFolder.h"
#include "inventory/FolderInventory.h"
#include "series/SeriesFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench_folder::codeOf;
using bench_folder::stations;

// Takes its own copy, so sorting leaves the caller's vector in the order of the runs. The values
// must not be empty. For an even count it takes the upper of the two middle values: of 200 reads
// the one at index 100, of 3 runs the one at index 1.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The clock starts before the process is set up, so the launch counts too. A crash is handed back
// as exit code -1.
double runMs(const QString& program, const QStringList& arguments, int* exitCode) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // -1 turns off QProcess's default limit of 30 seconds, so a slow run is timed to its end.
    process.waitForFinished(-1);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTemporaryDir temporary;
    // value(1) gives an empty string when no folder was named, where at(1) would be out of range.
    QString folder = application.arguments().value(1);
    if (folder.isEmpty())
        folder = temporary.path();
    if (!bench_folder::ensureFolder(folder)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
        return 1;
    }

    // Station 1, file 03000001.srs, loses no whole year because 1 % 10 is not 0, so it spans all
    // 30 years with only the short gaps.
    const QString one = QDir(folder).filePath(codeOf(1) + QStringLiteral(".srs"));
    std::vector<double> reads;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        SeriesFile file;
        SeriesReadError error;
        if (!readSeriesFile(one, file, error))
            return 1;
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("read one 30-year .srs file (%lld bytes): %.3f ms (median of 200)\n", QFileInfo(one).size(),
                median(reads));

    std::vector<double> inventories;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Finding the files in the folder is inside the measured time as well as reading them.
        const std::vector<InventoryEntry> entries = readInventory(seriesSources({folder}).files);
        inventories.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (entries.size() != size_t(stations))
            return 1;
    }
    std::printf("inventory of 1,000 files x 30 years (%d threads): %.0f ms (median of 3)\n",
                QThreadPool::globalInstance()->maxThreadCount(), median(inventories));

    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/orvalis-download");
    std::vector<double> usable;
    // Each run overwrites it, so the exit code printed is that of the last of the three.
    int status = 0;
    for (int i = 0; i < 3; ++i)
        usable.push_back(runMs(tool, {QStringLiteral("usable"), folder}, &status));
    std::printf("orvalis-download usable over 1,000 files: %.0f ms (median of 3; at most 1500), exit %d\n",
                median(usable), status);

    // Kept out of the data folder even when the user named one.
    const QString output = temporary.isValid() ? temporary.filePath(QStringLiteral("folder.nc"))
                                               : QDir::temp().filePath(QStringLiteral("bench_folder.nc"));
    std::vector<double> netcdf;
    for (int i = 0; i < 3; ++i)
        netcdf.push_back(
            runMs(tool, {QStringLiteral("netcdf"), QStringLiteral("--output"), output, folder}, &status));
    std::printf("orvalis-download netcdf of 1,000 x 30 years: %.0f ms (median of 3; at most 5000), exit %d, "
                "%.1f MB\n",
                median(netcdf), status, double(QFileInfo(output).size()) / 1e6);
    // Removed only after its size was printed. The temporary folder would delete it anyway, but
    // the fallback in the system's temp folder would stay behind.
    QFile::remove(output);
    return 0;
}
