/*
 * Lets the user edit the base address the service layer holds. The constructor fills the form from
 * the address in use and from UserSettings. accept() hands the text to setServiceBaseAddress first
 * and touches the stored setting only once that succeeds; rejecting changes neither.
 */
#include "app/ConfigDialog.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "services/ServiceAddress.h"
#include "settings/UserSettings.h"
#include "ui_ConfigDialog.h"

ConfigDialog::ConfigDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ConfigDialog) {
    m_ui->setupUi(this);
    setWindowTitle(translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_TITLE));
    m_ui->m_label_service_address->setText(
        withSuffix(translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_SERVICE_ADDRESS_LABEL), ":"));
    m_ui->m_label_session_note->setText(
        withSuffix(translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_SESSION_NOTE), "."));
    m_ui->m_check_box_remember->setText(translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_REMEMBER_ADDRESS));
    m_ui->m_line_edit_service_address->setText(QString::fromStdString(serviceBaseAddress()));
    // A non-empty stored address is what counts as remembered; no separate flag is read.
    m_ui->m_check_box_remember->setChecked(!UserSettings().serviceAddress().isEmpty());
    m_ui->m_label_error->hide();
    connect(m_ui->m_button_box, &QDialogButtonBox::accepted, this, &ConfigDialog::accept);
    connect(m_ui->m_button_box, &QDialogButtonBox::rejected, this, &ConfigDialog::reject);
}

ConfigDialog::~ConfigDialog() = default;

void ConfigDialog::accept() {
    if (!setServiceBaseAddress(m_ui->m_line_edit_service_address->text().trimmed())) {
        m_ui->m_label_error->setText(
            withSuffix(translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_INVALID_ADDRESS), "."));
        m_ui->m_label_error->show();
        return;
    }
    // Reads the address back instead of reusing the typed text, so the setting holds what the
    // service layer took. An unticked box stores an empty string, which leaves it unticked next
    // time.
    UserSettings().setServiceAddress(
        m_ui->m_check_box_remember->isChecked() ? QString::fromStdString(serviceBaseAddress()) : QString());
    QDialog::accept();
}
