/*
 * Shows several stations' series in one chart and saves what is on display as a picture or a
 * table. The constructor reads the files on the thread pool, hands the values to the chart and
 * keeps the files with their texts in m_files. Both exports take the range from the chart at the
 * time of the call: exportPlot() draws a second chart, exportTable() filters m_files by
 * shownDays(). The click handlers ask for a path and pass the outcome to showSaved().
 */
#include "folderview/CompareWindow.h"

#include "app/Translation.h"
#include "folderview/CompareChart.h"
#include "folderview/FolderViewKeys.h"
#include "series/SeriesFormat.h"
#include "series/SeriesTable.h"
#include "seriesview/SeriesViewWindow.h"
#include "ui_CompareWindow.h"
#include "widgets/FolderDialog.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtConcurrent>

#include <cmath>

using namespace folder_view;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

struct ReadFile {
    SeriesFile file;
    SeriesReadError error;
    bool ok = false;
};

// Runs on pool threads, so it touches no widget and returns the error with the file instead of
// reporting it. The texts are kept because exportTable() copies them.
ReadFile readWithTexts(const InventoryEntry* entry) {
    ReadFile one;
    one.ok = readSeriesFile(entry->source.path, one.file, one.error, SeriesFileTexts::Keep);
    return one;
}

} // namespace

CompareWindow::CompareWindow(const std::vector<const InventoryEntry*>& entries, SeriesKind kind,
                             QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::CompareWindow) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::Window);
    // Closing deletes the window, so it has to be created with new and not used after it is
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->m_button_whole->setText(text(COMPARE_WHOLE));
    m_ui->m_label_size->setText(withSuffix(text(COMPARE_IMAGE_SIZE), ":"));
    m_ui->m_button_export_plot->setText(withSuffix(text(COMPARE_EXPORT_PLOT), "..."));
    m_ui->m_button_export_table->setText(withSuffix(text(COMPARE_EXPORT_TABLE), "..."));
    m_ui->m_label_hover->setText(text(COMPARE_HINT));
    m_ui->m_label_status->clear();

    // Blocks until the last file is read. The results come in the order of the entries, so read[i]
    // belongs to entries[i].
    const std::vector<ReadFile> read =
        QtConcurrent::blockingMapped<std::vector<ReadFile>>(entries, readWithTexts);
    std::vector<ComparedSeries> series;
    QStringList codes;
    QStringList problems;
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i].ok) {
            problems << seriesReadErrorDisplayText(entries[i]->source.path, read[i].error);
            continue;
        }
        // A file that failed is in neither series nor m_files, so the two stay in the same order.
        series.push_back({entries[i]->source.code, entries[i]->name(), read[i].file.values});
        m_files.push_back(read[i].file);
        codes << entries[i]->source.code;
    }
    m_ui->m_label_status->setText(problems.join(QLatin1Char('\n')));
    setWindowTitle(text(COMPARE_TITLE).arg(codes.join(QStringLiteral(", "))));
    m_ui->m_chart->setValueAxisTitle(seriesValueAxisTitle(kind));
    m_ui->m_chart->setSeries(series, kind);

    connect(m_ui->m_button_whole, &QPushButton::clicked, m_ui->m_chart, &CompareChart::showWhole);
    connect(m_ui->m_button_export_plot, &QPushButton::clicked, this, &CompareWindow::onClickExportPlot);
    connect(m_ui->m_button_export_table, &QPushButton::clicked, this, &CompareWindow::onClickExportTable);
    connect(m_ui->m_chart, &CompareChart::hoverTextChangedSignal, this, [this](const QString& hover) {
        m_ui->m_label_hover->setText(hover.isEmpty() ? text(COMPARE_HINT) : hover);
    });
}

// Defined here because unique_ptr needs the complete Ui::CompareWindow, which the header only
// declares.
CompareWindow::~CompareWindow() = default;

CompareChart* CompareWindow::chart() const {
    return m_ui->m_chart;
}

