#include "download/ServicesWidget.h"
#include "ui_ServicesWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/FolderDialog.h"
#include "download/SeriesFile.h"
#include "download/WsOutputWidget.h"
#include "model/WebServiceSet.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QDir>
#include <QMutexLocker>

#include <vector>

void ServicesWidgetListener::onRequestStarted(WebServiceInfo*) {}

void ServicesWidgetListener::onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) {
    if (m_page->m_responses.contains(response))
        m_page->queueAnswer(info, response);
}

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
    m_listener = std::make_unique<ServicesWidgetListener>(this);
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(0);
    connect(&m_answerTimer, &QTimer::timeout, this, &ServicesWidget::handleNextAnswer);

    m_ui->m_line_edit_selected_folder->setText(QDir::currentPath());

    m_selectedOutputs.clear();
    m_wizard->setNextEnabled(false);
    m_ui->m_progress_bar->setRange(0, 100);
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_WAITING), "..."));
    m_ui->m_button_request->setEnabled(false);

    setTranslationContext(view::CONTEXT);
    m_ui->m_label_output_path->setText(withSuffix(translate(view::SERVICES_FORM_OUTPUT_PATH_LABEL), ":"));
    m_ui->m_button_select_folder->setToolTip(translate(view::SERVICES_BUTTON_SELECT_FOLDER_TOOLTIP));
    m_ui->m_button_request->setText(translate(view::SERVICES_BUTTON_REQUEST_TEXT));

    m_outputWidgets.clear();
    int position = m_ui->m_vertical_layout->count() - 2;
    for (const auto& [id, output] : m_set->outputs()) {
        auto* box = new WsOutputWidget(m_set->translationContext(), output);
        m_ui->m_vertical_layout->insertWidget(position++, box);
        m_outputWidgets[id] = box;
        connect(box, &WsOutputWidget::serviceSelectedSignal, this, &ServicesWidget::onServiceSelected);
        connect(box, &WsOutputWidget::serviceUnselectedSignal, this, &ServicesWidget::onServiceUnselected);
    }

    connect(m_ui->m_button_select_folder, &QPushButton::clicked, this,
            &ServicesWidget::onClickSelectPathButton);
    connect(m_ui->m_line_edit_selected_folder, &QLineEdit::returnPressed, this,
            &ServicesWidget::onClickSelectPathButton);
    connect(m_ui->m_button_request, &QPushButton::clicked, this, &ServicesWidget::onClickRequestButton);
}

ServicesWidget::~ServicesWidget() {
    m_requester.cancelAll();
}

void ServicesWidget::enterStep() {}

void ServicesWidget::leaveStep() {
    m_requester.cancelAll();
    m_answerTimer.stop();
    m_answers.clear();
    m_responses.clear();
}

void ServicesWidget::queueAnswer(WebServiceInfo* info, WebServiceResponse* response) {
    m_answers.emplace_back(info, response);
    if (!m_answerTimer.isActive())
        m_answerTimer.start();
}

void ServicesWidget::handleNextAnswer() {
    if (m_answers.empty())
        return;
    const auto [info, response] = m_answers.front();
    m_answers.pop_front();
    if (!m_answers.empty())
        m_answerTimer.start();
    onSeriesReceived(info, response);
    m_responses.release(response);
}

void ServicesWidget::onServiceSelected(WebServiceOutputInfo& ws_output_info) {
    m_selectedOutputs.insert(ws_output_info.id());
    m_ui->m_button_request->setEnabled(true);
}

void ServicesWidget::onServiceUnselected(WebServiceOutputInfo& ws_output_info) {
    m_selectedOutputs.erase(ws_output_info.id());
    const bool any = !m_selectedOutputs.empty();
    m_wizard->setNextEnabled(any);
    m_ui->m_button_request->setEnabled(any);
}

void ServicesWidget::onClickSelectPathButton() {
    const QString folder = FolderDialog::getExistingDirectory(
        this, translate(view::CONTEXT, view::SERVICES_OPEN_PATH_DIALOG_TEXT),
        m_ui->m_line_edit_selected_folder->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        m_ui->m_line_edit_selected_folder->setText(folder);
}

void ServicesWidget::onClickRequestButton() {
    m_wizard->setBackEnabled(false);
    m_wizard->setNextEnabled(false);
    setOutputsEnabled(false);
    // Set before the run starts: a run whose requests cannot be sent ends at once with its own status.
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_REQUESTING_AND_PARSING), "..."));
    startRun();
}

