// "Update a folder": the stations a folder's record names, brought up to date with the services
// step's progress, counts, results list and Retry failed; another folder can be chosen, and the
// outcome saved as the report `orvalis-download update --report` writes.
#ifndef ORVALIS_UPDATEFOLDERWINDOW_H
#define ORVALIS_UPDATEFOLDERWINDOW_H

#include "update/FolderUpdate.h"

#include <QWidget>

#include <memory>

class DownloadResultsModel;
class DownloadRun;
class QSortFilterProxyModel;

namespace Ui {
class UpdateFolderWindow;
}

class UpdateFolderWindow : public QWidget {
    Q_OBJECT

public:
    explicit UpdateFolderWindow(const QString& folder, QWidget* parent = nullptr);
    ~UpdateFolderWindow() override;

    QString folder() const { return m_folder; }
    // The report of every station's latest outcome; false when the file could not be written.
    bool saveReport(const QString& path) const;

private slots:
    void onClickChangeFolderButton();
    void onClickSaveReportButton();
    void onClickUpdateButton();
    void onClickRetryButton();
    void onStationSettled(int index);
    void onRunProgressed(int settled, int total);
    void onRunFinished();

private:
    // Lists the stations of that folder's record, waiting for the user to start the update.
    void showFolder(const QString& folder);
    std::unique_ptr<DownloadRun> newRun() const;
    void startRun(std::unique_ptr<DownloadRun> run);
    // The level and the months to ask again, as chosen above the list.
    FolderUpdate::Options options() const;

    std::unique_ptr<Ui::UpdateFolderWindow> m_ui;
    QString m_folder;
    std::unique_ptr<FolderUpdate> m_update;
    DownloadResultsModel* m_results;
    QSortFilterProxyModel* m_resultsProxy;
    // The run prepared from the record, then the current or last one.
    std::unique_ptr<DownloadRun> m_run;
};

#endif // ORVALIS_UPDATEFOLDERWINDOW_H
