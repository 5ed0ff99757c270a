#include "download/ServicesWidget.h"
#include "ui_ServicesWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/DownloadResultsModel.h"
#include "download/WsOutputWidget.h"
#include "folderview/FolderViewKeys.h"
#include "folderview/FolderWindow.h"
#include "model/WebServiceInfo.h"
#include "model/WebServiceSet.h"
#include "run/DownloadRun.h"
#include "run/FolderLock.h"
#include "series/SeriesFileWriter.h"
#include "seriesview/SeriesViewWindow.h"
#include "settings/UserSettings.h"
#include "widgets/FolderDialog.h"
#include "widgets/FolderInUse.h"
#include "widgets/TableRows.h"
#include "widgets/WindowGeometry.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// The station record's field that names the station: the station list's first shown field that
// is not one the outputs take their station parameters from.
std::string nameFieldOf(WebServiceSet* set) {
    std::set<std::string> codeFields;
    for (const auto& [id, output] : set->outputs()) {
        for (const auto& [parameter, field] : output->stationParameters())
            codeFields.insert(field);
    }
    for (const std::string& field : set->listInfo()->requiredFieldNames()) {
        if (codeFields.count(field) == 0)
            return field;
    }
    return {};
}

// The caption the station step gives that field's column.
QString columnCaption(WebServiceSet* set, const std::string& field) {
    std::string key;
    return findValue(set->listInfo()->columnCaptions(), field, key)
               ? translate(set->translationContext(), key)
               : QString();
}

} // namespace

ServicesWidget::ServicesWidget(WebServiceSet* set, RecordList* selectedStations,
                               WebServiceSetupWidget* wizard)
    : WebServiceSetupChildWidget(nullptr)
    , m_set(set)
    , m_selectedStations(selectedStations)
    , m_wizard(wizard)
    , m_ui(new Ui::ServicesWidget) {
    m_ui->setupUi(this);
    setWindowTitle(QString());
    m_progress = 0.0;

    const UserSettings settings;
    const QString rememberedFolder = settings.outputFolder(m_set->translationContext());
    m_ui->m_line_edit_selected_folder->setText(rememberedFolder.isEmpty() ? QDir::currentPath()
                                                                          : rememberedFolder);

    m_selectedOutputs.clear();
    m_wizard->setNextEnabled(false);
    m_ui->m_progress_bar->setRange(0, 100);
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_WAITING), "..."));
    m_ui->m_button_request->setEnabled(false);
    m_ui->m_label_folder_problem->hide();

    translateForm();
    buildOutputBoxes(settings);
    buildResultsList();
    connectControls();
}

void ServicesWidget::translateForm() {
    setTranslationContext(view::CONTEXT);
    m_ui->m_label_output_path->setText(withSuffix(translate(view::SERVICES_FORM_OUTPUT_PATH_LABEL), ":"));
    m_ui->m_button_select_folder->setToolTip(translate(view::SERVICES_BUTTON_SELECT_FOLDER_TOOLTIP));
    m_ui->m_button_request->setText(translate(view::SERVICES_BUTTON_REQUEST_TEXT));
    m_ui->m_button_results->setToolTip(translate(view::SERVICES_BUTTON_RESULTS_TOOLTIP));
    m_ui->m_button_retry->setText(translate(view::SERVICES_BUTTON_RETRY_FAILED));
    m_ui->m_button_open_folder->setText(translate(view::SERVICES_BUTTON_OPEN_FOLDER));
    m_ui->m_button_folder_view->setText(
        translate(folder_view::CONTEXT, folder_view::FOLDER_VIEW_AT_A_GLANCE));
}

