/*
 * Compares a station's accumulated annual values with those of its references and shows where the
 * relation breaks. Changed choices go through onChoiceChanged(), which either starts a new read on
 * a worker thread or goes straight to showCurve(), depending on whether the definition of the year
 * changed. onReadingFinished() stores the stations in m_read; showCurve() derives m_curve and then
 * m_test from them, and the chart, the test line, the hover text and the CSV output use these two.
 * m_pending stays set from the start of a read until its result is taken over, and m_stop tells a
 * running read to give up.
 */
#include "folderview/DoubleMassWindow.h"

#include "app/Translation.h"
#include "folderview/FolderViewKeys.h"
#include "series/SeriesFormat.h"
#include "seriesview/SeriesViewWindow.h"
#include "settings/UserSettings.h"
#include "ui_DoubleMassWindow.h"
#include "widgets/FolderDialog.h"
#include "widgets/PlainChart.h"
#include "widgets/ValueTicks.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QSaveFile>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtConcurrent>

#include <cmath>

using namespace folder_view;
using namespace QtCharts;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

QString caption(const std::string& key) {
    return withSuffix(translate(CONTEXT, key), ":");
}

// Four significant digits in the user's locale, so 1.23456 becomes 1.235 with a decimal point.
QString number(double value) {
    return QLocale().toString(value, 'g', 4);
}

// remember() writes under these names and remembered() reads them. Renaming one makes the stored
// value fall back to its default.
const QString Group = QStringLiteral("double_mass");
const QString Nearest = QStringLiteral("nearest");
const QString Within = QStringLiteral("within_km");
const QString YearStart = QStringLiteral("year_start");
const QString Coverage = QStringLiteral("min_coverage");

} // namespace

