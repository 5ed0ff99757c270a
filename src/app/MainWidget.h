// The first window: the list of web-service sets, each opening the setup wizard.
#ifndef ORVALIS_MAINWIDGET_H
#define ORVALIS_MAINWIDGET_H

#include "services/WebServiceSetRegistry.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QListWidgetItem;
class WebServiceSetupWidget;

namespace Ui {
class MainWidget;
}

class MainWidget : public QWidget {
    Q_OBJECT

public:
    explicit MainWidget(QWidget* parent = nullptr);
    ~MainWidget() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onDoubleClickWebServiceSetItem(QListWidgetItem* item);
    void onClickAboutButton();
    void onClickConfigButton();
    void onClickUpdateFolderButton();
    void onClickOpenFolderButton();

private:
    std::unique_ptr<Ui::MainWidget> ui;
    WebServiceSetRegistry m_registry;
    // The open wizard runs on one of our sets, so it must not outlive them.
    QPointer<WebServiceSetupWidget> m_wizard;
};

#endif // ORVALIS_MAINWIDGET_H