void ServicesWidget::buildOutputBoxes(const UserSettings& settings) {
    m_outputWidgets.clear();
    int position = m_ui->m_vertical_layout->indexOf(m_ui->verticalSpacer);
    for (const auto& [id, output] : m_set->outputs()) {
        auto* box = new WsOutputWidget(m_set->translationContext(), output);
        m_ui->m_vertical_layout->insertWidget(position++, box);
        m_outputWidgets[id] = box;
        box->setParameterValues(settings.outputDates(m_set->translationContext(), id));
        box->setLevelChoice(
            levelChoiceFromName(settings.outputLevel(m_set->translationContext(), id).toStdString())
                .value_or(LevelChoice::SetDefault));
        connect(box, &WsOutputWidget::serviceSelectedSignal, this, &ServicesWidget::onServiceSelected);
        connect(box, &WsOutputWidget::serviceUnselectedSignal, this, &ServicesWidget::onServiceUnselected);
        connect(box, &WsOutputWidget::datesChangedSignal, this, &ServicesWidget::onDatesChanged);
        box->setTicked(settings.outputTicked(m_set->translationContext(), id));
    }
    // Ticking a remembered output is no choice of the user's: Next waits for a download.
    m_wizard->setNextEnabled(false);
}

// The results list: shown from the first run on, closed until the user opens it.
void ServicesWidget::buildResultsList() {
    m_nameField = nameFieldOf(m_set);
    if (!m_set->outputs().empty()) {
        const WebServiceOutputInfo* output = m_set->outputs().begin()->second;
        findValue(output->stationParameters(), output->stationParameter(), m_codeField);
    }
    m_results = new DownloadResultsModel(m_nameField, columnCaption(m_set, m_codeField),
                                         columnCaption(m_set, m_nameField), this);
    m_resultsProxy = new QSortFilterProxyModel(this);
    m_resultsProxy->setSourceModel(m_results);
    m_resultsProxy->setSortRole(DownloadResultsModel::SortRole);
    QTableView* table = m_ui->m_table_results;
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setModel(m_resultsProxy);
    fitRowsToText(table);
    sizeResultColumns(m_ui->m_table_results, *m_results);
    m_ui->m_table_results->hide();
    m_ui->m_widget_results->hide();
}

void ServicesWidget::connectControls() {
    connect(m_ui->m_button_select_folder, &QPushButton::clicked, this,
            &ServicesWidget::onClickSelectPathButton);
    connect(m_ui->m_line_edit_selected_folder, &QLineEdit::editingFinished, this,
            &ServicesWidget::onFolderEdited);
    // A typed folder is checked once the typing pauses, not at every key and not only when the
    // field is left.
    auto* typingPause = new QTimer(this);
    typingPause->setSingleShot(true);
    typingPause->setInterval(500);
    connect(m_ui->m_line_edit_selected_folder, &QLineEdit::textEdited, typingPause,
            qOverload<>(&QTimer::start));
    connect(typingPause, &QTimer::timeout, this, [this] {
        const QString folder = m_ui->m_line_edit_selected_folder->text();
        if (folder.isEmpty())
            m_ui->m_label_folder_problem->hide();
        else
            checkFolder(folder);
    });
    connect(m_ui->m_button_request, &QPushButton::clicked, this, &ServicesWidget::onClickRequestButton);
    connect(m_ui->m_button_retry, &QPushButton::clicked, this, &ServicesWidget::onClickRetryButton);
    connect(m_ui->m_button_open_folder, &QPushButton::clicked, this,
            &ServicesWidget::onClickOpenFolderButton);
    connect(m_ui->m_button_folder_view, &QPushButton::clicked, this, [this] {
        openFolderView(m_run ? m_run->folder() : m_ui->m_line_edit_selected_folder->text(), this);
    });
    connect(m_ui->m_button_results, &QToolButton::toggled, this, &ServicesWidget::onToggleResults);
    connect(m_ui->m_table_results, &QTableView::activated, this, &ServicesWidget::onResultActivated);
    // A window of its own that outlives the wizard: the user may conclude and keep looking.
    connect(this, &ServicesWidget::seriesViewRequestedSignal, this,
            [](const QString& path, WebServiceOutputInfo* output) {
                openSeriesView(path, output->seriesKind());
            });
}

// The run goes first: it stops sending and waits for its workers before the page goes.
ServicesWidget::~ServicesWidget() {
    m_run.reset();
}

// A new choice of stations starts afresh; the same stations find the page as they left it.
void ServicesWidget::enterStep() {
    if (m_run && !m_run->isRunning() && stationCodes() != m_runStations)
        showWaiting();
}

