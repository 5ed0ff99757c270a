/*
 * Builds a checkable box for one output, with a date row per input field and a choice of level.
 * Each date edit goes through onDateChanged, which stores the row's text under its parameter,
 * updates the warning about reversed dates and then tells listeners. Ticking the box emits a
 * signal that carries the output itself. The widget keeps only a pointer to that output, which
 * must outlive it.
 */
#include "download/WsOutputWidget.h"
#include "ui_WsOutputWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "model/WebServiceInfo.h"
#include "model/YearMonth.h"
#include "widgets/LevelChoiceBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

WsOutputWidget::WsOutputWidget(std::string translationContext, WebServiceOutputInfo* outputInfo,
                               QWidget* parent)
    : QWidget(parent)
    , m_translationContext(std::move(translationContext))
    , m_outputInfo(outputInfo)
    , m_ui(new Ui::WsOutputWidget) {
    m_ui->setupUi(this);
    setWindowTitle(QString());

    m_ui->m_group_box->setTitle(translate(m_translationContext, m_outputInfo->nameKey()));
    m_ui->m_label_description_form->setText(
        withSuffix(translate(view::CONTEXT, view::SERVICES_FORM_DESCRIPTION), ":"));
    m_ui->m_label_desc_content->setText(
        withSuffix(translate(m_translationContext, m_outputInfo->descriptionKey()), "."));

    // Stays null when the output has no input fields. The order of the fields matters, because
    // datesInOrder takes the first row as the start and the last as the end.
    QHBoxLayout* lastRow = nullptr;
    for (const WebServiceInputField& field : m_outputInfo->inputFields())
        lastRow = addDateRow(field.kind, field.parameter,
                             withSuffix(translate(m_translationContext, field.captionKey), ":"));
    // Why such a range cannot be asked for, beside the row that ends it.
    if (lastRow && m_rows.size() > 1) {
        m_label_dates_order =
            new QLabel(withSuffix(translate(view::CONTEXT, view::SERVICES_DATES_REVERSED), "."));
        m_label_dates_order->setObjectName(QStringLiteral("m_label_dates_order"));
        m_label_dates_order->setStyleSheet(QStringLiteral("color: #b3261e;"));
        // Position 1 lies between the editor and the stretching spacer, so the warning stands
        // right beside the date.
        lastRow->insertWidget(1, m_label_dates_order);
        // Every row starts at the current date, so the range is in order at first.
        m_label_dates_order->hide();
    }

    // Which rows the values come from: the set's own rule first, as it always was.
    m_combo_level = new QComboBox();
    m_combo_level->setObjectName(QStringLiteral("m_combo_level"));
    auto* levelLabel = new QLabel();
    fillLevelChoices(m_combo_level, levelLabel, translate(m_translationContext, "OUTPUT_LEVEL_DEFAULT"));
    auto* levelRow = new QHBoxLayout();
    levelRow->addWidget(m_combo_level);
    levelRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ui->formLayout->addRow(levelLabel, levelRow);

    // clicked comes from the user's click and not from setChecked, so the line below emits no
    // signal, and setTicked has to call the slot itself.
    connect(m_ui->m_group_box, &QGroupBox::clicked, this, &WsOutputWidget::onCheckboxStateChanged);
    m_ui->m_group_box->setChecked(false);
}

WsOutputWidget::~WsOutputWidget() = default;

