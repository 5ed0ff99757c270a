/*
 * Shows the stations of a folder as rows of an availability chart and lets the user filter, sort,
 * compare and export them. The work runs in stages on the thread pool: the folder is listed, its
 * files are read into m_entries, then the quality rules are run over them, and the finished signal
 * of one stage starts the next. A station is known throughout by its index in m_entries, which is
 * also its index in m_sources.files, m_stations and the checked files, so these must keep the same
 * order. applyFilter turns the controls into the chart's rows, and the exports take what those
 * rows show. Workers get copies of their input and share only atomic counters and stop flags with
 * the window.
 */
#include "folderview/FolderWindow.h"

#include "app/Translation.h"
#include "folderview/AvailabilityChart.h"
#include "folderview/CompareWindow.h"
#include "folderview/DoubleMassWindow.h"
#include "folderview/FolderViewKeys.h"
#include "folderview/QualityRulesDialog.h"
#include "inventory/UsableList.h"
#include "netcdf/NetcdfExport.h"
#include "quality/RememberedRules.h"
#include "seriesview/SeriesViewWindow.h"
#include "ui_FolderWindow.h"
#include "widgets/FolderDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QtConcurrent>

#include <algorithm>

using namespace folder_view;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

QString caption(const std::string& key) {
    return withSuffix(translate(CONTEXT, key), ":");
}

// Both bounds are allowed: 2 and 12 ticked stations can be compared, 1 and 13 cannot. The button
// and compareTicked use the same pair.
constexpr int fewestCompared = 2;
constexpr int mostCompared = 12;

// Returns a reference to a key with static lifetime, so nothing is copied. Spike leaves the switch
// by break and takes the final return, which gives every path a value without a default label.
const std::string& ruleKey(QualityRule rule) {
    switch (rule) {
    case QualityRule::Accumulated:
        return FOLDER_VIEW_RULE_ACCUMULATED;
    case QualityRule::Flat:
        return FOLDER_VIEW_RULE_FLAT;
    case QualityRule::Isolated:
        return FOLDER_VIEW_RULE_ISOLATED;
    case QualityRule::Limit:
        return FOLDER_VIEW_RULE_LIMIT;
    case QualityRule::Negative:
        return FOLDER_VIEW_RULE_NEGATIVE;
    case QualityRule::Spike:
        break;
    }
    return FOLDER_VIEW_RULE_SPIKE;
}

// Days with at least one flag.
int flaggedDays(const std::vector<DayFlag>& flags) {
    // Counts the changes of day from one flag to the next, so flags of the same day must stand
    // side by side. Flags on days 3, 3 and 5 give 2: the first counts, the second repeats its day,
    // the third starts a new one.
    int days = 0;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i == 0 || flags[i].day != flags[i - 1].day)
            ++days;
    }
    return days;
}

bool hasFlagOf(const std::vector<DayFlag>& flags, QualityRule rule) {
    return std::any_of(flags.begin(), flags.end(), [rule](const DayFlag& flag) { return flag.rule == rule; });
}

// flagsOf returns a reference, so it needs an empty list that outlives the call for entries
// without results.
const std::vector<DayFlag> noFlags;

} // namespace

