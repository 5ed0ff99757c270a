// The box of one series output on the services step: tick to choose it, and its date rows.
#ifndef ORVALIS_WSOUTPUTWIDGET_H
#define ORVALIS_WSOUTPUTWIDGET_H

#include "model/Record.h"
#include "model/SeriesLevel.h"

#include <QDate>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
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

    // Parameter name to the date text of its row in the row's format, with ASCII digits whatever
    // the locale shows.
    ParameterMap parameterValues() const { return m_parameterValues; }
    // False when the first date row lies after the last one, at the rows' resolution.
    bool datesInOrder() const;
    // Shows the given texts in the rows of their parameters where they read as dates in the row's
    // format; the other rows keep their dates.
    void setParameterValues(const ParameterMap& values);
    void setInputEnabled(bool enabled);
    bool isTicked() const;
    // The rows the series are made of, as chosen in the box.
    LevelChoice levelChoice() const;
    void setLevelChoice(LevelChoice choice);
    // Ticks or unticks the box as the user's click does, signals included.
    void setTicked(bool ticked);

signals:
    void serviceSelectedSignal(WebServiceOutputInfo& ws_output);
    void serviceUnselectedSignal(WebServiceOutputInfo& ws_output);
    // A date row changed; datesInOrder may have changed with it.
    void datesChangedSignal();

private slots:
    void onCheckboxStateChanged(bool checked);
    void onDateChanged(QDate date);

private:
    // Adds a row and gives its layout.
    QHBoxLayout* addDateRow(int kind, const std::string& parameter, const QString& caption);
    // The date's text as sent: the row's format, ASCII digits.
    static std::string parameterText(const QDateEdit* editor);
    void showDatesOrder();

    ParameterMap m_parameterValues;
    std::map<QDateEdit*, std::string> m_editParameters;
    std::vector<std::pair<QDateEdit*, int>> m_rows; // in order, with their resolution
    std::string m_translationContext;
    WebServiceOutputInfo* m_outputInfo;
    std::unique_ptr<Ui::WsOutputWidget> m_ui;
    QLabel* m_label_dates_order = nullptr; // beside the last date row
    QComboBox* m_combo_level = nullptr;    // the set's default, raw, best, consisted
};

#endif // ORVALIS_WSOUTPUTWIDGET_H
