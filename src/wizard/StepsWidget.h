// The row of step captions above the wizard's page; it keeps the wizard's current step.
#ifndef ORVALIS_STEPSWIDGET_H
#define ORVALIS_STEPSWIDGET_H

#include <QList>
#include <QWidget>

#include <memory>

class StepWidgetItem;

namespace Ui {
class StepsWidget;
}

class StepsWidget : public QWidget {
    Q_OBJECT

public:
    explicit StepsWidget(QWidget* parent = nullptr);
    ~StepsWidget() override;

    // Appends a caption numbered after the others; the first one becomes current. Returns its index.
    int addStep(const QString& title);
    int currentIndex() const { return m_currentIndex; }
    bool hasNext() const { return m_currentIndex < m_items.size() - 1; }
    bool hasPrevious() const { return m_currentIndex > 0; }
    bool moveNext();
    bool movePrevious();

private:
    int m_currentIndex;
    QList<StepWidgetItem*> m_items; // Qt children
    std::unique_ptr<Ui::StepsWidget> m_ui;
};

#endif // ORVALIS_STEPSWIDGET_H