std::vector<std::string> ServicesWidget::stationCodes() const {
    std::vector<std::string> codes;
    codes.reserve(m_selectedStations->size());
    for (const Record& station : *m_selectedStations) {
        const auto code = station.find(m_codeField);
        codes.push_back(code == station.end() ? std::string() : code->second);
    }
    return codes;
}

void ServicesWidget::showWaiting() {
    m_run.reset();
    m_runStations.clear();
    m_results->clear();
    m_anyFileWritten = false;
    m_progress = 0.0;
    m_ui->m_progress_bar->setValue(0);
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_WAITING), "..."));
    m_ui->m_button_results->setChecked(false);
    m_ui->m_widget_results->hide();
    m_ui->m_button_retry->setEnabled(false);
    m_wizard->setNextEnabled(false);
    setInputsEnabled(true);
    m_ui->m_button_request->setEnabled(canRequest());
}

bool ServicesWidget::canRequest() const {
    if (m_selectedOutputs.empty())
        return false;
    for (int32_t id : m_selectedOutputs) {
        const auto box = m_outputWidgets.find(id);
        if (box != m_outputWidgets.end() && !box->second->datesInOrder())
            return false;
    }
    return true;
}

void ServicesWidget::onDatesChanged() {
    // The dates change only while the boxes are usable, that is outside a run.
    m_ui->m_button_request->setEnabled(canRequest());
}

void ServicesWidget::leaveStep() {
    if (m_run)
        m_run->cancel();
}

void ServicesWidget::onServiceSelected(WebServiceOutputInfo& ws_output_info) {
    m_selectedOutputs.insert(ws_output_info.id());
    m_ui->m_button_request->setEnabled(canRequest());
}

void ServicesWidget::onServiceUnselected(WebServiceOutputInfo& ws_output_info) {
    m_selectedOutputs.erase(ws_output_info.id());
    const bool any = !m_selectedOutputs.empty();
    m_wizard->setNextEnabled(any);
    m_ui->m_button_request->setEnabled(canRequest());
}