DoubleMassWindow::DoubleMassWindow(const std::vector<SeriesSource>& sources,
                                   const std::vector<QualityStation>& stations, const QString& first,
                                   QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DoubleMassWindow)
    , m_sources(sources)
    , m_stations(stations) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->m_label_station->setText(caption(DOUBLE_MASS_STATION));
    m_ui->m_group_references->setTitle(text(DOUBLE_MASS_REFERENCES));
    m_ui->m_radio_nearest->setText(text(DOUBLE_MASS_NEAREST_CHOICE));
    m_ui->m_label_nearest->setText(caption(DOUBLE_MASS_NEAREST));
    m_ui->m_label_within->setText(caption(DOUBLE_MASS_WITHIN));
    m_ui->m_radio_chosen->setText(text(DOUBLE_MASS_CHOSEN));
    m_ui->m_group_years->setTitle(text(DOUBLE_MASS_YEARS));
    m_ui->m_label_year_start->setText(caption(DOUBLE_MASS_YEAR_START));
    m_ui->m_label_coverage->setText(caption(DOUBLE_MASS_COVERAGE));
    m_ui->m_button_copy->setText(text(DOUBLE_MASS_COPY));
    m_ui->m_button_copy_test->setText(text(DOUBLE_MASS_COPY_TEST));
    m_ui->m_button_export->setText(withSuffix(text(DOUBLE_MASS_EXPORT), "..."));
    const QLocale locale;
    // The months have to stay in calendar order, as settings() takes the month from the index and
    // not from the item's data.
    for (int month = 1; month <= 12; ++month)
        m_ui->m_combo_year_start->addItem(locale.standaloneMonthName(month), month);
    // stations[i] and sources[i] describe the same file; entries beyond the shorter list are left
    // out. A source without a record is shown by its code alone.
    for (size_t i = 0; i < m_stations.size() && i < m_sources.size(); ++i) {
        const QualityStation& one = m_stations[i];
        const QString name = m_sources[i].record ? m_sources[i].record->name : QString();
        const QString label = name.isEmpty() ? one.code : one.code + QStringLiteral("  ") + name;
        m_ui->m_combo_station->addItem(label, one.code);
        auto* item = new QListWidgetItem(label, m_ui->m_list_references);
        // The code is kept as data in both lists, so later lookups don't depend on the label,
        // which may also hold the name.
        item->setData(Qt::UserRole, one.code);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }

    // The remembered values are set before the signals are connected, so that filling the fields
    // neither starts a read nor saves half-restored settings.
    const DoubleMassSettings settings = remembered();
    m_ui->m_spin_nearest->setValue(settings.nearest);
    m_ui->m_spin_within->setValue(settings.withinKm);
    m_ui->m_combo_year_start->setCurrentIndex(settings.years.yearStartMonth - 1);
    m_ui->m_spin_coverage->setValue(settings.years.minimumCoverage);
    // findData() gives -1 for an unknown code, which becomes 0, the first station.
    m_ui->m_combo_station->setCurrentIndex(std::max(0, m_ui->m_combo_station->findData(first)));

    setPlainChart(m_ui->m_chart);
    m_ui->m_chart->setMouseTracking(true);
    // A chart view gets its mouse events on the viewport, so the filter is installed there and not
    // on the view.
    m_ui->m_chart->viewport()->installEventFilter(this);
    m_ui->m_label_hover->setText(text(DOUBLE_MASS_HINT));

    connect(m_ui->m_combo_station, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DoubleMassWindow::onChoiceChanged);
    // This one connection covers both directions, relying on the two radio buttons excluding each
    // other: toggled is also emitted when the button is switched off.
    connect(m_ui->m_radio_nearest, &QRadioButton::toggled, this, &DoubleMassWindow::onChoiceChanged);
    connect(m_ui->m_spin_nearest, qOverload<int>(&QSpinBox::valueChanged), this,
            &DoubleMassWindow::onChoiceChanged);
    connect(m_ui->m_spin_within, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &DoubleMassWindow::onChoiceChanged);
    // Switching to the chosen references already runs onChoiceChanged() through the radio button's
    // signal, so it is called directly only when that button was on before.
    connect(m_ui->m_list_references, &QListWidget::itemChanged, this, [this] {
        // Ticking a reference chooses the references.
        if (!m_ui->m_radio_chosen->isChecked())
            m_ui->m_radio_chosen->setChecked(true);
        else
            onChoiceChanged();
    });
    connect(m_ui->m_combo_year_start, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DoubleMassWindow::onChoiceChanged);
    connect(m_ui->m_spin_coverage, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &DoubleMassWindow::onChoiceChanged);
    connect(m_ui->m_button_copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromUtf8(curveCsv())); });
    connect(m_ui->m_button_copy_test, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromUtf8(testCsv())); });
    connect(m_ui->m_button_export, &QPushButton::clicked, this, [this] {
        QString filter;
        const QString path = FolderDialog::getSaveFileName(
            this, text(DOUBLE_MASS_EXPORT),
            QDir(QFileInfo(m_sources.empty() ? QString() : m_sources.front().path).absolutePath())
                .filePath(QStringLiteral("doublemass-") + station() + QStringLiteral(".csv")),
            text(DOUBLE_MASS_CSV_FILTER), &filter);
        if (path.isEmpty())
            return;
        m_ui->m_label_status->setText(text(exportCsv(path) ? FOLDER_VIEW_SAVED : FOLDER_VIEW_NOT_SAVED)
                                          .arg(QDir::toNativeSeparators(path)));
    });
    // Connected before the first onChoiceChanged(), which starts the first read because m_pending
    // is true from the beginning.
    connect(&m_reading, &QFutureWatcher<QualityFiles>::finished, this, &DoubleMassWindow::onReadingFinished);
    onChoiceChanged();
}

// The flag is raised before the wait, so that the worker can give up early and closing the window
// need not last as long as a full read.
DoubleMassWindow::~DoubleMassWindow() {
    if (m_stop)
        *m_stop = true;
    m_reading.waitForFinished();
}

QtCharts::QChartView* DoubleMassWindow::chartView() const {
    return m_ui->m_chart;
}

// When the pointer leaves, a position far outside the chart is passed on, which is near no point
// and so brings back the hint. The events are only watched; the base class decides on their
// handling.
bool DoubleMassWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->m_chart->viewport()) {
        if (event->type() == QEvent::MouseMove)
            hoverAt(static_cast<QMouseEvent*>(event)->pos());
        else if (event->type() == QEvent::Leave)
            hoverAt(QPoint(-1000, -1000));
    }
    return QWidget::eventFilter(watched, event);
}