QHBoxLayout* WsOutputWidget::addDateRow(int kind, const std::string& parameter, const QString& caption) {
    auto* label = new QLabel(caption);
    auto* editor = new QDateEdit();
    editor->setObjectName(QString::fromStdString(parameter));
    auto* row = new QHBoxLayout();
    row->addWidget(editor);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Set before dateChanged is connected, so that building the rows does not announce a change.
    editor->setDate(QDate::currentDate());
    m_ui->formLayout->addRow(label, row);
    switch (kind) {
    case Day:
        editor->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        break;
    case Month:
        editor->setDisplayFormat(QStringLiteral("MM/yyyy"));
        break;
    case Year:
        editor->setDisplayFormat(QStringLiteral("yyyy"));
        break;
    default:
        break;
    }
    connect(editor, &QDateEdit::dateChanged, this, &WsOutputWidget::onDateChanged);
    // Must follow the choice of format, which parameterText reads from the editor. It fills in the
    // value for a row the user never touches.
    m_parameterValues[parameter] = parameterText(editor);
    m_editParameters[editor] = parameter;
    m_rows.emplace_back(editor, kind);
    return row;
}

std::string WsOutputWidget::parameterText(const QDateEdit* editor) {
    // The editor's own text follows the locale's digits ("٠١/٢٠١٩" in Arabic); the service reads ASCII.
    return QLocale::c().toString(editor->date(), editor->displayFormat()).toStdString();
}

// Compares only what the rows show. A month row still holds a day: 20 March as the start and 5
// March as the end are the same month and so in order, though the full dates are reversed. With
// fewer than two rows there is nothing to compare.
bool WsOutputWidget::datesInOrder() const {
    if (m_rows.size() < 2)
        return true;
    const auto at = [](const std::pair<QDateEdit*, int>& row) {
        const QDate date = row.first->date();
        switch (row.second) {
        case Month:
            return qint64(YearMonth::of(date).index());
        case Year:
            return qint64(date.year());
        default:
            return date.toJulianDay();
        }
    };
    return at(m_rows.front()) <= at(m_rows.back());
}

void WsOutputWidget::showDatesOrder() {
    // The label exists only where there are at least two date rows.
    if (m_label_dates_order)
        m_label_dates_order->setVisible(!datesInOrder());
}

void WsOutputWidget::setParameterValues(const ParameterMap& values) {
    for (const auto& [editor, parameter] : m_editParameters) {
        std::string text;
        if (!findValue(values, parameter, text))
            continue;
        // Reads with the same locale and format that parameterText writes with, so stored values
        // come back unchanged. In a month row "03/2019" becomes 1 March 2019 and is written as
        // "03/2019" again.
        const QDate date = QLocale::c().toDate(QString::fromStdString(text), editor->displayFormat());
        // A date outside the editor's limits is skipped, because the editor would otherwise move
        // it to the nearest limit and show a date nobody gave.
        if (date.isValid() && date >= editor->minimumDate() && date <= editor->maximumDate())
            editor->setDate(date); // dateChanged keeps m_parameterValues in step
    }
}

void WsOutputWidget::setInputEnabled(bool enabled) {
    m_ui->m_group_box->setEnabled(enabled);
}

LevelChoice WsOutputWidget::levelChoice() const {
    return chosenLevel(m_combo_level);
}

void WsOutputWidget::setLevelChoice(LevelChoice choice) {
    chooseLevel(m_combo_level, choice);
}

bool WsOutputWidget::isTicked() const {
    return m_ui->m_group_box->isChecked();
}

void WsOutputWidget::setTicked(bool ticked) {
    // Without this, setting the state it already has would announce the output a second time.
    if (ticked == isTicked())
        return;
    m_ui->m_group_box->setChecked(ticked);
    onCheckboxStateChanged(ticked);
}

void WsOutputWidget::onCheckboxStateChanged(bool checked) {
    if (checked)
        emit serviceSelectedSignal(*m_outputInfo);
    else
        emit serviceUnselectedSignal(*m_outputInfo);
}

void WsOutputWidget::onDateChanged(QDate) {
    // The slot serves every row and finds the changed one through sender(), so it has to be
    // reached by an editor's signal and not by a direct call.
    auto* editor = qobject_cast<QDateEdit*>(sender());
    auto found = m_editParameters.find(editor);
    if (found != m_editParameters.end())
        m_parameterValues[found->second] = parameterText(editor);
    showDatesOrder();
    emit datesChangedSignal();
}
