// The page contract: what a wizard step offers the frame.
#ifndef ORVALIS_WEBSERVICESETUPCHILDWIDGET_H
#define ORVALIS_WEBSERVICESETUPCHILDWIDGET_H

#include <QWidget>

class WebServiceSetupChildWidget : public QWidget {
    Q_OBJECT

public:
    explicit WebServiceSetupChildWidget(QWidget* parent = nullptr)
        : QWidget(parent) {}
    ~WebServiceSetupChildWidget() override = default;

    // The page became the current step: (re)load and set the wizard's Next button.
    virtual void enterStep() = 0;
    // The page stops being the current step: publish results, stop outstanding requests.
    virtual void leaveStep() = 0;
};

#endif // ORVALIS_WEBSERVICESETUPCHILDWIDGET_H
