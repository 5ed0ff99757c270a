/*
 * Keeps the program's choices as keys and values in an INI file through QSettings. The file chosen
 * with setFile is opened by objects made afterwards; an object made while none is chosen holds no
 * QSettings, so its getters give their defaults and its setters do nothing. Values other than
 * window geometry are read through text(), which accepts strings only, and so the setters store
 * numbers, flags and lists as strings. Remembered paths and numbers are checked on each read,
 * because the folder may be gone or the file edited by hand.
 */
#include "settings/UserSettings.h"

#include "services/ServiceAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace {

// Shared by every UserSettings object. Being local to the function, it is built at the first call,
// whatever order the program's other statics start in.
QString& chosenFile() {
    static QString fileName;
    return fileName;
}

const QString FolderKey = QStringLiteral("output/folder");
const QString SetFoldersGroup = QStringLiteral("output_folders");
const QString ServiceAddressKey = QStringLiteral("service/address");
const QString StationColumnsKey = QStringLiteral("stations/columns");
const QString StationMapKey = QStringLiteral("stations/map");
const QString YearStartKey = QStringLiteral("figures/yearStart");
const QString StationTableWidthKey = QStringLiteral("stations/table_width");

// Context "abc" and output 3 give "dates/abc-3", a group that holds one key per date parameter.
// Changing this form, or that of the keys below, orphans what users already have stored.
QString datesGroup(const std::string& context, int outputId) {
    return QStringLiteral("dates/") + QString::fromStdString(context) + QLatin1Char('-') +
           QString::number(outputId);
}

QString levelKey(const std::string& context, int outputId) {
    return QStringLiteral("level/") + QString::fromStdString(context) + QLatin1Char('-') +
           QString::number(outputId);
}

QString tickedKey(const std::string& context, int outputId) {
    return QStringLiteral("ticked/") + QString::fromStdString(context) + QLatin1Char('-') +
           QString::number(outputId);
}

QString geometryKey(const QString& window) {
    return QStringLiteral("windows/") + window;
}

} // namespace

UserSettings::UserSettings() {
    // m_settings stays null without a file, and every method that uses it has to test for that
    // first.
    if (!chosenFile().isEmpty())
        m_settings = std::make_unique<QSettings>(chosenFile(), QSettings::IniFormat);
}

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
UserSettings::~UserSettings() = default;

// Objects that already exist keep the file they were made with.
void UserSettings::setFile(const QString& fileName) {
    chosenFile() = fileName;
}

QString UserSettings::file() {
    return chosenFile();
}

QString UserSettings::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvalis/orvalis.conf");
}

QString UserSettings::text(const QString& key) const {
    if (!m_settings)
        return {};
    const QVariant value = m_settings->value(key);
    // A hand-edited value with an unquoted comma comes back from QSettings as a string list, not a
    // string, and so reads as empty.
    return value.type() == QVariant::String ? value.toString() : QString();
}