// Builds the whole window with its controls disabled and starts the listing as its last step. The
// combo boxes are filled before their signals are connected, because adding the first item changes
// the current index and would run the filter early.
FolderWindow::FolderWindow(const QString& folder, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::FolderWindow)
    , m_folder(folder) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setWindowTitle(
        text(FOLDER_VIEW_TITLE).arg(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())));
    m_ui->m_label_folder->setText(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()));
    m_ui->m_group_filter->setTitle(text(FOLDER_VIEW_FILTER_TITLE));
    m_ui->m_group_filter->setToolTip(text(FOLDER_VIEW_FILTER_HINT));
    m_ui->m_label_min_years->setText(caption(FOLDER_VIEW_MIN_YEARS));
    m_ui->m_label_max_missing->setText(caption(FOLDER_VIEW_MAX_MISSING));
    m_ui->m_label_from->setText(caption(FOLDER_VIEW_FROM_YEAR));
    m_ui->m_label_to->setText(caption(FOLDER_VIEW_TO_YEAR));
    m_ui->m_spin_from->setSpecialValueText(text(FOLDER_VIEW_FIRST_YEAR));
    m_ui->m_spin_to->setSpecialValueText(text(FOLDER_VIEW_LAST_YEAR));
    m_ui->m_label_without_flags->setText(caption(FOLDER_VIEW_WITHOUT_FLAGS));
    // Item 0 means no rule is chosen, so the rule at position i of qualityRules sits at combo
    // index i + 1. withoutFlagsOf and setWithoutFlagsOf undo and apply that offset.
    m_ui->m_combo_without_flags->addItem(text(FOLDER_VIEW_NO_RULE));
    for (const QualityRule rule : qualityRules)
        m_ui->m_combo_without_flags->addItem(text(ruleKey(rule)));
    m_ui->m_button_rules->setText(withSuffix(text(FOLDER_VIEW_RULES_BUTTON), "..."));
    m_ui->m_label_sort->setText(caption(FOLDER_VIEW_SORT));
    // The items must stand in the order of SortKey, since the combo's index is cast straight to it
    // and setSortKey casts back.
    for (const std::string* key :
         {&FOLDER_VIEW_SORT_CODE, &FOLDER_VIEW_SORT_NAME, &FOLDER_VIEW_SORT_FIRST_YEAR,
          &FOLDER_VIEW_SORT_LAST_YEAR, &FOLDER_VIEW_SORT_COMPLETE_YEARS, &FOLDER_VIEW_SORT_FLAGGED_DAYS})
        m_ui->m_combo_sort->addItem(text(*key));
    m_ui->m_button_compare->setText(text(FOLDER_VIEW_COMPARE));
    m_ui->m_button_double_mass->setText(withSuffix(text(FOLDER_VIEW_DOUBLE_MASS), "..."));
    m_ui->m_button_export_list->setText(withSuffix(text(FOLDER_VIEW_EXPORT_LIST), "..."));
    m_ui->m_button_export_netcdf->setText(withSuffix(text(FOLDER_VIEW_EXPORT_NETCDF), "..."));
    m_ui->m_label_hover->setText(text(FOLDER_VIEW_HINT));
    m_ui->m_label_status->setText(text(FOLDER_VIEW_READING));
    m_ui->m_list_unreadable->hide();
    m_ui->m_button_show_all->setText(text(FOLDER_VIEW_SHOW_ALL));
    m_ui->m_widget_none_passes->hide();
    m_ui->m_chart->setEntries(&m_entries);
    addLegend();
    // These controls work on entries that do not exist yet. onReadingFinished enables them once
    // there are some; the compare button waits for enough ticks instead.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_group_filter), static_cast<QWidget*>(m_ui->m_combo_sort),
          static_cast<QWidget*>(m_ui->m_button_compare), static_cast<QWidget*>(m_ui->m_button_double_mass),
          static_cast<QWidget*>(m_ui->m_button_export_list),
          static_cast<QWidget*>(m_ui->m_button_export_netcdf)})
        widget->setEnabled(false);

    connect(m_ui->m_spin_min_years, qOverload<int>(&QSpinBox::valueChanged), this,
            &FolderWindow::applyFilter);
    connect(m_ui->m_spin_max_missing, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &FolderWindow::applyFilter);
    connect(m_ui->m_spin_from, qOverload<int>(&QSpinBox::valueChanged), this, &FolderWindow::applyFilter);
    connect(m_ui->m_spin_to, qOverload<int>(&QSpinBox::valueChanged), this, &FolderWindow::applyFilter);
    connect(m_ui->m_combo_without_flags, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FolderWindow::applyFilter);
    connect(m_ui->m_button_rules, &QPushButton::clicked, this, &FolderWindow::onClickRules);
    connect(&m_quality, &QFutureWatcher<QualityFiles>::finished, this, &FolderWindow::onCheckingFinished);
    // Loaded before the listing starts, so that the first check already runs with the remembered
    // rules and places.
    m_rules = rememberedQualitySettings();
    m_placesFile = rememberedPlacesFile();
    connect(m_ui->m_combo_sort, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { setSortKey(SortKey(index)); });
    connect(m_ui->m_chart, &AvailabilityChart::hoverTextChangedSignal, this, [this](const QString& hover) {
        m_ui->m_label_hover->setText(hover.isEmpty() ? text(FOLDER_VIEW_HINT) : hover);
    });
    connect(m_ui->m_chart, &AvailabilityChart::stationClickedSignal, this, &FolderWindow::onStationClicked);
    connect(m_ui->m_chart, &AvailabilityChart::tickedChangedSignal, this, &FolderWindow::updateCompareButton);
    connect(m_ui->m_button_compare, &QPushButton::clicked, this, &FolderWindow::compareTicked);
    connect(m_ui->m_button_double_mass, &QPushButton::clicked, this, [this] { openDoubleMass(); });
    // The button serves two filters. applyFilter stores in the "flags" property which of them
    // emptied the chart, and resetting that control runs applyFilter again through its signal.
    connect(m_ui->m_button_show_all, &QPushButton::clicked, this, [this] {
        // Whichever filter left none: the usable one, else the flags'.
        if (m_ui->m_button_show_all->property("flags").toBool())
            m_ui->m_combo_without_flags->setCurrentIndex(0);
        else
            m_ui->m_spin_min_years->setValue(0);
    });
    connect(m_ui->m_button_export_list, &QPushButton::clicked, this, &FolderWindow::onClickExportList);
    connect(m_ui->m_button_export_netcdf, &QPushButton::clicked, this, &FolderWindow::onClickExportNetcdf);
    connect(&m_export, &QFutureWatcher<QString>::finished, this, &FolderWindow::onExportFinished);
    // The export worker only stores its count in an atomic. This timer reads it 20 times a second
    // on the window's own thread, so the worker does not touch a widget.
    m_exportProgress.setInterval(50);
    connect(&m_exportProgress, &QTimer::timeout, this, [this] {
        if (m_exportDone)
            m_ui->m_progress->setValue(*m_exportDone);
    });

    // A thousand files and their record take longer to list than a frame: listed, then read, on
    // the thread pool.
    m_ui->m_progress->setRange(0, 0);
    // Connected before the future is set, otherwise a listing that ends quickly could finish
    // unnoticed.
    connect(&m_listing, &QFutureWatcher<SeriesSources>::finished, this, &FolderWindow::onListingFinished);
    m_listing.setFuture(QtConcurrent::run([folder] { return seriesSources({folder}); }));
}

