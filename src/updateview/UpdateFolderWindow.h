// "Update a folder": the stations a folder's record names, brought up to date with the services
// step's progress, counts, results list and Retry failed.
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

private slots:
    void onClickUpdateButton();
    void onClickRetryButton();
    void onStationSettled(int index);
    void onRunProgressed(int settled, int total);
    void onRunFinished();

private:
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
