#include "app/AboutDialog.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "services/ServiceAddress.h"
#include "ui_AboutDialog.h"

namespace {
QString caption(const std::string& key) {
    return withSuffix(translate(view::CONTEXT, key), ":");
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::AboutDialog) {
    m_ui->setupUi(this);
    setWindowTitle(translate(view::CONTEXT, view::VIEW_ABOUT_DIALOG_TITLE));
    // The program's name as its windows are titled, in the user's language.
    m_ui->m_label_program->setText(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE));
    m_ui->m_label_text->setText(withSuffix(translate(view::CONTEXT, view::VIEW_ABOUT_DIALOG_TEXT), "."));
    m_ui->m_label_version_caption->setText(caption(view::VIEW_ABOUT_DIALOG_VERSION));
    m_ui->m_label_version->setText(QStringLiteral(ORVALIS_VERSION));
    m_ui->m_label_qt_version_caption->setText(caption(view::VIEW_ABOUT_DIALOG_QT_VERSION));
    m_ui->m_label_qt_version->setText(QString::fromLatin1(qVersion()));
    m_ui->m_label_service_address_caption->setText(caption(view::VIEW_ABOUT_DIALOG_SERVICE_ADDRESS));
    m_ui->m_label_service_address->setText(QString::fromStdString(serviceBaseAddress()));
    m_ui->m_label_license_caption->setText(caption(view::VIEW_ABOUT_DIALOG_LICENSE));
    m_ui->m_label_license->setText(QStringLiteral("GPL-3.0-or-later"));
    connect(m_ui->m_button_box, &QDialogButtonBox::rejected, this, &AboutDialog::reject);
    // The wrapped description decides the height: give it a width that reads well, then let the
    // layout make the dialog as tall as every line needs, at any scale.
    m_ui->m_label_text->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    adjustSize();
}

AboutDialog::~AboutDialog() = default;