// Stops and waits for the four background jobs before the members go. The check and the export are
// told to stop through their flags and the reading drops files not yet begun, but the listing has
// no stop flag and is waited for to its end.
FolderWindow::~FolderWindow() {
    if (m_qualityStop)
        *m_qualityStop = true;
    m_quality.waitForFinished();
    m_listing.waitForFinished();
    m_reading.cancel();
    m_reading.waitForFinished();
    if (m_exportStop)
        *m_exportStop = true;
    m_export.waitForFinished();
}

AvailabilityChart* FolderWindow::chart() const {
    return m_ui->m_chart;
}

void FolderWindow::addLegend() {
    // One sample share per class, as days with a value out of days, to ask the chart for its own
    // colour: 1 of 4 stands for under half, 19 of 20 (95 %) for most. The legend thus follows the
    // chart if its colours change.
    const std::pair<const std::string*, std::pair<int, int>> classes[] = {
        {&FOLDER_VIEW_LEGEND_NONE, {0, 1}},
        {&FOLDER_VIEW_LEGEND_UNDER_HALF, {1, 4}},
        {&FOLDER_VIEW_LEGEND_HALF, {2, 4}},
        {&FOLDER_VIEW_LEGEND_MOST, {19, 20}},
        {&FOLDER_VIEW_LEGEND_ALL, {1, 1}}};
    for (const auto& [key, share] : classes) {
        QPixmap swatch(14, 14);
        swatch.fill(AvailabilityChart::shareColour(share.first, share.second));
        // Framed: the colour of no value is nearly the window's own.
        QPainter frame(&swatch);
        frame.setPen(palette().color(QPalette::Dark));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
        // rectangle is shrunk by one: 14 by 14 becomes 13 by 13 and the right and bottom edges
        // stay inside the swatch.
        frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        // Painting must have ended before the pixmap is handed to the label.
        frame.end();
        auto* box = new QLabel(this);
        box->setPixmap(swatch);
        auto* label = new QLabel(text(*key), this);
        m_ui->m_layout_legend->addWidget(box);
        m_ui->m_layout_legend->addWidget(label);
        m_ui->m_layout_legend->addSpacing(12);
    }
    m_ui->m_layout_legend->addStretch();
}

// Second stage: now that the number of files is known, the busy bar becomes a counted one and the
// files are read in parallel.
void FolderWindow::onListingFinished() {
    m_sources = m_listing.result();
    m_ui->m_progress->setRange(0, int(m_sources.files.size()));
    m_ui->m_progress->setValue(0);
    connect(&m_reading, &QFutureWatcher<InventoryEntry>::progressValueChanged, m_ui->m_progress,
            &QProgressBar::setValue);
    connect(&m_reading, &QFutureWatcher<InventoryEntry>::finished, this, &FolderWindow::onReadingFinished);
    // mapped keeps the results in the order of its input whichever file is read first. The shared
    // index between m_sources.files and m_entries rests on this.
    m_reading.setFuture(QtConcurrent::mapped(m_sources.files, readInventoryEntry));
}