QString UserSettings::outputFolder() const {
    const QString folder = text(FolderKey);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void UserSettings::setOutputFolder(const QString& folder) {
    if (m_settings)
        m_settings->setValue(FolderKey, QDir::cleanPath(folder));
}

// A set's own key decides as soon as it exists: if its folder is gone the result is empty, without
// falling back on the common folder.
QString UserSettings::outputFolder(const std::string& context) const {
    if (!m_settings)
        return {};
    const QString key = SetFoldersGroup + QLatin1Char('/') + QString::fromStdString(context);
    if (!m_settings->contains(key)) {
        m_settings->beginGroup(SetFoldersGroup);
        // The common folder stands in only while no set has a folder of its own. With just
        // output/folder stored, both sets get it; once one set has saved "/a", the other gets an
        // empty text, since output/folder then holds "/a" as well.
        const bool older = m_settings->childKeys().isEmpty();
        m_settings->endGroup();
        return older ? outputFolder() : QString();
    }
    const QString folder = text(key);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void UserSettings::setOutputFolder(const std::string& context, const QString& folder) {
    if (!m_settings)
        return;
    m_settings->setValue(SetFoldersGroup + QLatin1Char('/') + QString::fromStdString(context),
                         QDir::cleanPath(folder));
    // The common folder follows the latest download of any set, which is what outputFolder()
    // without a context returns.
    setOutputFolder(folder);
}

ParameterMap UserSettings::outputDates(const std::string& context, int outputId) const {
    ParameterMap dates;
    if (!m_settings)
        return dates;
    const QString group = datesGroup(context, outputId);
    m_settings->beginGroup(group);
    const QStringList parameters = m_settings->childKeys();
    // The group must be closed before text() is called: text() takes full keys, and an open group
    // would be put in front of them a second time.
    m_settings->endGroup();
    for (const QString& parameter : parameters) {
        const QString date = text(group + QLatin1Char('/') + parameter);
        if (!date.isEmpty())
            dates[parameter.toStdString()] = date.toStdString();
    }
    return dates;
}

void UserSettings::setOutputDates(const std::string& context, int outputId, const ParameterMap& dates) {
    if (!m_settings)
        return;
    const QString group = datesGroup(context, outputId);
    // Clearing the group first drops parameters that are absent from the new dates; an empty map
    // therefore forgets them all.
    m_settings->remove(group);
    for (const auto& [parameter, date] : dates)
        m_settings->setValue(group + QLatin1Char('/') + QString::fromStdString(parameter),
                             QString::fromStdString(date));
}

bool UserSettings::flag(const QString& key) const {
    return text(key) == QLatin1String("true");
}

void UserSettings::setFlag(const QString& key, bool value) {
    if (m_settings)
        m_settings->setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool UserSettings::stationMapShown() const {
    return flag(StationMapKey);
}

void UserSettings::setStationMapShown(bool shown) {
    setFlag(StationMapKey, shown);
}

int UserSettings::figuresYearStartMonth() const {
    bool ok = false;
    const int month = text(YearStartKey).toInt(&ok);
    // A stored "13", "0" or "May" gives 1, the same as nothing stored.
    return ok && month >= 1 && month <= 12 ? month : 1;
}

void UserSettings::setFiguresYearStartMonth(int month) {
    // Stored as text because text() would turn down an integer variant. The range is not checked
    // here but on reading.
    if (m_settings)
        m_settings->setValue(YearStartKey, QString::number(month));
}

int UserSettings::stationTableWidth() const {
    bool ok = false;
    const int width = text(StationTableWidthKey).toInt(&ok);
    return ok && width > 0 ? width : 0;
}

void UserSettings::setStationTableWidth(int width) {
    if (m_settings)
        m_settings->setValue(StationTableWidthKey, QString::number(width));
}

bool UserSettings::outputTicked(const std::string& context, int outputId) const {
    return flag(tickedKey(context, outputId));
}

void UserSettings::setOutputTicked(const std::string& context, int outputId, bool ticked) {
    setFlag(tickedKey(context, outputId), ticked);
}

QString UserSettings::outputLevel(const std::string& context, int outputId) const {
    return text(levelKey(context, outputId));
}

void UserSettings::setOutputLevel(const std::string& context, int outputId, const QString& level) {
    if (m_settings)
        m_settings->setValue(levelKey(context, outputId), level);
}

QByteArray UserSettings::windowGeometry(const QString& window) const {
    if (!m_settings)
        return {};
    // Read without text(), because QSettings gives a stored byte array back as QByteArray, which
    // text() would reject.
    const QVariant value = m_settings->value(geometryKey(window));
    return value.type() == QVariant::ByteArray ? value.toByteArray() : QByteArray();
}

void UserSettings::setWindowGeometry(const QString& window, const QByteArray& geometry) {
    if (m_settings)
        m_settings->setValue(geometryKey(window), geometry);
}

QString UserSettings::serviceAddress() const {
    return normalizedServiceAddress(text(ServiceAddressKey));
}

void UserSettings::setServiceAddress(const QString& address) {
    if (!m_settings)
        return;
    if (address.isEmpty())
        m_settings->remove(ServiceAddressKey);
    else
        m_settings->setValue(ServiceAddressKey, address);
}

void UserSettings::applyServiceAddress() const {
    const QString address = serviceAddress();
    // The environment variable wins over the remembered address, but one that is set to an empty
    // value counts as not set.
    if (!address.isEmpty() && qEnvironmentVariableIsEmpty("ORVALIS_SERVICE_URL"))
        setServiceBaseAddress(address);
}

QStringList UserSettings::stationColumns() const {
    // Skipping empty parts makes an empty text give an empty list instead of a list with one empty
    // name.
    return text(StationColumnsKey).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void UserSettings::setStationColumns(const QStringList& fields) {
    // Joined into one string, since text() would reject a stored list. A field name must not
    // contain a comma, or it would come back as two.
    if (m_settings)
        m_settings->setValue(StationColumnsKey, fields.join(QLatin1Char(',')));
}

std::map<QString, double> UserSettings::numbers(const QString& group) const {
    std::map<QString, double> numbers;
    if (!m_settings)
        return numbers;
    m_settings->beginGroup(QStringLiteral("numbers/") + group);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString& key : keys) {
        bool ok = false;
        const double number = text(QStringLiteral("numbers/") + group + QLatin1Char('/') + key).toDouble(&ok);
        if (ok && std::isfinite(number))
            numbers[key] = number;
    }
    return numbers;
}

void UserSettings::setNumbers(const QString& group, const std::map<QString, double>& numbers) {
    if (!m_settings)
        return;
    const QString prefix = QStringLiteral("numbers/") + group;
    m_settings->remove(prefix);
    // Seventeen significant digits bring any finite double back exactly: 0.1 is written as
    // 0.10000000000000001 and reads as the same value.
    for (const auto& [key, number] : numbers)
        m_settings->setValue(prefix + QLatin1Char('/') + key, QString::number(number, 'g', 17));
}

QString UserSettings::keptFile(const QString& name) const {
    const QString path = text(QStringLiteral("files/") + name);
    // The key stays when the file is missing, so the path is returned again if the file reappears.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void UserSettings::setKeptFile(const QString& name, const QString& path) {
    if (!m_settings)
        return;
    if (path.isEmpty())
        m_settings->remove(QStringLiteral("files/") + name);
    else
        m_settings->setValue(QStringLiteral("files/") + name, QDir::cleanPath(path));
}
