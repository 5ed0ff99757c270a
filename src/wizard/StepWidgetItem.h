// One numbered step caption of the wizard; bold blue while it is the current step, grey otherwise.
#ifndef ORVALIS_STEPWIDGETITEM_H
#define ORVALIS_STEPWIDGETITEM_H

#include <QWidget>

#include <memory>

namespace Ui {
class StepWidgetItem;
}

class StepWidgetItem : public QWidget {
    Q_OBJECT

public:
    StepWidgetItem(const QString& title, int number, bool selected, QWidget* parent = nullptr);
    ~StepWidgetItem() override;

    void setTitle(const QString& title);
    void setSelected();
    void setUnselected();

private:
    QString m_title;
    QString m_number;
    std::unique_ptr<Ui::StepWidgetItem> m_ui;
};

#endif // ORVALIS_STEPWIDGETITEM_H
