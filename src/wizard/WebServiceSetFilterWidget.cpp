/*
 * Builds one group widget per group of the set and ties the wizard's Next button to whether all of
 * them report a complete configuration. Each group's signal leads to the same check, which does
 * nothing unless this page is the current step. Leaving the page rewrites the wizard's filter map
 * from the groups' parameters.
 */
#include "wizard/WebServiceSetFilterWidget.h"

#include "model/WebServiceSet.h"
#include "ui_WebServiceSetFilterWidget.h"
#include "wizard/WebServiceListInputGroupWidget.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QSpacerItem>
#include <QVBoxLayout>

WebServiceSetFilterWidget::WebServiceSetFilterWidget(WebServiceSet* set, ParameterMap* filterValues,
                                                     WebServiceSetupWidget* wizard)
    : WebServiceSetupChildWidget(wizard)
    , m_set(set)
    , m_wizard(wizard)
    , m_filterValues(filterValues)
    , m_ui(new Ui::WebServiceSetFilterWidget) {
    m_ui->setupUi(this);
    m_wizard->setNextEnabled(false);
    for (WebServiceListInputGroup* group : m_set->groups()) {
        auto* groupWidget = new WebServiceListInputGroupWidget(group, m_set->translationContext(), this);
        groupWidget->setChecked(false);
        m_ui->verticalLayout->addWidget(groupWidget);
        connect(groupWidget, &WebServiceListInputGroupWidget::informationSettedSignal, this,
                &WebServiceSetFilterWidget::verifyConfigurationSetted);
        m_groups.append(groupWidget);
    }
    m_ui->verticalLayout->addItem(new QSpacerItem(20, 2000, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
WebServiceSetFilterWidget::~WebServiceSetFilterWidget() = default;

void WebServiceSetFilterWidget::enterStep() {
    m_current = true;
    verifyConfigurationSetted();
}

void WebServiceSetFilterWidget::leaveStep() {
    m_current = false;
    // Without this, choices from an earlier visit to the step would stay in the map.
    m_filterValues->clear();
    for (WebServiceListInputGroupWidget* group : m_groups) {
        const ParameterMap parameters = group->parameters();
        m_filterValues->insert(parameters.begin(), parameters.end());
    }
}

void WebServiceSetFilterWidget::verifyConfigurationSetted() {
    if (!m_current)
        return;
    bool allSet = true;
    for (WebServiceListInputGroupWidget* group : m_groups) {
        if (!group->isConfigurationSet()) {
            allSet = false;
            break;
        }
    }
    // A set without groups leaves allSet true, so the user can go on.
    m_wizard->setNextEnabled(allSet);
}
