/*
 * Fills one list row from its set: the constructor builds the form, fetches the icon from the
 * set's own resource file and translates the name and description under the set's translation
 * context.
 */
#include "app/WebServiceSetWidget.h"

#include "app/Translation.h"
#include "model/WebServiceSet.h"
#include "ui_WebServiceSetWidget.h"

#include <QIcon>
#include <QPixmap>
#include <QResource>

namespace {
const QString ResourceRoot = QStringLiteral("/service");
}

WebServiceSetWidget::WebServiceSetWidget(WebServiceSet* set, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WebServiceSetWidget)
    , m_set(set) {
    ui->setupUi(this);
    loadIcon();
    ui->m_label_main->setText(translate(m_set->translationContext(), m_set->nameKey()));
    ui->m_label_short_description->setText(
        withSuffix(translate(m_set->translationContext(), m_set->descriptionKey()), "."));
}

WebServiceSetWidget::~WebServiceSetWidget() = default;

void WebServiceSetWidget::loadIcon() {
    // Registered only while the picture is read; without the file the row has no icon.
    const QString file = m_set->resourceFilePath();
    if (!QResource::registerResource(file, ResourceRoot))
        return;
    // The constructor decodes the picture into memory, so the pixmap stays usable after the file
    // is unregistered. An unreadable picture gives a null pixmap, and the image widget is then
    // left as it was.
    const QPixmap pixmap(QStringLiteral(":/service/") + QString::fromStdString(m_set->iconPath()));
    QResource::unregisterResource(file, ResourceRoot);
    if (!pixmap.isNull())
        ui->m_widget_image->setIcon(QIcon(pixmap));
}
