/*
 * Shows the thresholds of the quality rules in a form and reads them back. The widgets themselves
 * hold the state: setSettings() writes a QualitySettings into the spin boxes, and settings()
 * builds a new one from them. The places file travels apart from the settings, through
 * placesFile() and setPlacesFile(), so the constructor does not fill it and restoring the defaults
 * leaves it alone.
 */
#include "folderview/QualityRulesDialog.h"

#include "app/Translation.h"
#include "folderview/FolderViewKeys.h"
#include "ui_QualityRulesDialog.h"
#include "widgets/FolderDialog.h"

#include <QDir>
#include <QPushButton>

using namespace folder_view;

namespace {

QString caption(const std::string& key) {
    return withSuffix(translate(CONTEXT, key), ":");
}

} // namespace

QualityRulesDialog::QualityRulesDialog(const QualitySettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::QualityRulesDialog) {
    m_ui->setupUi(this);
    setWindowTitle(translate(CONTEXT, QUALITY_TITLE));
    m_ui->m_label_hint->setText(translate(CONTEXT, QUALITY_HINT));
    m_ui->m_label_max_daily->setText(caption(QUALITY_MAX_DAILY));
    m_ui->m_label_flat_days->setText(caption(QUALITY_FLAT_DAYS));
    m_ui->m_spin_flat_days->setSpecialValueText(translate(CONTEXT, QUALITY_FLAT_BY_SET));
    // The spin's own size hint leaves the text cut.
    m_ui->m_spin_flat_days->setMinimumWidth(
        m_ui->m_spin_flat_days->fontMetrics().horizontalAdvance(m_ui->m_spin_flat_days->specialValueText()) +
        48);
    m_ui->m_label_spike_factor->setText(caption(QUALITY_SPIKE_FACTOR));
    m_ui->m_label_isolated_mm->setText(caption(QUALITY_ISOLATED_MM));
    m_ui->m_label_isolated_km->setText(caption(QUALITY_ISOLATED_KM));
    m_ui->m_label_places->setText(caption(QUALITY_PLACES));
    m_ui->m_edit_places->setPlaceholderText(translate(CONTEXT, QUALITY_PLACES_NONE));
    // Measured from the translated placeholder, so this has to come after setPlaceholderText().
    m_ui->m_edit_places->setMinimumWidth(
        m_ui->m_edit_places->fontMetrics().horizontalAdvance(m_ui->m_edit_places->placeholderText()) + 24);
    m_ui->m_button_places_choose->setText(withSuffix(translate(CONTEXT, QUALITY_PLACES_CHOOSE), "..."));
    m_ui->m_button_places_clear->setText(translate(CONTEXT, QUALITY_PLACES_CLEAR));
    connect(m_ui->m_button_places_choose, &QPushButton::clicked, this, [this] {
        const QString path =
            FolderDialog::getOpenFileName(this, translate(CONTEXT, QUALITY_PLACES_CHOOSE),
                                          placesFile().isEmpty() ? QDir::homePath() : placesFile(),
                                          translate(CONTEXT, DOUBLE_MASS_CSV_FILTER));
        // An empty path, as from a cancelled choice, keeps the present file; clearing has its own
        // button.
        if (!path.isEmpty())
            setPlacesFile(path);
    });
    connect(m_ui->m_button_places_clear, &QPushButton::clicked, this, [this] { setPlacesFile(QString()); });
    // button() gives null unless the form's button box holds RestoreDefaults, and the pointer is
    // used unchecked.
    QPushButton* defaults = m_ui->m_buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults->setText(translate(CONTEXT, QUALITY_DEFAULTS));
    connect(defaults, &QPushButton::clicked, this, [this] { setSettings(QualitySettings()); });
    connect(m_ui->m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes last, once setupUi() has made the spin boxes and their ranges.
    setSettings(settings);
}

QualityRulesDialog::~QualityRulesDialog() = default;

// A spin box clamps what it is given to its range, so settings() can return a nearer value than
// the one passed in.
void QualityRulesDialog::setSettings(const QualitySettings& settings) {
    m_ui->m_spin_max_daily->setValue(settings.maxDaily);
    // The spin's lowest value stands for the set's own length.
    m_ui->m_spin_flat_days->setValue(settings.flatDays.value_or(m_ui->m_spin_flat_days->minimum()));
    m_ui->m_spin_spike_factor->setValue(settings.spikeFactor);
    m_ui->m_spin_isolated_mm->setValue(settings.isolatedMm);
    m_ui->m_spin_isolated_km->setValue(settings.isolatedKm);
}

QualitySettings QualityRulesDialog::settings() const {
    QualitySettings settings;
    settings.maxDaily = m_ui->m_spin_max_daily->value();
    // At the minimum flatDays stays as a new QualitySettings has it. A number of days equal to the
    // minimum therefore cannot be told from the set's own length.
    if (m_ui->m_spin_flat_days->value() != m_ui->m_spin_flat_days->minimum())
        settings.flatDays = m_ui->m_spin_flat_days->value();
    settings.spikeFactor = m_ui->m_spin_spike_factor->value();
    settings.isolatedMm = m_ui->m_spin_isolated_mm->value();
    settings.isolatedKm = m_ui->m_spin_isolated_km->value();
    return settings;
}

// Read from the property because the visible text has native separators; the property keeps the
// path as it was given. Before any setPlacesFile() it is unset and reads as empty, which means no
// file.
QString QualityRulesDialog::placesFile() const {
    return m_ui->m_edit_places->property("path").toString();
}

void QualityRulesDialog::setPlacesFile(const QString& path) {
    m_ui->m_edit_places->setProperty("path", path);
    m_ui->m_edit_places->setText(QDir::toNativeSeparators(path));
    m_ui->m_edit_places->setToolTip(QDir::toNativeSeparators(path));
}