void ServicesWidget::setOutputsEnabled(bool enabled) {
    for (const auto& [id, box] : m_outputWidgets)
        box->setInputEnabled(enabled);
}

void ServicesWidget::startRun() {
    m_progress = 0.0;
    m_ui->m_progress_bar->setValue(0);
    m_pendingRequests.clear();
    m_ui->m_button_request->setEnabled(false);
    m_wizard->setBackEnabled(false);
    m_wizard->setNextEnabled(false);
    m_anyFileWritten = false;

    const auto outputs = m_set->outputs();
    std::vector<SeriesRequest> requests;
    for (int32_t id : m_selectedOutputs) {
        auto output = outputs.find(id);
        auto box = m_outputWidgets.find(id);
        if (output == outputs.end() || box == m_outputWidgets.end())
            continue;
        WebServiceOutputInfo* info = output->second;
        ParameterMap parameters = box->second->parameterValues();
        const auto stationParameters = info->stationParameters();
        for (const Record& station : *m_selectedStations) {
            bool complete = true;
            for (const auto& [name, field] : stationParameters) {
                std::string value;
                if (!findValue(station, field, value)) {
                    complete = false;
                    break;
                }
                parameters[name] = value;
            }
            if (!complete)
                continue;
            std::string label;
            findValue(parameters, info->stationParameter(), label);
            // A station ticked twice is still one file: ask for it once per run.
            if (!m_pendingRequests.insert(RequestKey{info, label}).second)
                continue;
            WebServiceResponse* response = m_responses.create();
            response->label = label;
            requests.push_back(SeriesRequest{parameters, response, info});
        }
    }
    m_requestCount = uint32_t(requests.size());

    if (requests.empty()) {
        finishRun();
        return;
    }

    std::vector<SeriesRequest*> unsent;
    for (SeriesRequest& entry : requests) {
        if (entry.output->requestKind() != 1 ||
            !m_requester.request(entry.output, entry.response, m_listener.get(), &entry.parameters))
            unsent.push_back(&entry);
    }
    // Never answered, so they count as answered without data; only now, so that the progress
    // and the end of the run come out as for any other answer.
    for (SeriesRequest* entry : unsent) {
        onSeriesReceived(entry->output, entry->response);
        m_responses.release(entry->response);
    }
}

bool ServicesWidget::writeSeries(WebServiceOutputInfo* output, WebServiceResponse* response) {
    std::unique_ptr<DateSeries> series(output->parseSeries(response->records));
    if (!series)
        return false;
    const QString folder = m_ui->m_line_edit_selected_folder->text();
    if (folder.isEmpty())
        return false;
    return writeSeriesFile(DownloadedSeries{series.get(), response->label}, folder);
}

void ServicesWidget::onSeriesReceived(WebServiceInfo* info, WebServiceResponse* response) {
    auto* output = dynamic_cast<WebServiceOutputInfo*>(info);
    {
        QMutexLocker locker(&m_mutex);
        auto key = m_pendingRequests.find(RequestKey{output, response->label});
        if (output == nullptr || key == m_pendingRequests.end())
            return;
        m_pendingRequests.erase(key);
        m_progress =
            double(m_requestCount - uint32_t(m_pendingRequests.size())) * (100.0 / double(m_requestCount));
    }

    if (output->parser() && response->statusCode == 200) {
        response->records = output->parser()->parse(response->body);
        response->body.clear();
        dropIncompleteRecords(output, response->records);
        response->hasRecords = !response->records.empty();
        if (response->hasRecords) {
            if (m_anyFileWritten) {
                writeSeries(output, response);
            } else {
                QMutexLocker locker(&m_mutex);
                m_anyFileWritten = writeSeries(output, response);
            }
        }
    }

    m_ui->m_progress_bar->setValue(int(m_progress));
    if (m_pendingRequests.empty())
        finishRun();
}

void ServicesWidget::finishRun() {
    if (m_anyFileWritten) {
        m_ui->m_progress_bar->setValue(100);
        m_ui->m_label_status->setText(
            withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_CONCLUDED), "..."));
        m_wizard->setNextEnabled(true);
        return;
    }
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_STATUS_LABEL_NO_DATA_FOUND), "..."));
    m_wizard->setBackEnabled(true);
    m_wizard->setNextEnabled(false);
    m_ui->m_button_request->setEnabled(true);
    setOutputsEnabled(true);
    m_ui->m_progress_bar->setValue(100);
}