void DoubleMassWindow::hoverAt(const QPoint& at) {
    // The year whose point is nearest the pointer, within a few pixels.
    QChart* chart = m_ui->m_chart->chart();
    const QList<QAbstractSeries*> series = chart->series();
    // The curve is found by its name, which showChart() sets to the station's code. After an empty
    // result the chart has no series, and the hint is shown.
    const auto curve = std::find_if(series.begin(), series.end(),
                                    [&](QAbstractSeries* one) { return one->name() == m_curve.code; });
    const DoubleMassRow* nearest = nullptr;
    // Squared distances are compared, which saves the root: the limit of 8 is 64 here. A point 5
    // across and 6 down counts with 25 + 36 = 61, one 6 across and 6 down does not with 72. Of two
    // equally near points the later year wins.
    double best = 8 * 8;
    if (curve != series.end()) {
        const QPointF scene = m_ui->m_chart->mapToScene(at);
        for (const DoubleMassRow& row : m_curve.rows) {
            // Goes from the axes' values to the chart's coordinates and from there to the scene's,
            // where the pointer's position has been brought too.
            const QPointF point = chart->mapToScene(
                chart->mapToPosition(QPointF(row.referenceCumulative, row.cumulative), *curve));
            const double distance = QPointF::dotProduct(point - scene, point - scene);
            if (distance <= best) {
                best = distance;
                nearest = &row;
            }
        }
    }
    if (!nearest) {
        m_ui->m_label_hover->setText(text(DOUBLE_MASS_HINT));
        return;
    }
    const auto station = std::find_if(m_stations.begin(), m_stations.end(),
                                      [&](const QualityStation& one) { return one.code == m_curve.code; });
    const QString unit = seriesUnit(station != m_stations.end() ? station->kind : SeriesKind::Rainfall);
    const QLocale locale;
    m_ui->m_label_hover->setText(text(DOUBLE_MASS_HOVER)
                                     .arg(QString::number(nearest->year),
                                          locale.toString(nearest->value, 'f', 1),
                                          locale.toString(nearest->referenceMean, 'f', 1),
                                          locale.toString(nearest->cumulative, 'f', 0),
                                          locale.toString(nearest->referenceCumulative, 'f', 0), unit));
}

QString DoubleMassWindow::hoverText() const {
    return m_ui->m_label_hover->text();
}

// Empty when there is no station to select.
QString DoubleMassWindow::station() const {
    return m_ui->m_combo_station->currentData().toString();
}

// Reads the choices from the widgets at each call, so there is no second copy to keep in step. The
// references stay empty for the nearest stations, and also when none is ticked.
DoubleMassSettings DoubleMassWindow::settings() const {
    DoubleMassSettings settings;
    settings.nearest = m_ui->m_spin_nearest->value();
    settings.withinKm = m_ui->m_spin_within->value();
    if (m_ui->m_radio_chosen->isChecked()) {
        for (int row = 0; row < m_ui->m_list_references->count(); ++row) {
            const QListWidgetItem* item = m_ui->m_list_references->item(row);
            if (item->checkState() == Qt::Checked)
                settings.references << item->data(Qt::UserRole).toString();
        }
    }
    settings.years.yearStartMonth = m_ui->m_combo_year_start->currentIndex() + 1;
    settings.years.minimumCoverage = m_ui->m_spin_coverage->value();
    return settings;
}

// A stored number outside its range is replaced by the default, not moved to the nearest limit: a
// year start of 13 gives the default month, not December. The ticked references are not among the
// remembered values.
DoubleMassSettings DoubleMassWindow::remembered() {
    DoubleMassSettings settings;
    const std::map<QString, double> numbers = UserSettings().numbers(Group);
    const auto value = [&](const QString& key, double lowest, double highest, double fallback) {
        const auto found = numbers.find(key);
        return found != numbers.end() && found->second >= lowest && found->second <= highest ? found->second
                                                                                             : fallback;
    };
    settings.nearest = int(value(Nearest, 1, 999, settings.nearest));
    settings.withinKm = value(Within, 0.1, 20000, settings.withinKm);
    settings.years.yearStartMonth = int(value(YearStart, 1, 12, settings.years.yearStartMonth));
    settings.years.minimumCoverage = value(Coverage, 0, 1, settings.years.minimumCoverage);
    return settings;
}