// Rounds inwards: a view from 10.4 to 20.7 gives days 11 to 20. A view between two middles, such
// as 10.2 to 10.8, gives 11 and 10; the first day is then after the last and exportTable() finds
// no value.
std::pair<int32_t, int32_t> CompareWindow::shownDays() const {
    // A day is shown when its middle is.
    return {int32_t(std::ceil(m_ui->m_chart->firstVisibleDay())),
            int32_t(std::floor(m_ui->m_chart->lastVisibleDay()))};
}

QSize CompareWindow::exportSize() const {
    return QSize(m_ui->m_spin_width->value(), m_ui->m_spin_height->value());
}

bool CompareWindow::exportPlot(const QString& path) {
    // Drawn anew at the size chosen, the days shown, with a title that says what it shows.
    const CompareChart* shown = m_ui->m_chart;
    // A separate chart takes the export's size and title, so the one in the window keeps its own.
    CompareChart picture;
    picture.setFont(shown->font());
    picture.setSeries(shown->series(), shown->kind());
    picture.setValueAxisTitle(shown->valueAxisTitle());
    picture.resize(exportSize());
    QStringList codes;
    for (const ComparedSeries& one : shown->series())
        codes << one.code;
    const auto [first, last] = shownDays();
    picture.setTitle(text(COMPARE_EXPORT_TITLE)
                         .arg(codes.join(QStringLiteral(", ")), formatDay(QDate::fromJulianDay(first)),
                              formatDay(QDate::fromJulianDay(last))));
    picture.showDays(shown->firstVisibleDay(), shown->lastVisibleDay());
    // QSaveFile replaces the target in commit(), so a return before that leaves an existing file
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        // Size and view box agree, so one unit of the drawing is one pixel of the chosen size.
        svg.setSize(picture.size());
        svg.setViewBox(picture.rect());
        svg.setTitle(picture.titleText());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        picture.drawPlot(painter);
        // The generator writes the document when painting ends, so this has to come before the
        // commit.
        painter.end();
        return file.commit();
    }
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    picture.drawPlot(painter);
    painter.end();
    return image.save(&file, "PNG") && file.commit();
}

bool CompareWindow::exportTable(const QString& path) {
    const auto [first, last] = shownDays();
    std::vector<SeriesFile> shown;
    for (const SeriesFile& file : m_files) {
        SeriesFile part;
        part.path = file.path;
        part.stationCode = file.stationCode;
        for (size_t i = 0; i < file.values.size(); ++i) {
            if (file.values[i].day < first || file.values[i].day > last)
                continue;
            part.values.push_back(file.values[i]);
            // The texts lie end to end in one string, and textEnds holds where each one stops.
            // "1.5" followed by "0" gives "1.50" with the ends 3 and 4, so the end is taken after
            // the text is appended.
            part.texts += file.text(i);
            part.textEnds.push_back(part.texts.size());
        }
        // A station without a value in the range is still passed on, with no values.
        shown.push_back(std::move(part));
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && writeSeriesTable(shown, file) && file.commit();
}

void CompareWindow::onClickExportPlot() {
    QString filter;
    const QString path = FolderDialog::getSaveFileName(this, text(COMPARE_EXPORT_PLOT),
                                                       QDir::home().filePath(QStringLiteral("compare.png")),
                                                       text(COMPARE_PLOT_FILTER), &filter);
    // The path is empty when the dialog is cancelled; nothing is written then and the status line
    // stays.
    if (!path.isEmpty())
        showSaved(exportPlot(path), path);
}

void CompareWindow::onClickExportTable() {
    QString filter;
    const QString path = FolderDialog::getSaveFileName(this, text(COMPARE_EXPORT_TABLE),
                                                       QDir::home().filePath(QStringLiteral("compare.csv")),
                                                       text(COMPARE_TABLE_FILTER), &filter);
    if (!path.isEmpty())
        showSaved(exportTable(path), path);
}

// Replaces the text of the status line, including the list of unreadable files the constructor put
// there.
void CompareWindow::showSaved(bool saved, const QString& path) {
    m_ui->m_label_status->setText(
        text(saved ? FOLDER_VIEW_SAVED : FOLDER_VIEW_NOT_SAVED).arg(QDir::toNativeSeparators(path)));
}
