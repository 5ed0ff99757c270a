// The box of one series output on the services step: tick to choose it, and its date rows.
#ifndef ORVALIS_WSOUTPUTWIDGET_H
#define ORVALIS_WSOUTPUTWIDGET_H

#include "model/Record.h"

#include <QDate>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QDateEdit;
class WebServiceOutputInfo;

namespace Ui {
class WsOutputWidget;
}

class WsOutputWidget : public QWidget {
    Q_OBJECT

public:
    WsOutputWidget(std::string translationContext, WebServiceOutputInfo* outputInfo,
                   QWidget* parent = nullptr);
    ~WsOutputWidget() override;

    // Parameter name to the date text as shown in its row.
    ParameterMap parameterValues() const { return m_parameterValues; }
    // Shows the given texts in the rows of their parameters where they read as dates in the row's
    // format; the other rows keep their dates.
    void setParameterValues(const ParameterMap& values);
    void setInputEnabled(bool enabled);

signals:
    void serviceSelectedSignal(WebServiceOutputInfo& ws_output);
    void serviceUnselectedSignal(WebServiceOutputInfo& ws_output);

private slots:
    void onCheckboxStateChanged(bool checked);
    void onDateChanged(QDate date);

private:
    void addDateRow(int kind, const std::string& parameter, const QString& caption);

    ParameterMap m_parameterValues;
    std::map<QDateEdit*, std::string> m_editParameters;
    std::string m_translationContext;
    WebServiceOutputInfo* m_outputInfo;
    std::unique_ptr<Ui::WsOutputWidget> m_ui;
};

#endif // ORVALIS_WSOUTPUTWIDGET_H
