// The filter step: one filter group per group of the set; its choices become the station search's filters.
#ifndef ORVALIS_WEBSERVICESETFILTERWIDGET_H
#define ORVALIS_WEBSERVICESETFILTERWIDGET_H

#include "model/Record.h"
#include "wizard/WebServiceSetupChildWidget.h"

#include <QList>

#include <memory>

class WebServiceListInputGroupWidget;
class WebServiceSet;
class WebServiceSetupWidget;

namespace Ui {
class WebServiceSetFilterWidget;
}

class WebServiceSetFilterWidget : public WebServiceSetupChildWidget {
    Q_OBJECT

public:
    WebServiceSetFilterWidget(WebServiceSet* set, ParameterMap* filterValues, WebServiceSetupWidget* wizard);
    ~WebServiceSetFilterWidget() override;

    void enterStep() override;
    void leaveStep() override;

private slots:
    void verifyConfigurationSetted();

private:
    WebServiceSet* m_set;
    WebServiceSetupWidget* m_wizard;
    ParameterMap* m_filterValues;                    // the wizard's
    QList<WebServiceListInputGroupWidget*> m_groups; // Qt children
    std::unique_ptr<Ui::WebServiceSetFilterWidget> m_ui;
    // Groups keep loading after the step is left; their reports must not touch a later step's Next.
    bool m_current = false;
};

#endif // ORVALIS_WEBSERVICESETFILTERWIDGET_H
