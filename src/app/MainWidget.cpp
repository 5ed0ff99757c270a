/*
 * Opens further windows from a list of service sets and from tool buttons. The constructor makes
 * one row per set in m_registry; a double-click hides this window and builds a wizard on the set
 * read back from the row. m_wizard tracks that wizard so the destructor can delete it before the
 * sets go. The About and settings dialogs are children of this window, while the update window has
 * no parent and frees itself on closing.
 */
#include "app/MainWidget.h"

#include "app/AboutDialog.h"
#include "app/ConfigDialog.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "app/WebServiceSetWidget.h"
#include "download/DownloadWizard.h"
#include "folderview/FolderViewKeys.h"
#include "folderview/FolderWindow.h"
#include "settings/UserSettings.h"
#include "ui_MainWidget.h"
#include "updateview/UpdateFolderWindow.h"
#include "widgets/FolderDialog.h"
#include "widgets/ScreenCentre.h"
#include "widgets/WindowGeometry.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QListWidgetItem>

MainWidget::MainWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MainWidget) {
    ui->setupUi(this);
    setWindowTitle(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE));
    ui->m_label_services_list->setText(
        withSuffix(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WEB_SERVICES_LIST_LABEL), ":"));
    ui->m_tool_button_about->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_ABOUT_TOOLTIP));
    ui->m_tool_button_config->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_CONFIG_TOOLTIP));
    ui->m_tool_button_open_folder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->m_tool_button_open_folder->setToolTip(
        withSuffix(translate(folder_view::CONTEXT, folder_view::FOLDER_VIEW_OPEN_BUTTON), "..."));
    ui->m_tool_button_update_folder->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_UPDATE_FOLDER_TOOLTIP));
    ui->m_tool_button_refresh->setToolTip(
        translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_REFRESH_TOOLTIP));

    // The item only reserves the space: setItemWidget does not size it to the widget, hence the
    // explicit size hint. The list takes ownership of the row widget.
    for (WebServiceSet* set : m_registry.sets()) {
        auto* row = new WebServiceSetWidget(set);
        auto* item = new QListWidgetItem(ui->m_list_widget);
        item->setSizeHint(row->sizeHint());
        ui->m_list_widget->setItemWidget(item, row);
    }
    // A row's description wraps to the list's width: the row is as tall as that needs, no taller.
    ui->m_list_widget->viewport()->installEventFilter(this);

    connect(ui->m_list_widget, &QListWidget::itemDoubleClicked, this,
            &MainWidget::onDoubleClickWebServiceSetItem);
    connect(ui->m_tool_button_about, &QAbstractButton::clicked, this, &MainWidget::onClickAboutButton);
    connect(ui->m_tool_button_config, &QAbstractButton::clicked, this, &MainWidget::onClickConfigButton);
    connect(ui->m_tool_button_update_folder, &QAbstractButton::clicked, this,
            &MainWidget::onClickUpdateFolderButton);
    connect(ui->m_tool_button_open_folder, &QAbstractButton::clicked, this,
            &MainWidget::onClickOpenFolderButton);
    keepWindowGeometry(this, QStringLiteral("main"));
}

// Refits the rows whenever the list's viewport changes width. A row that wraps is asked for its
// height at the new width; others keep their hinted height. The event is passed on, so the list
// still handles its own resize.
bool MainWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->m_list_widget->viewport() && event->type() == QEvent::Resize) {
        const int width = ui->m_list_widget->viewport()->width();
        for (int i = 0; i < ui->m_list_widget->count(); ++i) {
            QListWidgetItem* item = ui->m_list_widget->item(i);
            const QWidget* row = ui->m_list_widget->itemWidget(item);
            const QSize size(width, row->hasHeightForWidth() ? row->heightForWidth(width)
                                                             : row->sizeHint().height());
            // A new hint can make the scroll bar come or go, which resizes the viewport again;
            // leaving matching rows alone lets this settle.
            if (item->sizeHint() != size)
                item->setSizeHint(size);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// This body runs before the members are destroyed, so the wizard goes while m_registry still
// exists. The QPointer is null if the wizard was deleted earlier, and then nothing is left to do.
MainWidget::~MainWidget() {
    if (m_wizard) {
        m_wizard->forgetMainWidget();
        delete m_wizard;
    }
}

void MainWidget::onDoubleClickWebServiceSetItem(QListWidgetItem* item) {
    // The cast gives null for an item without a set row, and the window then stays visible.
    auto* row = qobject_cast<WebServiceSetWidget*>(ui->m_list_widget->itemWidget(item));
    if (!row)
        return;
    hide();
    m_wizard = createDownloadWizard(row->set(), this);
    // Centred only when keepWindowGeometry returns false, so a position it has applied is not
    // overridden.
    if (!keepWindowGeometry(m_wizard, QStringLiteral("wizard")))
        centreOnScreen(m_wizard);
    m_wizard->show();
}

void MainWidget::onClickAboutButton() {
    // open() returns at once, so the dialog must live on the heap: it deletes itself on closing,
    // or goes with this window as its parent.
    auto* dialog = new AboutDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Nothing is read back here, since ConfigDialog applies the address itself when accepted.
void MainWidget::onClickConfigButton() {
    auto* dialog = new ConfigDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// A window of its own per folder, as for the update.
void MainWidget::onClickOpenFolderButton() {
    const QString folder = FolderDialog::getExistingDirectory(
        this, translate(folder_view::CONTEXT, folder_view::FOLDER_VIEW_OPEN_DIALOG),
        UserSettings().outputFolder(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled chooser returns an empty string.
    if (folder.isEmpty())
        return;
    FolderWindow* window = openFolderView(folder);
    window->setWindowIcon(windowIcon());
    centreOnScreen(window);
}

// A window of its own per folder; it goes when closed, its run with it.
void MainWidget::onClickUpdateFolderButton() {
    const QString folder = FolderDialog::getExistingDirectory(
        this, translate(view::CONTEXT, view::UPDATE_OPEN_FOLDER_DIALOG_TEXT), UserSettings().outputFolder(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    auto* window = new UpdateFolderWindow(folder);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Without a parent the window has none to take an icon from, so it is given this one's.
    window->setWindowIcon(windowIcon());
    centreOnScreen(window);
    window->show();
}
