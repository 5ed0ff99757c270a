// A folder of series files at a glance: every .srs file read on worker threads while a progress bar
// runs, the availability chart, the usable filter applied live with its count, the days the quality
// rules flag and a filter on them, the list of passing stations as CSV or GeoJSON, their series as
// NetCDF, and the comparison of ticked stations.
#ifndef ORVALIS_FOLDERWINDOW_H
#define ORVALIS_FOLDERWINDOW_H

#include "inventory/FolderInventory.h"
#include "model/SeriesKind.h"
#include "quality/QualityFiles.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class FolderWindow;
}
class AvailabilityChart;
class CompareWindow;
class DoubleMassWindow;

class FolderWindow : public QWidget {
    Q_OBJECT

public:
    enum class SortKey { Code, Name, FirstYear, LastYear, CompleteYears, FlaggedDays };

    explicit FolderWindow(const QString& folder, QWidget* parent = nullptr);
    ~FolderWindow() override;

    QString folder() const { return m_folder; }
    // Until the files are read and shown.
    bool isReading() const { return !m_read; }
    const std::vector<InventoryEntry>& entries() const { return m_entries; }
    AvailabilityChart* chart() const;
    UsableCriteria criteria() const;
    void setCriteria(const UsableCriteria& criteria);
    void setSortKey(SortKey key);
    // The stations shown (passing the filter), in the chart's order.
    std::vector<const InventoryEntry*> shownEntries() const;

    // The quality rules over every file, on worker threads after the files are read and again when
    // their settings change; until they are done, no flag is known and the flag filter lets every
    // station pass.
    bool isChecking() const { return m_quality.isRunning() || !m_checked; }
    QualitySettings qualitySettings() const { return m_rules; }
    void setQualitySettings(const QualitySettings& settings);
    // The places of the stations the folder's record does not place, a CSV as orvalis-download's
    // --places takes (remembered); empty for none. A file that cannot be used is said in the status
    // line and the record's places alone count.
    QString placesFile() const { return m_placesFile; }
    void setPlacesFile(const QString& path);
    // The flags of entries()[i], sorted; empty while checking or when unreadable.
    const std::vector<DayFlag>& flagsOf(size_t entry) const;
    // The rule whose flagged stations the filter leaves out; none by default.
    std::optional<QualityRule> withoutFlagsOf() const;
    void setWithoutFlagsOf(std::optional<QualityRule> rule);

    // CSV, or GeoJSON when the name ends in ".geojson"; false when it could not be written.
    bool exportList(const QString& path);
    // Opens the double-mass curve of a station (by code; else the first ticked, else the first shown).
    DoubleMassWindow* openDoubleMass(const QString& code = QString());
    // Opens the comparison of the ticked stations (2 to 12); null otherwise.
    CompareWindow* compareTicked();
    // Starts writing the shown stations as NetCDF on a worker thread; false when it cannot start
    // (their sets mix, or one runs already), with the reason in the status line.
    bool startNetcdfExport(const QString& path);
    bool isExporting() const { return m_export.isRunning(); }

signals:
    void readSignal();     // the folder's files are read and shown
    void exportedSignal(); // a NetCDF export ended, written or not
    void checkedSignal();  // the quality rules are done and shown

private:
    void onListingFinished();
    void onReadingFinished();
    void applyFilter();
    void updateCompareButton();
    void onStationClicked(int entry, const QDate& first, const QDate& last);
    void onClickExportList();
    void onClickExportNetcdf();
    void onExportFinished();
    void addLegend();
    void startChecking();
    void onCheckingFinished();
    void onClickRules();
    void placeStations();
    SeriesKind kindOf(const InventoryEntry& entry) const;

    std::unique_ptr<Ui::FolderWindow> m_ui;
    QString m_folder;
    SeriesSources m_sources;
    std::vector<InventoryEntry> m_entries;
    QFutureWatcher<SeriesSources> m_listing;
    QFutureWatcher<InventoryEntry> m_reading;
    bool m_read = false;
    SortKey m_sortKey = SortKey::Code;
    QFutureWatcher<QString> m_export; // the export's problem, empty when written
    QString m_exportPath;
    std::shared_ptr<std::atomic<int>> m_exportDone;
    std::shared_ptr<std::atomic<bool>> m_exportStop;
    QTimer m_exportProgress;
    QualitySettings m_rules;
    QString m_placesFile;
    std::vector<QualityStation> m_stations; // of the entries
    QFutureWatcher<QualityFiles> m_quality;
    std::shared_ptr<std::atomic<bool>> m_qualityStop;
    std::optional<QualityFiles> m_checked;
};

// Opens a folder window that deletes itself when closed. With a parent, it stays a window of its own
// and closes with the parent.
FolderWindow* openFolderView(const QString& folder, QWidget* parent = nullptr);

#endif // ORVALIS_FOLDERWINDOW_H
