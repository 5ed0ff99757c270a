/*
 * Keeps a row of captions and the index of the current one. Moving restyles the old and the new
 * caption and reports false at either end, leaving the index alone.
 */
#include "wizard/StepsWidget.h"

#include "ui_StepsWidget.h"
#include "wizard/StepWidgetItem.h"

StepsWidget::StepsWidget(QWidget* parent)
    : QWidget(parent)
    , m_currentIndex(-1)
    , m_ui(new Ui::StepsWidget) {
    m_ui->setupUi(this);
}

StepsWidget::~StepsWidget() = default;

int StepsWidget::addStep(const QString& title) {
    const int count = m_items.size();
    if (count == 0)
        m_currentIndex = 0;
    // The first caption is created selected, matching the index 0 set above.
    auto* item = new StepWidgetItem(title, count + 1, count == 0, this);
    m_ui->horizontalLayout->addWidget(item);
    m_items.append(item);
    return count;
}

bool StepsWidget::moveNext() {
    // Without steps this compares -1 with -1 and returns before the list is indexed.
    if (m_currentIndex >= m_items.size() - 1)
        return false;
    m_items[m_currentIndex]->setUnselected();
    ++m_currentIndex;
    m_items[m_currentIndex]->setSelected();
    return true;
}

bool StepsWidget::movePrevious() {
    if (m_currentIndex < 1)
        return false;
    m_items[m_currentIndex]->setUnselected();
    --m_currentIndex;
    m_items[m_currentIndex]->setSelected();
    return true;
}
