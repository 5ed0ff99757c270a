#include "widgets/WindowGeometry.h"

#include "settings/UserSettings.h"

#include <QEvent>
#include <QWidget>

namespace {

class GeometryKeeper : public QObject {
public:
    GeometryKeeper(QWidget* window, const QString& name)
        : QObject(window)
        , m_window(window)
        , m_name(name) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous())
            UserSettings().setWindowGeometry(m_name, m_window->saveGeometry());
        return false;
    }

private:
    QWidget* m_window;
    QString m_name;
};

} // namespace

bool keepWindowGeometry(QWidget* window, const QString& name) {
    new GeometryKeeper(window, name);
    const QByteArray geometry = UserSettings().windowGeometry(name);
    return !geometry.isEmpty() && window->restoreGeometry(geometry);
}