void FolderWindow::onReadingFinished() {
    // A cancelled reading has results for only part of the files, which would break the match
    // between entries and sources.
    if (m_reading.isCanceled())
        return;
    const QList<InventoryEntry> results = m_reading.future().results();
    // Unreadable files stay in m_entries so that the indices still match the sources; applyFilter
    // leaves them out of the rows.
    m_entries.assign(results.begin(), results.end());
    m_ui->m_chart->setEntries(&m_entries);

    int firstYear = 0;
    int lastYear = 0;
    QStringList problems = m_sources.problems + m_sources.recordProblems;
    for (const InventoryEntry& entry : m_entries) {
        if (!entry.readable) {
            problems << seriesReadErrorDisplayText(entry.source.path, entry.error);
            continue;
        }
        // 0 means no year has been seen yet, so the first readable entry sets it and a plain
        // minimum applies from then on. Starting years 1980 and 1961 give 1961. The last year
        // needs no such test, because a maximum can start at 0.
        firstYear =
            firstYear ? std::min(firstYear, entry.availability.firstYear()) : entry.availability.firstYear();
        lastYear = std::max(lastYear, entry.availability.lastYear());
    }
    m_ui->m_list_unreadable->clear();
    m_ui->m_list_unreadable->addItems(problems);
    m_ui->m_list_unreadable->setVisible(!problems.isEmpty());
    m_ui->m_progress->hide();
    // No files comes first, then the number of problems in its plural form, else an empty line.
    // The number covers the listing's and the record's problems as well as unreadable files.
    m_ui->m_label_status->setText(m_entries.empty() ? text(FOLDER_VIEW_NO_FILES)
                                  : problems.isEmpty()
                                      ? QString()
                                      : translate(CONTEXT, FOLDER_VIEW_UNREADABLE, int(problems.size())));
    // The year spins: their lowest value stands for the whole range.
    for (QSpinBox* spin : {m_ui->m_spin_from, m_ui->m_spin_to}) {
        // Setting range and value would otherwise run applyFilter for each spin while the other is
        // still unset; it is called once below.
        const QSignalBlocker blocked(spin);
        // The lowest value is one year before the data, so it can mean "no limit" without taking
        // up a real year. For data from 1961 to 2020 both spins run from 1960 to 2020, and 1960
        // shows as the special text. With no readable file the range is 0 to 0.
        spin->setRange(firstYear ? firstYear - 1 : 0, lastYear ? lastYear : 0);
        spin->setValue(spin->minimum());
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_group_filter), static_cast<QWidget*>(m_ui->m_combo_sort),
          static_cast<QWidget*>(m_ui->m_button_double_mass),
          static_cast<QWidget*>(m_ui->m_button_export_list),
          static_cast<QWidget*>(m_ui->m_button_export_netcdf)})
        widget->setEnabled(!m_entries.empty());
    // Comes after the status text is set, because a message about the places file replaces it.
    placeStations();
    applyFilter();
    updateCompareButton();
    // Set before the signal, so that a receiver changing the rules or places starts a check
    // instead of only storing them.
    m_read = true;
    emit readSignal();
    startChecking();
}

// Runs the quality rules anew over all the files with the current m_stations and m_rules. It needs
// the entries to be read and the stations placed, and is called again whenever the rules or the
// places change.
void FolderWindow::startChecking() {
    // A run under older settings stops at its next file.
    if (m_qualityStop)
        *m_qualityStop = true;
    // Blocks the window until the old run has left the file it is on, so two runs do not overlap.
    m_quality.waitForFinished();
    // From here until onCheckingFinished, flagsOf returns an empty list for any entry.
    m_checked.reset();
    if (m_entries.empty())
        return;
    QStringList checking;
    for (size_t i = 0; i < m_entries.size(); ++i)
        checking << text(FOLDER_VIEW_FLAGS_CHECKING);
    // -1 is a count flaggedDays cannot return, which tells a station still being checked from one
    // with 0 flagged days.
    m_ui->m_chart->setFlagCounts(std::vector<int>(m_entries.size(), -1), checking);
    // Each run gets a flag of its own. Setting the old one back to false could let a stopped run
    // go on.
    m_qualityStop = std::make_shared<std::atomic<bool>>(false);
    m_quality.setFuture(QtConcurrent::run(
        [sources = m_sources.files, stations = m_stations, rules = m_rules, stop = m_qualityStop] {
            return readQualityFiles(sources, stations, &rules, nullptr, stop.get());
        }));
}

