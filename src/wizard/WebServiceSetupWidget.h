// The setup wizard: step captions, the current step's page, and Home, Back and Next.
#ifndef ORVALIS_WEBSERVICESETUPWIDGET_H
#define ORVALIS_WEBSERVICESETUPWIDGET_H

#include "model/Record.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class WebServiceSet;
class WebServiceSetupChildWidget;

namespace Ui {
class WebServiceSetupWidget;
}

class WebServiceSetupWidget : public QWidget {
    Q_OBJECT

public:
    // Top-level, destroyed when it closes; mainWidget is shown again on Home, Conclude or destruction.
    WebServiceSetupWidget(WebServiceSet* set, QWidget* mainWidget);
    ~WebServiceSetupWidget() override;

    void setNextEnabled(bool enabled);
    void setBackEnabled(bool enabled);

    // For a main window that goes away before the wizard: it must not be shown again.
    void forgetMainWidget() { m_mainWidget = nullptr; }

    // The steps in order, added by whoever creates the wizard; the first one added is shown.
    void addPage(WebServiceSetupChildWidget* page, const QString& title);
    WebServiceSet* set() const { return m_set; }
    // The hand-over containers: what the filter step chose, and the stations ticked.
    ParameterMap* filterValues() { return &m_filterValues; }
    RecordList* selectedStations() { return &m_selectedStations; }

private slots:
    void onClickHomeButton();
    void next();
    void previous();

private:
    void replaceContent(WebServiceSetupChildWidget* oldPage, WebServiceSetupChildWidget* newPage);
    void setNextText(const std::string& key, bool concludeMode);
    void showMainWidget();

    std::unique_ptr<Ui::WebServiceSetupWidget> m_ui;
    ParameterMap m_filterValues;
    std::map<int, WebServiceSetupChildWidget*> m_pages; // Qt children
    RecordList m_selectedStations;
    bool m_concludeMode;
    QPointer<QWidget> m_mainWidget;
    bool m_mainWidgetShown = false;
    WebServiceSet* m_set;
};

#endif // ORVALIS_WEBSERVICESETUPWIDGET_H
