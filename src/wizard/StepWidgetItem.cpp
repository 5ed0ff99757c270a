/*
 * Shows a number and a title in one label and switches that label's style sheet between two looks.
 */
#include "wizard/StepWidgetItem.h"

#include "ui_StepWidgetItem.h"

StepWidgetItem::StepWidgetItem(const QString& title, int number, bool selected, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::StepWidgetItem) {
    m_ui->setupUi(this);
    // A selected item keeps the look setupUi() gave it.
    if (!selected)
        setUnselected();
    // Must be set before setTitle(), which puts it in front of the title.
    m_number = QString::number(number, 10);
    setTitle(title);
}

StepWidgetItem::~StepWidgetItem() = default;

void StepWidgetItem::setTitle(const QString& title) {
    m_title = title;
    m_ui->m_label_content->setText(m_number + QStringLiteral(". ") + m_title);
}

void StepWidgetItem::setSelected() {
    m_ui->m_label_content->setStyleSheet(
        QStringLiteral("QLabel {font: bold 10pt \"Sans Serif\"; color: rgb(2, 57, 175); }"));
}

void StepWidgetItem::setUnselected() {
    m_ui->m_label_content->setStyleSheet(QStringLiteral("QLabel { color: rgb(100, 100, 100); }"));
}
