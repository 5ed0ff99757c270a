// One row of the main window's list: a set's icon, name and short description.
#ifndef ORVALIS_WEBSERVICESETWIDGET_H
#define ORVALIS_WEBSERVICESETWIDGET_H

#include <QWidget>

#include <memory>

class WebServiceSet;

namespace Ui {
class WebServiceSetWidget;
}

class WebServiceSetWidget : public QWidget {
    Q_OBJECT

public:
    explicit WebServiceSetWidget(WebServiceSet* set, QWidget* parent = nullptr);
    ~WebServiceSetWidget() override;

    WebServiceSet* set() const { return m_set; }

private:
    void loadIcon();

    std::unique_ptr<Ui::WebServiceSetWidget> ui;
    WebServiceSet* m_set; // owned by the registry
};

#endif // ORVALIS_WEBSERVICESETWIDGET_H