void DoubleMassWindow::remember() const {
    const DoubleMassSettings chosen = settings();
    UserSettings().setNumbers(Group, {{Nearest, chosen.nearest},
                                      {Within, chosen.withinKm},
                                      {YearStart, chosen.years.yearStartMonth},
                                      {Coverage, chosen.years.minimumCoverage}});
}

// Brings the widgets into line with the choice, saves it, and then reads anew or only recomputes.
void DoubleMassWindow::onChoiceChanged() {
    // The station's own item is no reference of its own.
    for (int row = 0; row < m_ui->m_list_references->count(); ++row) {
        QListWidgetItem* item = m_ui->m_list_references->item(row);
        const bool own = item->data(Qt::UserRole).toString() == station();
        // Changing flags or the check state emits itemChanged, whose handler would switch to the
        // chosen references and come back here. The signals are therefore blocked while the item
        // is changed.
        const QSignalBlocker blocked(m_ui->m_list_references);
        item->setFlags(own ? Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The tick is really removed, so it does not return when another station is selected
        // later.
        if (own)
            item->setCheckState(Qt::Unchecked);
    }
    m_ui->m_spin_nearest->setEnabled(m_ui->m_radio_nearest->isChecked());
    m_ui->m_spin_within->setEnabled(m_ui->m_radio_nearest->isChecked());
    remember();
    const DoubleMassSettings chosen = settings();
    setWindowTitle(text(DOUBLE_MASS_TITLE).arg(station()));
    // The annual values depend on the start of the year and the coverage, so a change of either
    // needs the files again. Going from 5 nearest references to 3 only recomputes the curve. While
    // a read is pending, a change of choice starts it over.
    if (m_pending || chosen.years.yearStartMonth != m_readWith.yearStartMonth ||
        chosen.years.minimumCoverage != m_readWith.minimumCoverage) {
        startReading();
        return;
    }
    showCurve();
}

// Ends the previous read first and waits for it on the calling thread, so that two reads don't run
// side by side.
void DoubleMassWindow::startReading() {
    if (m_stop)
        *m_stop = true;
    m_reading.waitForFinished();
    m_pending = true;
    m_readWith = settings().years;
    m_ui->m_label_test->setText(text(DOUBLE_MASS_READING));
    // A new flag for each read: the old one stays raised for the read it belongs to, and clearing
    // it could let that one go on.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    // The worker gets copies of the lists and the options and shares the flag, so it uses no
    // member of the window, and the pointer from stop.get() stays valid while it runs.
    m_reading.setFuture(
        QtConcurrent::run([sources = m_sources, stations = m_stations, years = m_readWith, stop = m_stop] {
            return readQualityFiles(sources, stations, nullptr, &years, stop.get());
        }));
}

void DoubleMassWindow::onReadingFinished() {
    const QualityFiles read = m_reading.result();
    // A stopped read is incomplete. Its result is dropped and m_pending stays set, as the curve
    // for the current choices is still to come.
    if (read.stopped)
        return;
    m_readIndex.clear();
    m_read = doubleMassStations(m_stations, read, &m_readIndex);
    m_unreadable.clear();
    for (size_t i = 0; i < read.files.size(); ++i) {
        // The results are in the order of the sources, so the same index gives the path for the
        // message.
        if (!read.files[i].readable)
            m_unreadable << seriesReadErrorDisplayText(m_sources[i].path, read.files[i].error);
    }
    m_pending = false;
    showCurve();
}

void DoubleMassWindow::showCurve() {
    const DoubleMassSettings chosen = settings();
    m_curve = DoubleMassCurve();
    // The code is set even if the station is not among the readable ones, so that the test line
    // and the copies still belong to the selected station.
    m_curve.code = station();
    const auto found = std::find_if(m_read.begin(), m_read.end(),
                                    [&](const DoubleMassStation& one) { return one.code == station(); });
    if (found != m_read.end()) {
        // An index into m_read, which can differ from the one in m_stations because unreadable
        // files are missing there.
        const size_t index = size_t(found - m_read.begin());
        m_curve = doubleMassCurveOf(m_read, index, doubleMassReferences(m_read, index, chosen));
    }
    // Needs the finished curve; the tooltip and the two displays below need both. The signal comes
    // last, so that listeners find everything up to date.
    m_test = doubleMassBreak(m_curve);
    m_ui->m_label_test->setToolTip(QString::fromUtf8(testCsv()));
    showChart();
    showTest();
    emit shownSignal();
}

void DoubleMassWindow::showChart() {
    QChart* chart = m_ui->m_chart->chart();
    // Removes and deletes the old series before their axes go.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis); // hands the axis back to us
        delete axis;
    }
    // Without rows the chart stays blank. The code below relies on there being a last row.
    if (m_curve.rows.empty())
        return;
    const auto station = std::find_if(m_stations.begin(), m_stations.end(),
                                      [&](const QualityStation& one) { return one.code == m_curve.code; });
    const QString unit = seriesUnit(station != m_stations.end() ? station->kind : SeriesKind::Rainfall);
    // From the origin: the slopes are the lines from it to the break and on to the last year.
    auto* curve = new QLineSeries;
    curve->setName(m_curve.code);
    curve->setPointsVisible(true);
    curve->append(0, 0);
    for (const DoubleMassRow& row : m_curve.rows)
        curve->append(row.referenceCumulative, row.cumulative);
    QList<QAbstractSeries*> added;
    if (m_test.test) {
        const DoubleMassRow& last = m_curve.rows.back();
        // t counts the years up to the break, so with t = 10 the last year before it is rows[9].
        // This point ends the first slope and starts the second.
        const DoubleMassRow& before = m_curve.rows[m_test.test->t - 1];
        auto* slopeBefore = new QLineSeries;
        slopeBefore->setName(text(DOUBLE_MASS_SLOPE_BEFORE)
                                 .arg(QString::number(*m_test.breakYear - 1), number(m_test.ratioBefore)));
        slopeBefore->append(0, 0);
        slopeBefore->append(before.referenceCumulative, before.cumulative);
        slopeBefore->setPen(QPen(QColor(0x1b, 0x9e, 0x77), 5, Qt::DashLine));
        auto* slopeAfter = new QLineSeries;
        slopeAfter->setName(
            text(DOUBLE_MASS_SLOPE_AFTER).arg(QString::number(*m_test.breakYear), number(m_test.ratioAfter)));
        slopeAfter->append(before.referenceCumulative, before.cumulative);
        slopeAfter->append(last.referenceCumulative, last.cumulative);
        slopeAfter->setPen(QPen(QColor(0xd9, 0x5f, 0x02), 5, Qt::DashLine));
        auto* mark = new QScatterSeries;
        mark->setName(text(DOUBLE_MASS_BREAK).arg(QString::number(*m_test.breakYear)));
        mark->setMarkerSize(14);
        mark->setColor(QColor(0xe7, 0x29, 0x8a));
        mark->setBorderColor(QColor(0xe7, 0x29, 0x8a));
        mark->append(before.referenceCumulative, before.cumulative);
        // The slope before carried on to the last year: where the station would be without the break.
        auto* carried = new QLineSeries;
        carried->append(before.referenceCumulative, before.cumulative);
        // The line through the origin with the earlier slope, taken at the last year: a ratio of
        // 0.9 and references adding up to 20000 end it at 18000. It gets no name, which keeps it
        // out of the legend below.
        carried->append(last.referenceCumulative, m_test.ratioBefore * last.referenceCumulative);
        carried->setPen(QPen(QColor(0x1b, 0x9e, 0x77), 2, Qt::DotLine));
        // Series added later are drawn over earlier ones, so the thin curve lies on the wide
        // dashed slopes and the mark on top.
        added << carried << slopeBefore << slopeAfter << curve << mark;
    } else {
        added << curve;
    }
    curve->setPen(QPen(QColor(0x25, 0x4e, 0x8a), 2));
    auto* x = new QValueAxis;
    x->setTitleText(text(DOUBLE_MASS_AXIS_REFERENCES).arg(unit));
    auto* y = new QValueAxis;
    y->setTitleText(text(DOUBLE_MASS_AXIS_STATION).arg(m_curve.code, unit));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : added) {
        // A series has to be in the chart before an axis can be attached to it, and its legend
        // markers exist only from then on.
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        // The curve is the axis's station; the legend tells the slopes and the break.
        if (series->name().isEmpty() || series == curve) {
            for (QLegendMarker* marker : chart->legend()->markers(series))
                marker->setVisible(false);
        }
    }
    const DoubleMassRow& last = m_curve.rows.back();
    for (const auto& [axis, highest] :
         {std::pair{x, last.referenceCumulative}, std::pair{y, last.cumulative}}) {
        // Both axes start at zero, like the curve.
        const ValueTicks ticks = valueTicks(0, highest, true, 8);
        axis->setRange(ticks.low, ticks.high);
        // Ticks are counted with both ends: 0 to 2000 in steps of 500 makes four intervals and
        // five ticks. Rounding keeps a quotient such as 3.9999 from losing one.
        axis->setTickCount(int(std::lround((ticks.high - ticks.low) / ticks.step)) + 1);
        axis->setLabelFormat(QStringLiteral("%.") + QString::number(ticks.decimals) + QStringLiteral("f"));
    }
}