// Takes over the results, gives the chart a count and a hover text per station, then filters
// again, since both the flag filter and the sort by flagged days depend on them.
void FolderWindow::onCheckingFinished() {
    QualityFiles checked = m_quality.result();
    // A stopped run is incomplete and a new one replaces it. The sizes must agree because files[i]
    // is read below as the result of m_entries[i].
    if (checked.stopped || checked.files.size() != m_entries.size())
        return;
    m_checked = std::move(checked);
    std::vector<int> counts(m_entries.size(), 0);
    QStringList hovers;
    const QSet<QString> placeless(m_checked->withoutPlace.begin(), m_checked->withoutPlace.end());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::vector<DayFlag>& flags = m_checked->files[i].flags;
        const InventoryEntry& entry = m_entries[i];
        const QString station =
            entry.name().isEmpty() ? entry.source.code : entry.source.code + QLatin1Char(' ') + entry.name();
        // Counts days, while the hover text counts flags by rule. A day flagged as both flat and
        // spike adds 1 here and 1 to each of the two rules, so the rules can add up to more than
        // this number.
        counts[i] = flaggedDays(flags);
        QStringList byRule;
        for (const QualityRule rule : qualityRules) {
            const auto count = std::count_if(flags.begin(), flags.end(),
                                             [rule](const DayFlag& flag) { return flag.rule == rule; });
            if (count > 0)
                byRule << text(ruleKey(rule)) + QLatin1Char(' ') + QLocale().toString(qlonglong(count));
        }
        QString hover = flags.empty() ? text(FOLDER_VIEW_FLAGS_NONE).arg(station)
                                      : text(FOLDER_VIEW_FLAGS_HOVER)
                                            .arg(station, QLocale().toString(counts[i]),
                                                 byRule.join(QStringLiteral(", ")));
        // Said where it shows, as check says it on stderr.
        if (placeless.contains(entry.source.code))
            hover += QStringLiteral("; ") + text(FOLDER_VIEW_FLAGS_NO_PLACE);
        hovers << hover;
    }
    m_ui->m_chart->setFlagCounts(counts, hovers);
    applyFilter();
    // Sent after m_checked is filled, because open series windows fetch their flags from it on
    // this signal.
    emit checkedSignal();
}

// Rebuilds m_stations from the sources and the optional places file. An unusable or partly skipped
// file is reported in the status line and the stations are built all the same. The flags depend on
// the places, so a check must follow.
void FolderWindow::placeStations() {
    std::map<QString, GeoPlace> places;
    if (!m_placesFile.isEmpty()) {
        QString problem;
        QStringList skipped;
        if (!readPlacesCsv(m_placesFile, places, problem, skipped))
            m_ui->m_label_status->setText(text(QUALITY_PLACES_UNUSABLE).arg(problem));
        else if (!skipped.isEmpty())
            m_ui->m_label_status->setText(skipped.join(QLatin1Char('\n')));
    }
    m_stations = qualityStations(m_sources.files, std::nullopt, places);
}

void FolderWindow::setPlacesFile(const QString& path) {
    m_placesFile = path;
    rememberPlacesFile(path);
    // Before the entries are read there is nothing to place. The path is kept, and
    // onReadingFinished places the stations and starts the check.
    if (!m_read)
        return;
    placeStations();
    startChecking();
}

void FolderWindow::setQualitySettings(const QualitySettings& settings) {
    m_rules = settings;
    rememberQualitySettings(settings);
    if (m_read)
        startChecking();
}

