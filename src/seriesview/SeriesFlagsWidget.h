// The series view's flags: the days the quality rules flag in the file, by date, with the rule and
// what was seen. Copied or exported as the CSV that `orvalis-download check` writes for the file, or
// for the folder it was opened from. The file is never changed.
#ifndef ORVALIS_SERIESFLAGSWIDGET_H
#define ORVALIS_SERIESFLAGSWIDGET_H

#include "quality/QualityRules.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class SeriesFlagsWidget;
}

class FlagTableModel;

class SeriesFlagsWidget : public QWidget {
    Q_OBJECT

public:
    explicit SeriesFlagsWidget(QWidget* parent = nullptr);
    ~SeriesFlagsWidget() override;

    // The flags of the file at `path` (by day), its values of that kind, as orvalis-download check
    // finds them with `options`: over the file alone, or with `ofFolder` over its folder's stations.
    void setFlags(const QString& path, const QString& code, SeriesKind kind,
                  const std::vector<DayFlag>& flags, const QStringList& options, bool ofFolder);
    // The rows of orvalis-download check, header included.
    QByteArray flagsCsv() const;
    // False when the file could not be written.
    bool exportFlags(const QString& path) const;

signals:
    // A row was chosen: the day to show.
    void dayChosenSignal(int32_t day);

private slots:
    void onClickCopyButton();
    void onClickExportButton();

private:
    std::unique_ptr<Ui::SeriesFlagsWidget> m_ui;
    FlagTableModel* m_model;
    QString m_folder;
    QString m_code;
};

// A rule's name and a flag's detail in the user's language.
QString qualityRuleDisplayName(QualityRule rule);
QString flagDetailDisplayText(const DayFlag& flag, SeriesKind kind);

#endif // ORVALIS_SERIESFLAGSWIDGET_H
