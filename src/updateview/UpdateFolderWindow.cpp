/*
 * Shows a folder's stations as a run that is prepared but not started, then runs it on request and
 * follows its progress. Choosing a folder and starting an update both prepare a run through
 * FolderUpdate; a retry builds its run from the failed items in the results list instead. Update
 * and retry first take the folder's lock, hand it to the run and meet in startRun, which makes
 * that run the current one. The run's signals then fill the list and the progress bar and at the
 * end release the buttons. The list, not the run, is what the report is saved from, as a retry's
 * run holds just a part of the stations.
 */
#include "updateview/UpdateFolderWindow.h"
#include "ui_UpdateFolderWindow.h"

#include "app/SeriesViewKeys.h"
#include "app/ServicesVezKeys.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/DownloadResultsModel.h"
#include "folderview/FolderViewKeys.h"
#include "folderview/FolderWindow.h"
#include "run/DownloadRun.h"
#include "run/FolderLock.h"
#include "update/FolderUpdate.h"
#include "update/RunReport.h"
#include "widgets/FolderDialog.h"
#include "widgets/FolderInUse.h"
#include "widgets/LevelChoiceBox.h"
#include "widgets/TableRows.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSortFilterProxyModel>

UpdateFolderWindow::UpdateFolderWindow(const QString& folder, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::UpdateFolderWindow)
    , m_folder(folder)
    , m_update(std::make_unique<FolderUpdate>()) {
    using namespace view;
    m_ui->setupUi(this);
    setWindowTitle(translate(CONTEXT, UPDATE_WINDOW_TITLE));
    m_ui->m_label_folder_caption->setText(withSuffix(translate(CONTEXT, UPDATE_FORM_FOLDER_LABEL), ":"));
    m_ui->m_button_change_folder->setToolTip(translate(CONTEXT, UPDATE_BUTTON_CHANGE_FOLDER_TOOLTIP));
    m_ui->m_button_update->setText(translate(CONTEXT, UPDATE_BUTTON_START));
    m_ui->m_button_save_report->setText(withSuffix(translate(CONTEXT, UPDATE_BUTTON_SAVE_REPORT), "..."));
    // Each file's own level first: an update keeps what the file was downloaded with.
    fillLevelChoices(m_ui->m_combo_level, m_ui->m_label_level_caption,
                     translate(CONTEXT, UPDATE_LEVEL_RECORDED));
    m_ui->m_label_revise_caption->setText(withSuffix(translate(CONTEXT, UPDATE_FORM_REVISE_LABEL), ":"));
    const QString revise = withSuffix(translate(CONTEXT, UPDATE_REVISE_TOOLTIP), ".");
    m_ui->m_label_revise_caption->setToolTip(revise);
    m_ui->m_spin_revise->setToolTip(revise);
    // Set before showFolder below, which reads the months and the level through options() to
    // prepare the first run.
    m_ui->m_spin_revise->setValue(FolderUpdate::defaultReviseMonths);
    m_ui->m_button_retry->setText(translate(CONTEXT, SERVICES_BUTTON_RETRY_FAILED));
    m_ui->m_button_folder_view->setText(
        translate(folder_view::CONTEXT, folder_view::FOLDER_VIEW_AT_A_GLANCE));

    m_results = new DownloadResultsModel(
        FolderUpdate::nameField, translate(services_vez::CONTEXT, services_vez::VEZ_LIST_INFO_COL_CODE),
        translate(services_vez::CONTEXT, services_vez::VEZ_LIST_INFO_COL_NAME), this);
    m_results->showChanges();
    m_resultsProxy = new QSortFilterProxyModel(this);
    m_resultsProxy->setSourceModel(m_results);
    m_resultsProxy->setSortRole(DownloadResultsModel::SortRole);
    // Section -1 stands for no sort column, so the rows keep the order of the results model until
    // a column is chosen.
    m_ui->m_table_results->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_ui->m_table_results->setModel(m_resultsProxy);
    fitRowsToText(m_ui->m_table_results);

    // Needs the filled controls and the results model from above, and must come before the columns
    // are measured, as it puts the rows in.
    showFolder(folder);
    // At its first size the window shows every column and a readable reason.
    const QMargins margins = layout()->contentsMargins();
    const int needed =
        sizeResultColumns(m_ui->m_table_results, *m_results) + margins.left() + margins.right();
    // Without a screen the rectangle is invalid and the width is not capped. Otherwise 1400 needed
    // pixels on a screen with 1280 available give 1280; a window that is already wide enough is
    // not shrunk.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    if (needed > width())
        resize(screen.isValid() ? std::min(needed, screen.width()) : needed, height());

    connect(m_ui->m_button_change_folder, &QPushButton::clicked, this,
            &UpdateFolderWindow::onClickChangeFolderButton);
    connect(m_ui->m_button_save_report, &QPushButton::clicked, this,
            &UpdateFolderWindow::onClickSaveReportButton);
    connect(m_ui->m_button_update, &QPushButton::clicked, this, &UpdateFolderWindow::onClickUpdateButton);
    connect(m_ui->m_button_retry, &QPushButton::clicked, this, &UpdateFolderWindow::onClickRetryButton);
    // m_folder is read at the click, so the view opens for the folder shown then, not for the one
    // the window was made with.
    connect(m_ui->m_button_folder_view, &QPushButton::clicked, this,
            [this] { openFolderView(m_folder, this); });
}

