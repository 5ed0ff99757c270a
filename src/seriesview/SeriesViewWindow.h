// A window for one downloaded series: the plot with its figures beside it, the completeness of each
// year, the summary with a sortable yearly table, and export of the plot (PNG, SVG) and the values (CSV). Its
// title names the station code.
#ifndef ORVALIS_SERIESVIEWWINDOW_H
#define ORVALIS_SERIESVIEWWINDOW_H

#include "quality/QualityRules.h"
#include "series/SeriesFileReader.h"
#include "series/SeriesLevels.h"
#include "series/SeriesStatistics.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QStandardItemModel;
class SeriesFiguresWidget;
class SeriesFlagsWidget;

namespace Ui {
class SeriesViewWindow;
}

class SeriesViewWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the file at once; a file that cannot be read shows why instead of the plot. Without a
    // kind, it is guessed from the values.
    explicit SeriesViewWindow(const QString& path, std::optional<SeriesKind> kind = std::nullopt,
                              QWidget* parent = nullptr);
    ~SeriesViewWindow() override;

    bool isReadable() const { return m_readable; }
    const SeriesFile& seriesFile() const { return m_file; }
    const SeriesStatistics& statistics() const { return m_statistics; }
    SeriesKind kind() const { return m_statistics.kind; }
    void setKind(SeriesKind kind);

    // PNG, or SVG when the name ends in ".svg"; false when the file could not be written.
    bool exportPlot(const QString& path);
    // The values as CSV: an ISO date and the value as written in the file.
    bool exportValues(const QString& path);
    // The yearly table as shown (sorted), tab-separated with its header, as the clipboard gets it.
    QString yearTableText() const;
    SeriesFiguresWidget* figures() const;
    // The days the quality rules flag: in the file alone under the remembered settings, as
    // orvalis-download check FILE does with their options, or those a folder's run handed over.
    SeriesFlagsWidget* flags() const;
    const std::vector<DayFlag>& dayFlags() const { return m_flags; }
    // The flags a folder's run found for this station (the isolated rule across its stations) under
    // check's `options` for that folder; shown while the kind is `kind`, the file's own otherwise.
    void setFolderFlags(SeriesKind kind, const std::vector<DayFlag>& flags, const QStringList& options);
    // Shows the Flags page, or the figures.
    void showFlagsPage(bool flags);
    // Shows the days from `first` to `last` in the plot, as a click on a year of the table does.
    void showDays(const QDate& first, const QDate& last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onClickExportPlotButton();
    void onClickExportValuesButton();
    void onClickCopyTableButton();
    void onKindChanged(int index);
    void onHoverTextChanged(const QString& text);
    void onYearClicked(int year);

private:
    void showStatistics();
    // The file's consisted share in the summary, or that and why its levels are not known.
    void showLevels();
    void fitYearColumns();
    void showSaved(bool saved, const QString& path);
    QString defaultExportPath(const char* suffix) const;
    QString hoverFlagsText() const;
    void showFlags();

    std::unique_ptr<Ui::SeriesViewWindow> m_ui;
    QStandardItemModel* m_yearModel;
    SeriesFile m_file;
    QString m_station;                    // the code, and the name the folder's record gives
    std::optional<SeriesLevels> m_levels; // when the file's levels record matches it
    bool m_readable = false;
    bool m_shownBefore = false;
    SeriesStatistics m_statistics;
    std::vector<std::optional<double>> m_consisted; // of each year, when the levels are known
    std::vector<DayFlag> m_flags;
    struct FolderFlags {
        SeriesKind kind;
        std::vector<DayFlag> flags;
        QStringList options;
    };
    std::optional<FolderFlags> m_folderFlags;
};

// Why a file cannot be read, in the user's language: "PATH: line N: reason".
QString seriesReadErrorDisplayText(const QString& path, const SeriesReadError& error);

// A kind's name in the user's language ("Rainfall"), and a value axis's title: that and the unit.
QString seriesKindName(SeriesKind kind);
QString seriesValueAxisTitle(SeriesKind kind);

// Opens a window for a series file that deletes itself when closed. With a parent, it stays a
// window of its own and closes with the parent.
SeriesViewWindow* openSeriesView(const QString& path, std::optional<SeriesKind> kind = std::nullopt,
                                 QWidget* parent = nullptr);

#endif // ORVALIS_SERIESVIEWWINDOW_H
