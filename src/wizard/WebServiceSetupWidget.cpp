/*
 * Runs the steps as one window: addPage fills the map from step index to page, and next() and
 * previous() move the step widget first, then swap the pages found under the index before and
 * after the move. The old page is left before the new one is entered, so results it publishes are
 * ready to be read. Home and Conclude share one exit that leaves the current page, shows the main
 * window and closes the wizard.
 */
#include "wizard/WebServiceSetupWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "ui_WebServiceSetupWidget.h"
#include "widgets/ScreenCentre.h"
#include "wizard/WebServiceSetupChildWidget.h"

WebServiceSetupWidget::WebServiceSetupWidget(WebServiceSet* set, QWidget* mainWidget)
    : QWidget(nullptr)
    , m_ui(new Ui::WebServiceSetupWidget)
    , m_concludeMode(false)
    , m_mainWidget(mainWidget)
    , m_set(set) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    setWindowTitle(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE));
    m_ui->m_button_back->setText(translate(view::CONTEXT, view::BUTTON_BACK));
    m_ui->m_button_next->setText(translate(view::CONTEXT, view::BUTTON_NEXT));
    m_ui->m_button_home->setToolTip(translate(view::CONTEXT, view::BUTTON_HOME_TOOLTIP));

    connect(m_ui->m_button_back, &QAbstractButton::clicked, this, &WebServiceSetupWidget::previous);
    connect(m_ui->m_button_next, &QAbstractButton::clicked, this, &WebServiceSetupWidget::next);
    connect(m_ui->m_button_home, &QAbstractButton::clicked, this, &WebServiceSetupWidget::onClickHomeButton);
}

// Also reached when the user closes the window by its frame; after Home or Conclude the flag makes
// this call do nothing.
WebServiceSetupWidget::~WebServiceSetupWidget() {
    showMainWidget();
}

void WebServiceSetupWidget::setNextEnabled(bool enabled) {
    m_ui->m_button_next->setEnabled(enabled);
}

void WebServiceSetupWidget::setBackEnabled(bool enabled) {
    m_ui->m_button_back->setEnabled(enabled);
}

void WebServiceSetupWidget::addPage(WebServiceSetupChildWidget* page, const QString& title) {
    // A page made without a parent would outlive the wizard if the user never reaches it.
    if (!page->parentWidget())
        page->setParent(this);
    const int index = m_ui->m_steps_widget->addStep(title);
    if (index == m_ui->m_steps_widget->currentIndex()) {
        page->enterStep();
        setBackEnabled(false);
        m_ui->verticalLayout_2->addWidget(page);
    } else {
        page->hide();
    }
    m_pages[index] = page;
}

void WebServiceSetupWidget::replaceContent(WebServiceSetupChildWidget* oldPage,
                                           WebServiceSetupChildWidget* newPage) {
    oldPage->leaveStep();
    oldPage->hide();
    m_ui->verticalLayout_2->removeWidget(oldPage);
    m_ui->verticalLayout_2->addWidget(newPage);
}

void WebServiceSetupWidget::setNextText(const std::string& key, bool concludeMode) {
    m_ui->m_button_next->setText(translate(view::CONTEXT, key));
    m_concludeMode = concludeMode;
}

void WebServiceSetupWidget::next() {
    StepsWidget* steps = m_ui->m_steps_widget;
    WebServiceSetupChildWidget* oldPage = m_pages.at(steps->currentIndex());
    // On the last step there is nowhere to move to, and the click counts as Conclude.
    if (!steps->moveNext()) {
        if (m_concludeMode)
            onClickHomeButton();
        return;
    }
    WebServiceSetupChildWidget* newPage = m_pages.at(steps->currentIndex());
    replaceContent(oldPage, newPage);
    setBackEnabled(true);
    // A default that enterStep below may change, so it has to come first. On the last step the
    // button starts disabled, and Conclude works once the page enables it.
    setNextEnabled(steps->hasNext());
    if (steps->hasNext())
        setNextText(view::BUTTON_NEXT, false);
    else
        setNextText(view::BUTTON_CONCLUDE, true);
    newPage->enterStep();
    newPage->show();
}

void WebServiceSetupWidget::previous() {
    StepsWidget* steps = m_ui->m_steps_widget;
    WebServiceSetupChildWidget* oldPage = m_pages.at(steps->currentIndex());
    if (!steps->movePrevious())
        return;
    WebServiceSetupChildWidget* newPage = m_pages.at(steps->currentIndex());
    replaceContent(oldPage, newPage);
    setBackEnabled(steps->hasPrevious());
    // Next starts enabled when going back; enterStep may still switch it off, as the filter step
    // does when a group is not set.
    setNextEnabled(true);
    if (steps->hasNext())
        setNextText(view::BUTTON_NEXT, false);
    newPage->enterStep();
    newPage->show();
}

void WebServiceSetupWidget::onClickHomeButton() {
    // leaveStep lets the page publish its results and stop its requests here, because this exit
    // does not pass through replaceContent.
    m_pages.at(m_ui->m_steps_widget->currentIndex())->leaveStep();
    showMainWidget();
    close();
}

void WebServiceSetupWidget::showMainWidget() {
    // Home or Conclude show it before the wizard is destroyed; once is enough, and by then the
    // main window may have opened another wizard and hidden itself again.
    if (m_mainWidgetShown || !m_mainWidget)
        return;
    m_mainWidgetShown = true;
    centreOnScreen(m_mainWidget);
    m_mainWidget->show();
}