void FolderWindow::onClickRules() {
    QualityRulesDialog dialog(m_rules, this);
    dialog.setPlacesFile(m_placesFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Does not go through setPlacesFile, which would start a check that setQualitySettings below
    // would at once stop and start over.
    if (dialog.placesFile() != m_placesFile) {
        m_placesFile = dialog.placesFile();
        rememberPlacesFile(m_placesFile);
        placeStations();
    }
    setQualitySettings(dialog.settings());
}

// An empty list means either no flag or no result yet. The reference points into m_checked and
// holds only until the next startChecking.
const std::vector<DayFlag>& FolderWindow::flagsOf(size_t entry) const {
    return m_checked && entry < m_checked->files.size() ? m_checked->files[entry].flags : noFlags;
}

std::optional<QualityRule> FolderWindow::withoutFlagsOf() const {
    const int index = m_ui->m_combo_without_flags->currentIndex();
    // Covers both item 0, no rule, and -1, which Qt gives for a combo box without a current item.
    if (index <= 0)
        return std::nullopt;
    return qualityRules[index - 1];
}

void FolderWindow::setWithoutFlagsOf(std::optional<QualityRule> rule) {
    // Uses the rule's numeric value as its position, so the enumerators must be numbered from 0 in
    // the order of qualityRules.
    m_ui->m_combo_without_flags->setCurrentIndex(rule ? int(*rule) + 1 : 0);
}

UsableCriteria FolderWindow::criteria() const {
    UsableCriteria criteria;
    criteria.minimumYears = m_ui->m_spin_min_years->value();
    criteria.maximumMissing = m_ui->m_spin_max_missing->value();
    // A spin at its minimum stands for the whole range, which the criteria express as 0. With a
    // minimum of 1960, the value 1960 gives 0 and 1961 gives 1961.
    const auto year = [](const QSpinBox* spin) {
        return spin->value() == spin->minimum() ? 0 : spin->value();
    };
    criteria.fromYear = year(m_ui->m_spin_from);
    criteria.toYear = year(m_ui->m_spin_to);
    return criteria;
}

// The reverse of criteria(), with 0 put back as the spin's minimum. The signals are blocked so
// that the four changes lead to one applyFilter instead of up to four. The spins clamp to their
// ranges, so the years only take effect once the reading has set those.
void FolderWindow::setCriteria(const UsableCriteria& criteria) {
    const QSignalBlocker a(m_ui->m_spin_min_years);
    const QSignalBlocker b(m_ui->m_spin_max_missing);
    const QSignalBlocker c(m_ui->m_spin_from);
    const QSignalBlocker d(m_ui->m_spin_to);
    m_ui->m_spin_min_years->setValue(criteria.minimumYears);
    m_ui->m_spin_max_missing->setValue(criteria.maximumMissing);
    m_ui->m_spin_from->setValue(criteria.fromYear ? criteria.fromYear : m_ui->m_spin_from->minimum());
    m_ui->m_spin_to->setValue(criteria.toYear ? criteria.toYear : m_ui->m_spin_to->minimum());
    applyFilter();
}

void FolderWindow::setSortKey(SortKey key) {
    m_sortKey = key;
    // When called from code the combo has to follow. Its signal is blocked, or it would call this
    // method again and filter twice.
    if (m_ui->m_combo_sort->currentIndex() != int(key)) {
        const QSignalBlocker blocked(m_ui->m_combo_sort);
        m_ui->m_combo_sort->setCurrentIndex(int(key));
    }
    applyFilter();
}

// Derives the rows from the controls: readable entries with enough complete years, then those
// without flags of the chosen rule, sorted and handed to the chart. It can run at any time, also
// before the check is done, when the flag filter lets all through.
void FolderWindow::applyFilter() {
    const UsableCriteria usable = criteria();
    std::vector<int> rows;
    // Indexed by entry and not by row, so that the sort below can look it up with the values in
    // rows. Unreadable entries keep 0.
    std::vector<int> completeYears(m_entries.size(), 0);
    const std::optional<QualityRule> without = withoutFlagsOf();
    int readable = 0;
    int usableCount = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].readable)
            continue;
        ++readable;
        completeYears[i] = m_entries[i].availability.completeYears(usable);
        if (completeYears[i] < usable.minimumYears)
            continue;
        ++usableCount;
        if (!without || !hasFlagOf(flagsOf(i), *without))
            rows.push_back(int(i));
    }
    // An empty chart says why: a young folder has no station with the years the filter asks, or each
    // one has flags of the rule chosen.
    m_ui->m_widget_none_passes->setVisible(rows.empty() && readable > 0);
    // Stations had enough years yet no row is left, so the flag filter removed them all. Two
    // usable stations both flagged flat give usableCount 2 and no rows; with usableCount 0 the
    // years are the cause.
    const bool flagsLeftNone = rows.empty() && usableCount > 0;
    m_ui->m_button_show_all->setProperty("flags", flagsLeftNone);
    m_ui->m_button_show_all->setText(text(flagsLeftNone ? FOLDER_VIEW_ANY_FLAGS : FOLDER_VIEW_SHOW_ALL));
    if (flagsLeftNone) {
        m_ui->m_label_none_passes->setText(
            text(FOLDER_VIEW_ALL_FLAGGED).arg(QString::number(usableCount), text(ruleKey(*without))));
    } else if (rows.empty() && readable > 0) {
        // The highest number of complete years under the current criteria, which tells the user
        // how far to lower the minimum. readable > 0 ensures the list is not empty.
        const int most = *std::max_element(completeYears.begin(), completeYears.end());
        // maximumMissing is a share and is shown as a percentage: 0.1 becomes "10 %".
        m_ui->m_label_none_passes->setText(
            text(FOLDER_VIEW_NONE_PASSES)
                .arg(QString::number(usable.minimumYears),
                     QLocale().toString(100 * usable.maximumMissing, 'g', 3) + QStringLiteral(" %"),
                     QString::number(most)));
    }
    const auto entry = [this](int index) -> const InventoryEntry& { return m_entries[size_t(index)]; };
    const auto byCode = [&](int a, int b) { return entry(a).source.code < entry(b).source.code; };
    // The sorts are stable and rows starts in entry order, so stations that tie keep that order.
    switch (m_sortKey) {
    case SortKey::Code:
        std::stable_sort(rows.begin(), rows.end(), byCode);
        break;
    case SortKey::Name:
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            // Names are compared by the rules of the user's language. Equal names, such as several
            // empty ones, fall back to the code.
            const int order = QString::localeAwareCompare(entry(a).name(), entry(b).name());
            return order != 0 ? order < 0 : byCode(a, b);
        });
        break;
    case SortKey::FirstYear:
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return entry(a).availability.first() < entry(b).availability.first();
        });
        break;
    case SortKey::LastYear:
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            // The comparison is reversed so that the stations with the latest data come first.
            return entry(a).availability.last() > entry(b).availability.last();
        });
        break;
    case SortKey::CompleteYears:
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return completeYears[size_t(a)] > completeYears[size_t(b)]; });
        break;
    case SortKey::FlaggedDays: {
        // Counted once for each row up front, because the comparison runs many times. Until a
        // check has finished all are 0 and the rows keep entry order.
        std::vector<int> flagged(m_entries.size(), 0);
        for (const int row : rows)
            flagged[size_t(row)] = flaggedDays(flagsOf(size_t(row)));
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return flagged[size_t(a)] > flagged[size_t(b)]; });
        break;
    }
    }
    m_ui->m_chart->setRows(rows);
    m_ui->m_chart->setPeriod(usable.fromYear, usable.toYear);
    // The total is the number of files, unreadable ones included.
    m_ui->m_label_count->setText(
        text(FOLDER_VIEW_COUNT).arg(QString::number(rows.size()), QString::number(m_entries.size())));
}