void ServicesWidget::onClickSelectPathButton() {
    const QString folder = FolderDialog::getExistingDirectory(
        this, translate(view::CONTEXT, view::SERVICES_OPEN_PATH_DIALOG_TEXT),
        m_ui->m_line_edit_selected_folder->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    m_ui->m_line_edit_selected_folder->setText(folder);
    if (checkFolder(folder))
        UserSettings().setOutputFolder(m_set->translationContext(), folder);
}

// A folder typed into the field counts as one chosen.
void ServicesWidget::onFolderEdited() {
    const QString folder = m_ui->m_line_edit_selected_folder->text();
    if (!m_ui->m_line_edit_selected_folder->isModified() || folder.isEmpty())
        return;
    m_ui->m_line_edit_selected_folder->setModified(false);
    if (checkFolder(folder))
        UserSettings().setOutputFolder(m_set->translationContext(), folder);
}

bool ServicesWidget::checkFolder(const QString& folder) {
    const QString problem = folderWriteProblem(folder);
    QLabel* label = m_ui->m_label_folder_problem;
    if (problem.isEmpty()) {
        label->hide();
        return true;
    }
    label->setText(withSuffix(translate(view::CONTEXT, view::SERVICES_FOLDER_NOT_WRITABLE), ".")
                       .arg(QDir::toNativeSeparators(folder), problem));
    label->show();
    // The message's lines must not squeeze the boxes' wrapped descriptions.
    growWindowToFit();
    return false;
}

std::unique_ptr<DownloadRun> ServicesWidget::newRun() const {
    auto run = std::make_unique<DownloadRun>();
    DownloadRun::Settings settings;
    settings.nameField = m_nameField; // the folder's record names the stations and knows their place
    if (m_set->listInfo()) {
        settings.latitudeField = m_set->listInfo()->latitudeField();
        settings.longitudeField = m_set->listInfo()->longitudeField();
        settings.altitudeField = m_set->listInfo()->altitudeField();
    }
    run->setSettings(settings);
    connect(run.get(), &DownloadRun::stationSettledSignal, this, &ServicesWidget::onStationSettled);
    connect(run.get(), &DownloadRun::progressedSignal, this, &ServicesWidget::onRunProgressed);
    connect(run.get(), &DownloadRun::finishedSignal, this, &ServicesWidget::onRunFinished);
    return run;
}

void ServicesWidget::onClickRequestButton() {
    // Nothing is asked for when its files could not be kept.
    if (!checkFolder(m_ui->m_line_edit_selected_folder->text()))
        return;
    std::unique_ptr<FolderLock> lock =
        lockFolderForRun(this, m_ui->m_line_edit_selected_folder->text(), [this] { onClickRequestButton(); });
    if (!lock)
        return;
    UserSettings settings;
    settings.setOutputFolder(m_set->translationContext(), m_ui->m_line_edit_selected_folder->text());
    for (const auto& [id, box] : m_outputWidgets)
        settings.setOutputTicked(m_set->translationContext(), id, box->isTicked());
    for (int id : m_selectedOutputs) {
        settings.setOutputDates(m_set->translationContext(), id, m_outputWidgets[id]->parameterValues());
        settings.setOutputLevel(m_set->translationContext(), id,
                                QString::fromLatin1(levelChoiceName(m_outputWidgets[id]->levelChoice())));
    }
    m_runStations = stationCodes();
    m_wizard->setBackEnabled(false);
    m_wizard->setNextEnabled(false);
    setOutputsEnabled(false);

    std::unique_ptr<DownloadRun> run = newRun();
    const auto outputs = m_set->outputs();
    for (int32_t id : m_selectedOutputs) {
        const auto output = outputs.find(id);
        const auto box = m_outputWidgets.find(id);
        if (output == outputs.end() || box == m_outputWidgets.end())
            continue;
        const ParameterMap months = box->second->parameterValues();
        // The run keeps of a station only the fields it asks with, the name the results list shows
        // and the place the folder's record keeps: copying whole records would take most of this turn.
        std::vector<std::string> fields{m_nameField};
        if (m_set->listInfo())
            fields.insert(fields.end(),
                          {m_set->listInfo()->latitudeField(), m_set->listInfo()->longitudeField(),
                           m_set->listInfo()->altitudeField()});
        for (const auto& [parameter, field] : output->second->stationParameters())
            fields.push_back(field);
        // A station without the fields the output needs is not asked for; one ticked twice is asked once.
        for (const Record& station : *m_selectedStations) {
            Record kept;
            for (const std::string& field : fields) {
                if (const auto value = station.find(field); value != station.end())
                    kept.insert(*value);
            }
            run->add(output->second, kept, months, box->second->levelChoice());
        }
    }
    m_results->clear();
    run->holdFolderLock(std::move(lock));
    startRun(std::move(run));
}

void ServicesWidget::onClickRetryButton() {
    if (!checkFolder(m_ui->m_line_edit_selected_folder->text()))
        return;
    std::unique_ptr<FolderLock> lock =
        lockFolderForRun(this, m_ui->m_line_edit_selected_folder->text(), [this] { onClickRetryButton(); });
    if (!lock)
        return;
    m_wizard->setBackEnabled(false);
    m_wizard->setNextEnabled(false);
    setOutputsEnabled(false);

    std::unique_ptr<DownloadRun> run = newRun();
    for (const DownloadItem& item : m_results->failedItems())
        run->add(item.output, item.station, item.parameters, item.level);
    run->holdFolderLock(std::move(lock));
    startRun(std::move(run));
}

void ServicesWidget::startRun(std::unique_ptr<DownloadRun> run) {
    m_progress = 0.0;
    m_ui->m_progress_bar->setValue(0);
    m_ui->m_button_request->setEnabled(false);
    m_ui->m_button_retry->setEnabled(false);
    m_wizard->setBackEnabled(false);
    m_wizard->setNextEnabled(false);
    setInputsEnabled(false);
    m_anyFileWritten = false;
    // Set before the run starts: a run whose requests cannot be sent ends at once with its own status.
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_REQUESTING_AND_PARSING), "..."));

    m_run = std::move(run);
    // The list and the first requests wait for a turn of their own: with thousands of stations,
    // building the run and filling the list in the press's turn would hold the window past a frame.
    // A timer, not a posted call: posted calls run in one pass with the press's other posted events.
    auto* later = new QTimer(m_run.get());
    later->setSingleShot(true);
    connect(later, &QTimer::timeout, m_run.get(), [this, later] {
        later->deleteLater();
        m_results->show(m_run->items());
        m_ui->m_button_results->setText(translate(view::CONTEXT, view::SERVICES_BUTTON_RESULTS) +
                                        QStringLiteral(" (%1)").arg(m_results->rowCount()));
        sizeResultColumns(m_ui->m_table_results, *m_results);
        m_ui->m_widget_results->show();
        m_run->start(m_ui->m_line_edit_selected_folder->text());
    });
    later->start(0);
}