// The run goes first: it stops sending and waits for its workers before the window goes.
UpdateFolderWindow::~UpdateFolderWindow() {
    m_run.reset();
}

void UpdateFolderWindow::showFolder(const QString& folder) {
    using namespace view;
    m_folder = folder;
    m_ui->m_line_edit_folder->setText(QDir::toNativeSeparators(folder));
    // Replaces the run of the folder shown before. That one is not under way, since the button
    // that changes the folder is disabled from a run's start to its finish.
    m_run = newRun();
    m_update->prepare(folder, options(), *m_run);
    m_results->clear();
    m_results->show(m_run->items());
    QStringList notes;
    // Both notes can appear together: an unreadable record counts as empty, so it may also leave
    // no stations to list.
    if (!m_update->recordProblem().isEmpty())
        notes << withSuffix(translate(CONTEXT, UPDATE_RECORD_UNREADABLE), ".");
    if (m_run->items().empty())
        notes << withSuffix(translate(CONTEXT, UPDATE_NO_RECORD), ".");
    else
        notes << translate(CONTEXT, UPDATE_STATIONS_IN_RECORD, int(m_run->items().size()));
    m_ui->m_label_stations->setText(notes.join(QLatin1Char(' ')));
    m_ui->m_label_status->clear();
    m_ui->m_progress_bar->setValue(0);
    m_ui->m_button_update->setEnabled(!m_run->items().empty());
    m_ui->m_button_retry->setEnabled(false);
    m_ui->m_button_save_report->setEnabled(false);
}

