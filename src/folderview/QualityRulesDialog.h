// The quality rules' settings of the folder view, chosen in a dialog (remembered by the window).
#ifndef ORVALIS_QUALITYRULESDIALOG_H
#define ORVALIS_QUALITYRULESDIALOG_H

#include "quality/QualityRules.h"

#include <QDialog>

#include <memory>

namespace Ui {
class QualityRulesDialog;
}

class QualityRulesDialog : public QDialog {
    Q_OBJECT

public:
    explicit QualityRulesDialog(const QualitySettings& settings, QWidget* parent = nullptr);
    ~QualityRulesDialog() override;

    QualitySettings settings() const;
    void setSettings(const QualitySettings& settings);
    // The CSV of places (columns code, latitude, longitude) for the stations the folder's record does
    // not place, as orvalis-download's --places; empty for none.
    QString placesFile() const;
    void setPlacesFile(const QString& path);

private:
    std::unique_ptr<Ui::QualityRulesDialog> m_ui;
};

#endif // ORVALIS_QUALITYRULESDIALOG_H