// Follows the chart's row order, so exports come out filtered and sorted as shown. The pointers
// lead into m_entries and must not be kept beyond a change to it.
std::vector<const InventoryEntry*> FolderWindow::shownEntries() const {
    std::vector<const InventoryEntry*> shown;
    for (int index : m_ui->m_chart->rows())
        shown.push_back(&m_entries[size_t(index)]);
    return shown;
}

void FolderWindow::updateCompareButton() {
    const int ticked = int(m_ui->m_chart->ticked().size());
    // The cast and the bounds match the test in compareTicked, so an enabled button does open a
    // window.
    m_ui->m_button_compare->setEnabled(ticked >= fewestCompared && ticked <= mostCompared);
    m_ui->m_button_compare->setToolTip(text(FOLDER_VIEW_COMPARE_HINT).arg(ticked));
}

SeriesKind FolderWindow::kindOf(const InventoryEntry& entry) const {
    // An entry whose kind is not known is taken as rainfall.
    return entry.kind().value_or(SeriesKind::Rainfall);
}

// index is an index into m_entries, not a row number, so it stays right when the chart is sorted
// or filtered anew.
void FolderWindow::onStationClicked(int index, const QDate& first, const QDate& last) {
    const InventoryEntry& entry = m_entries[size_t(index)];
    SeriesViewWindow* window = openSeriesView(entry.source.path, entry.kind(), this);
    window->showDays(first, last);
    // The station's flags as this window found them, isolated included; again whenever the rules
    // run anew. Until the first run is done the file's own stand.
    const auto handOver = [this, window, index] {
        window->setFolderFlags(m_stations[size_t(index)].kind, flagsOf(size_t(index)),
                               qualityCheckOptions(m_rules, m_placesFile));
    };
    if (!isChecking())
        handOver();
    // The series window is the connection's context, so Qt drops the connection when that window
    // is destroyed and the captured pointer is not used afterwards.
    connect(this, &FolderWindow::checkedSignal, window, handOver);
}

// Picks the station by the first that applies: the code given, the ticked station with the lowest
// index, the top row of the chart. If none does, the code passed on is empty.
DoubleMassWindow* FolderWindow::openDoubleMass(const QString& code) {
    QString station = code;
    if (station.isEmpty() && !m_ui->m_chart->ticked().empty())
        station = m_entries[size_t(*m_ui->m_chart->ticked().begin())].source.code;
    if (station.isEmpty() && !m_ui->m_chart->rows().empty())
        station = m_entries[size_t(m_ui->m_chart->rows().front())].source.code;
    auto* window = new DoubleMassWindow(m_sources.files, m_stations, station, this);
    window->show();
    return window;
}

CompareWindow* FolderWindow::compareTicked() {
    const std::set<int>& ticked = m_ui->m_chart->ticked();
    // Tested here too because the method can be called without the button; the caller gets nullptr
    // when the number does not fit.
    if (int(ticked.size()) < fewestCompared || int(ticked.size()) > mostCompared)
        return nullptr;
    std::vector<const InventoryEntry*> compared;
    for (int index : ticked)
        compared.push_back(&m_entries[size_t(index)]);
    // The kind of the first ticked station, the one with the lowest index, is used for the whole
    // comparison.
    auto* window = new CompareWindow(compared, kindOf(*compared.front()), this);
    window->show();
    return window;
}