void UpdateFolderWindow::onClickChangeFolderButton() {
    const QString folder = FolderDialog::getExistingDirectory(
        this, translate(view::CONTEXT, view::UPDATE_OPEN_FOLDER_DIALOG_TEXT), m_folder,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty string; the folder and its results then stay as they
    // are.
    if (!folder.isEmpty())
        showFolder(folder);
}

bool UpdateFolderWindow::saveReport(const QString& path) const {
    // Takes the list's items because after a retry m_run holds the retried stations alone.
    // m_update adds the files it skipped when it last prepared a run.
    return writeRunReport(path, m_results->items(), m_update.get());
}

void UpdateFolderWindow::onClickSaveReportButton() {
    using namespace series_view;
    QString filter = translate(CONTEXT, SERIES_VIEW_FILTER_CSV) + QStringLiteral(" (*.csv)");
    QString path =
        FolderDialog::getSaveFileName(this, translate(CONTEXT, view::UPDATE_SAVE_REPORT_DIALOG),
                                      QDir(m_folder).filePath(QStringLiteral("update.csv")), filter, &filter);
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets one: "report" becomes "report.csv", while "report.txt" is
    // kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const std::string& saved = saveReport(path) ? SERIES_VIEW_SAVED : SERIES_VIEW_NOT_SAVED;
    // Starts again from the summary, so the counts stay in view and a second save replaces the
    // first one's message. The path is filled into the translated message alone.
    m_ui->m_label_status->setText(m_results->summary() + QStringLiteral(" \u2013 ") +
                                  translate(CONTEXT, saved).arg(QDir::toNativeSeparators(path)));
}

// Connects before the run is prepared or started, so no signal is missed. The slots read m_run, so
// a run made here must be moved there before it starts. Its connections go when it is destroyed.
std::unique_ptr<DownloadRun> UpdateFolderWindow::newRun() const {
    auto run = std::make_unique<DownloadRun>();
    connect(run.get(), &DownloadRun::stationSettledSignal, this, &UpdateFolderWindow::onStationSettled);
    connect(run.get(), &DownloadRun::progressedSignal, this, &UpdateFolderWindow::onRunProgressed);
    connect(run.get(), &DownloadRun::finishedSignal, this, &UpdateFolderWindow::onRunFinished);
    return run;
}

void UpdateFolderWindow::onClickUpdateButton() {
    // The lock comes before any change, so without it the window stays as it was. The callback
    // passed along repeats this click.
    std::unique_ptr<FolderLock> lock = lockFolderForRun(this, m_folder, [this] { onClickUpdateButton(); });
    if (!lock)
        return;
    m_ui->m_button_update->setEnabled(false);
    // The record is read anew, with the level and months chosen now.
    m_run = newRun();
    m_update->prepare(m_folder, options(), *m_run);
    // Empties the list of the last update, so that stations the record no longer names do not
    // linger in it or in the report.
    m_results->clear();
    m_run->holdFolderLock(std::move(lock));
    // m_run is null from this move until startRun stores the run again; nothing in between may use
    // it.
    startRun(std::move(m_run));
}

void UpdateFolderWindow::onClickRetryButton() {
    std::unique_ptr<FolderLock> lock = lockFolderForRun(this, m_folder, [this] { onClickRetryButton(); });
    if (!lock)
        return;
    std::unique_ptr<DownloadRun> run = newRun();
    // The settings come from the run still in m_run, which startRun replaces afterwards. Nothing
    // is prepared anew: the items keep their own parameters and level, and a level or number of
    // months chosen since has no effect on a retry. With 3 failures among 40 stations the new run
    // has 3 items.
    run->setSettings(m_run->settings());
    for (const DownloadItem& item : m_results->failedItems())
        run->add(item.output, item.station, item.parameters, item.level);
    run->holdFolderLock(std::move(lock));
    startRun(std::move(run));
}

FolderUpdate::Options UpdateFolderWindow::options() const {
    // The last month is left invalid, which stands for this month, and no kind is given for files
    // the record does not name.
    FolderUpdate::Options chosen;
    chosen.reviseMonths = m_ui->m_spin_revise->value();
    chosen.level = chosenUpdateLevel(m_ui->m_combo_level);
    return chosen;
}

// The common end of update and retry. The caller has already given the run its items and the
// folder's lock.
void UpdateFolderWindow::startRun(std::unique_ptr<DownloadRun> run) {
    m_ui->m_button_update->setEnabled(false);
    m_ui->m_button_retry->setEnabled(false);
    // The folder stays while its run lasts.
    m_ui->m_button_change_folder->setEnabled(false);
    m_ui->m_button_save_report->setEnabled(false);
    m_ui->m_progress_bar->setValue(0);
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_REQUESTING_AND_PARSING), "..."));
    // The run must be in m_run before it starts, because the slots look its items up there. The
    // assignment also destroys the run before it, so nothing of that one may be used from here on.
    m_run = std::move(run);
    // The list is not cleared here: an update has done so already, and a retry must keep the rows
    // of the stations it does not ask again.
    m_results->show(m_run->items());
    sizeResultColumns(m_ui->m_table_results, *m_results);
    m_run->start(m_folder);
}

void UpdateFolderWindow::onStationSettled(int index) {
    // The index counts within the current run, not the list's rows: in a retry 0 is the first
    // station that had failed. So the item itself is passed on, not its index.
    m_results->show(m_run->items()[std::size_t(index)]);
}

void UpdateFolderWindow::onRunProgressed(int settled, int total) {
    // Whole percent, rounded down: 7 of 9 settled give 77. A run with nothing to do shows 100
    // instead of dividing by zero.
    m_ui->m_progress_bar->setValue(total > 0 ? settled * 100 / total : 100);
}

void UpdateFolderWindow::onRunFinished() {
    m_ui->m_progress_bar->setValue(100);
    m_ui->m_label_status->setText(m_results->summary());
    // Counts over the list, not just the last run, and only outcomes of the kind Failed: a station
    // without data does not enable a retry.
    m_ui->m_button_retry->setEnabled(m_results->count(StationOutcome::Kind::Failed) > 0);
    m_ui->m_button_update->setEnabled(true);
    m_ui->m_button_change_folder->setEnabled(true);
    m_ui->m_button_save_report->setEnabled(true);
}