void ServicesWidget::onStationSettled(int index) {
    m_results->show(m_run->items()[std::size_t(index)]);
}

void ServicesWidget::onRunProgressed(int settled, int total) {
    m_progress = double(settled) * (100.0 / double(total));
    m_ui->m_progress_bar->setValue(int(m_progress));
}

void ServicesWidget::onRunFinished() {
    // Files of an earlier run whose failures this one retried count too: they are in the folder.
    m_anyFileWritten = m_results->count(StationOutcome::Kind::Saved) > 0;
    m_ui->m_progress_bar->setValue(100);
    m_ui->m_label_status->setText(m_results->summary());
    const bool anyFailed = m_results->count(StationOutcome::Kind::Failed) > 0;
    m_ui->m_button_retry->setEnabled(anyFailed);
    // What failed and why is the first thing to look at.
    if (anyFailed)
        m_ui->m_button_results->setChecked(true);
    if (m_anyFileWritten) {
        m_wizard->setNextEnabled(true);
        return;
    }
    m_wizard->setBackEnabled(true);
    m_wizard->setNextEnabled(false);
    setInputsEnabled(true);
    m_ui->m_button_request->setEnabled(canRequest());
}

void ServicesWidget::setOutputsEnabled(bool enabled) {
    for (const auto& [id, box] : m_outputWidgets)
        box->setInputEnabled(enabled);
}

void ServicesWidget::setInputsEnabled(bool enabled) {
    setOutputsEnabled(enabled);
    m_ui->m_line_edit_selected_folder->setEnabled(enabled);
    m_ui->m_button_select_folder->setEnabled(enabled);
}

void ServicesWidget::onClickOpenFolderButton() {
    const QString folder = m_run ? m_run->folder() : m_ui->m_line_edit_selected_folder->text();
    FolderDialog::openFolder(this, folder, translate(view::CONTEXT, view::SERVICES_BUTTON_OPEN_FOLDER),
                             withSuffix(translate(view::CONTEXT, view::SERVICES_OPEN_FOLDER_FAILED), ":"));
}

void ServicesWidget::onToggleResults(bool shown) {
    m_ui->m_button_results->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    m_ui->m_table_results->setVisible(shown);
    // Open, the list takes the free room above the progress bar; closed, the page is as before.
    m_ui->verticalSpacer->changeSize(20, 0, QSizePolicy::Minimum,
                                     shown ? QSizePolicy::Minimum : QSizePolicy::Expanding);
    m_ui->m_vertical_layout->invalidate();
    if (shown)
        growWindowToFit();
}

void ServicesWidget::growWindowToFit() {
    ::growWindowToFit(this, [this] {
        // With the list open, every column in view, with room for a short reason in the last one.
        QTableView* table = m_ui->m_table_results;
        int tableWidth = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                         table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 16;
        for (int column = 0; column < DownloadResultsModel::ReasonColumn; ++column)
            tableWidth += table->horizontalHeader()->sectionSize(column);
        return table->isVisible() ? tableWidth - table->width() : 0;
    });
}

void ServicesWidget::onResultActivated(const QModelIndex& index) {
    const DownloadItem& item = m_results->item(m_resultsProxy->mapToSource(index).row());
    if (item.outcome.kind == StationOutcome::Kind::Saved)
        emit seriesViewRequestedSignal(item.outcome.path, item.output);
}
