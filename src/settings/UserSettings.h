// What the program remembers between runs, in one INI file per user. Anything missing, unreadable
// or of the wrong type reads as nothing remembered, so that the caller keeps its default.
#ifndef ORVALIS_USERSETTINGS_H
#define ORVALIS_USERSETTINGS_H

#include "model/Record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

class QSettings;

class UserSettings {
public:
    // Reads and writes the file chosen with setFile; with none chosen, remembers nothing.
    UserSettings();
    ~UserSettings();

    // The program uses defaultFile(); tests a file of their own. An empty name remembers nothing.
    static void setFile(const QString& fileName);
    static QString file();
    static QString defaultFile();

    // The folder of the last download, of either set; empty when none is remembered or it no longer
    // exists.
    QString outputFolder() const;
    void setOutputFolder(const QString& folder);
    // The folder of the last download of one set, by its translation context; empty when none is
    // remembered or it no longer exists. Settings of a version that kept one folder for both sets
    // give that one to each set until a set has its own. Setting it sets the last download's too.
    QString outputFolder(const std::string& context) const;
    void setOutputFolder(const std::string& context, const QString& folder);

    // The date texts of one output's rows (parameter name to text as shown), by the set's
    // translation context and the output's id.
    ParameterMap outputDates(const std::string& context, int outputId) const;
    void setOutputDates(const std::string& context, int outputId, const ParameterMap& dates);
    // Whether that output was ticked at the last download; false when nothing is remembered.
    bool outputTicked(const std::string& context, int outputId) const;
    void setOutputTicked(const std::string& context, int outputId, bool ticked);
    // The consistency level chosen for that output ("raw", "consisted", "best"); empty for the set's
    // default or when nothing is remembered.
    QString outputLevel(const std::string& context, int outputId) const;
    void setOutputLevel(const std::string& context, int outputId, const QString& level);

    // A window's size and place as QWidget::saveGeometry gives them; empty when none.
    QByteArray windowGeometry(const QString& window) const;
    void setWindowGeometry(const QString& window, const QByteArray& geometry);

    // The optional station table columns shown, by field name; empty when none.
    QStringList stationColumns() const;
    void setStationColumns(const QStringList& fields);

    // Whether the station step shows its map; off until the user turns it on.
    bool stationMapShown() const;
    void setStationMapShown(bool shown);

    // The month the series view's figures start a year in, 1 to 12; 1 when none is remembered.
    int figuresYearStartMonth() const;
    void setFiguresYearStartMonth(int month);

    // The station table's width beside the map, as the user left the divider; 0 when not moved.
    int stationTableWidth() const;
    void setStationTableWidth(int width);

    // Numbers a window keeps of its own under a group's name (the folder view's quality rules and
    // double-mass choices), by key; values that are not finite numbers are left out.
    std::map<QString, double> numbers(const QString& group) const;
    // Replaces the group's numbers.
    void setNumbers(const QString& group, const std::map<QString, double>& numbers);

    // A file a window keeps by name (the folder view's places of stations); empty when none is
    // remembered or it no longer exists.
    QString keptFile(const QString& name) const;
    // An empty path forgets it.
    void setKeptFile(const QString& name, const QString& path);

    // The service address the user asked to keep; empty when none or not an http(s) address.
    QString serviceAddress() const;
    // An empty address forgets the remembered one.
    void setServiceAddress(const QString& address);
    // At start-up: the remembered address for this session, unless ORVALIS_SERVICE_URL is set.
    void applyServiceAddress() const;

private:
    QString text(const QString& key) const;
    // Written as "true" or "false"; anything else counts as false.
    bool flag(const QString& key) const;
    void setFlag(const QString& key, bool value);

    std::unique_ptr<QSettings> m_settings;
};

#endif // ORVALIS_USERSETTINGS_H