// The ending of the path alone decides the format: .geojson in any case gives GeoJSON, anything
// else CSV.
bool FolderWindow::exportList(const QString& path) {
    const std::vector<const InventoryEntry*> shown = shownEntries();
    const QByteArray bytes = path.endsWith(QLatin1String(".geojson"), Qt::CaseInsensitive)
                                 ? usableListGeoJson(shown, criteria())
                                 : usableListCsv(shown, criteria());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening or a
    // full write fails, commit is not reached and an existing file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void FolderWindow::onClickExportList() {
    QStringList filters{text(FOLDER_VIEW_LIST_FILTER_CSV)};
    const std::vector<const InventoryEntry*> shown = shownEntries();
    // GeoJSON only where the record knows places.
    if (std::any_of(shown.begin(), shown.end(), [](const InventoryEntry* entry) {
            return entry->source.record && entry->source.record->latitude;
        }))
        filters << text(FOLDER_VIEW_LIST_FILTER_GEOJSON);
    QString filter;
    QString path = FolderDialog::getSaveFileName(this, text(FOLDER_VIEW_EXPORT_LIST),
                                                 QDir(m_folder).filePath(QStringLiteral("usable.csv")),
                                                 filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    // exportList goes by the ending, so the filter chosen in the dialog has to show in the path.
    // Choosing GeoJSON and keeping usable.csv gives usable.csv.geojson.
    if (filter == filters.value(1) && !path.endsWith(QLatin1String(".geojson"), Qt::CaseInsensitive))
        path += QStringLiteral(".geojson");
    const bool saved = exportList(path);
    m_ui->m_label_status->setText(
        text(saved ? FOLDER_VIEW_SAVED : FOLDER_VIEW_NOT_SAVED).arg(QDir::toNativeSeparators(path)));
}

// Starts the export on the thread pool and returns at once; true means started, not written. The
// outcome arrives in onExportFinished.
bool FolderWindow::startNetcdfExport(const QString& path) {
    // One export at a time, since the path, counter and stop flag are members that describe a
    // single run.
    if (m_export.isRunning())
        return false;
    // Copies of the entries, not pointers, so that the worker does not depend on m_entries.
    std::vector<InventoryEntry> shown;
    for (const InventoryEntry* entry : shownEntries())
        shown.push_back(*entry);
    QString problem;
    // The export is given a single kind, so the shown stations have to agree on one. If they do
    // not, problem holds the text for the status line.
    const std::optional<SeriesKind> kind = sharedSeriesKind(shown, SeriesKind::Rainfall, &problem);
    if (shown.empty() || !kind) {
        m_ui->m_label_status->setText(shown.empty() ? text(FOLDER_VIEW_NOTHING_TO_EXPORT) : problem);
        return false;
    }
    m_exportPath = path;
    m_exportDone = std::make_shared<std::atomic<int>>(0);
    m_exportStop = std::make_shared<std::atomic<bool>>(false);
    m_ui->m_progress->setRange(0, int(shown.size()));
    m_ui->m_progress->setValue(0);
    m_ui->m_progress->show();
    m_ui->m_button_export_netcdf->setEnabled(false);
    m_ui->m_label_status->setText(text(FOLDER_VIEW_WRITING_NETCDF).arg(QDir::toNativeSeparators(path)));
    m_exportProgress.start();
    m_export.setFuture(QtConcurrent::run(
        [path, shown = std::move(shown), kind = *kind, done = m_exportDone, stop = m_exportStop] {
            QString problem;
            // The callback publishes the count for the progress timer and returns false once the
            // destructor has set the stop flag.
            const bool written = writeSeriesNetcdf(path, shown, kind, &problem, [&](int count) {
                *done = count;
                return !*stop;
            });
            // The result is the error text, and an empty string means success. onExportFinished
            // relies on this.
            return written ? QString() : problem;
        }));
    return true;
}

void FolderWindow::onClickExportNetcdf() {
    // Said before a file is asked for, not after.
    if (m_ui->m_chart->rows().empty()) {
        m_ui->m_label_status->setText(text(FOLDER_VIEW_NOTHING_TO_EXPORT));
        return;
    }
    QString filter;
    const QString path = FolderDialog::getSaveFileName(this, text(FOLDER_VIEW_EXPORT_NETCDF),
                                                       QDir(m_folder).filePath(QStringLiteral("series.nc")),
                                                       text(FOLDER_VIEW_NETCDF_FILTER), &filter);
    if (!path.isEmpty())
        startNetcdfExport(path);
}

// Undoes what startNetcdfExport set up: the timer, the progress bar and the disabled button. The
// path comes from m_exportPath because the result carries only the error text.
void FolderWindow::onExportFinished() {
    m_exportProgress.stop();
    m_ui->m_progress->hide();
    m_ui->m_button_export_netcdf->setEnabled(true);
    const QString problem = m_export.result();
    m_ui->m_label_status->setText(
        problem.isEmpty() ? text(FOLDER_VIEW_SAVED).arg(QDir::toNativeSeparators(m_exportPath)) : problem);
    emit exportedSignal();
}

FolderWindow* openFolderView(const QString& folder, QWidget* parent) {
    auto* window = new FolderWindow(folder, parent);
    // The window deletes itself when closed, so the returned pointer must not be used after that.
    // Closing runs the destructor, which waits for work still under way.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