// Chooses one of four messages: no place to find the nearest stations from, no references for
// another reason, too few years for the test, or its result. A station whose file could not be
// read is not in m_read and gets the second one.
void DoubleMassWindow::showTest() {
    QString line;
    const QString references = m_curve.references.join(QLatin1Char(' '));
    if (m_curve.references.isEmpty()) {
        const auto station = std::find_if(m_read.begin(), m_read.end(), [&](const DoubleMassStation& one) {
            return one.code == m_curve.code;
        });
        line = station != m_read.end() && !station->place && settings().references.isEmpty()
                   ? text(DOUBLE_MASS_NO_PLACE).arg(m_curve.code)
                   : text(DOUBLE_MASS_NO_REFERENCE);
    } else if (!m_test.test) {
        line = text(DOUBLE_MASS_FEW_YEARS).arg(QString::number(m_curve.rows.size()), references);
    } else {
        // The strings are inserted in one pass as %1 to %8, so a percent sign in a code is not
        // taken for a placeholder. Translations have to keep the numbering.
        line = text(DOUBLE_MASS_TEST)
                   .arg(QString::number(*m_test.breakYear), QString::number(m_test.test->k),
                        number(m_test.test->p),
                        text(m_test.significant ? DOUBLE_MASS_SIGNIFICANT : DOUBLE_MASS_NOT_SIGNIFICANT),
                        QString::number(m_curve.rows.size()), references, number(m_test.ratioBefore),
                        number(m_test.ratioAfter));
    }
    m_ui->m_label_test->setText(line);
    // Also clears the message of an earlier export; with no unreadable file the line becomes
    // empty.
    m_ui->m_label_status->setText(m_unreadable.join(QLatin1Char('\n')));
}

// The clipboard and exportCsv() both take their rows from here, so they agree for the same curve.
QByteArray DoubleMassWindow::curveCsv() const {
    QByteArray out = doubleMassCsvHeader();
    appendDoubleMassCsv(out, m_curve);
    return out;
}

QByteArray DoubleMassWindow::testCsv() const {
    QByteArray out = doubleMassBreaksCsvHeader();
    appendDoubleMassBreakCsv(out, m_curve, m_test);
    return out;
}

bool DoubleMassWindow::exportCsv(const QString& path) {
    const QByteArray bytes = curveCsv();
    QSaveFile file(path);
    // A short or failed write gives another count than the size, and the commit is skipped. An
    // existing file then keeps its content.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
