#include "app/MainWidget.h"

#include "app/AboutDialog.h"
#include "app/ConfigDialog.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "app/WebServiceSetWidget.h"
#include "download/DownloadWizard.h"
#include "ui_MainWidget.h"
#include "widgets/ScreenCentre.h"
#include "widgets/WindowGeometry.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QListWidgetItem>

MainWidget::MainWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::MainWidget) {
    m_ui->setupUi(this);
    setWindowTitle(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE));
    m_ui->m_label_services_list->setText(
        withSuffix(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WEB_SERVICES_LIST_LABEL), ":"));
    m_ui->m_tool_button_about->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_ABOUT_TOOLTIP));
    m_ui->m_tool_button_config->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_CONFIG_TOOLTIP));
    m_ui->m_tool_button_refresh->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_REFRESH_TOOLTIP));

    for (WebServiceSet* set : m_registry.sets()) {
        auto* row = new WebServiceSetWidget(set);
        auto* item = new QListWidgetItem(m_ui->m_list_widget);
        item->setSizeHint(row->sizeHint());
        m_ui->m_list_widget->setItemWidget(item, row);
    }

    connect(m_ui->m_list_widget, &QListWidget::itemDoubleClicked, this,
            &MainWidget::onDoubleClickWebServiceSetItem);
    connect(m_ui->m_tool_button_about, &QAbstractButton::clicked, this, &MainWidget::onClickAboutButton);
    connect(m_ui->m_tool_button_config, &QAbstractButton::clicked, this, &MainWidget::onClickConfigButton);
    keepWindowGeometry(this, QStringLiteral("main"));
}

MainWidget::~MainWidget() {
    if (m_wizard) {
        m_wizard->forgetMainWidget();
        delete m_wizard;
    }
}

void MainWidget::onDoubleClickWebServiceSetItem(QListWidgetItem* item) {
    auto* row = qobject_cast<WebServiceSetWidget*>(m_ui->m_list_widget->itemWidget(item));
    if (!row)
        return;
    hide();
    m_wizard = createDownloadWizard(row->set(), this);
    if (!keepWindowGeometry(m_wizard, QStringLiteral("wizard")))
        centreOnScreen(m_wizard);
    m_wizard->show();
}

void MainWidget::onClickAboutButton() {
    auto* dialog = new AboutDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainWidget::onClickConfigButton() {
    auto* dialog = new ConfigDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
