/*
 * Saves and restores window geometry by name through UserSettings, and enlarges a window whose
 * scrolled page needs more room. An event filter does the saving, so callers need no code of their
 * own at closing time.
 */
#include "widgets/WindowGeometry.h"

#include "settings/UserSettings.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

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
        // Spontaneous hides come from the window system, as when the user minimizes the window,
        // and are not saved.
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
    // The window owns the keeper as its QObject parent.
    new GeometryKeeper(window, name);
    const QByteArray geometry = UserSettings().windowGeometry(name);
    return !geometry.isEmpty() && window->restoreGeometry(geometry);
}

void growWindowToFit(QWidget* page, const std::function<int()>& missingWidth) {
    QScrollArea* area = nullptr;
    for (QWidget* widget = page->parentWidget(); widget && !area; widget = widget->parentWidget())
        area = qobject_cast<QScrollArea*>(widget);
    if (!area || !area->widget())
        return;
    // Brings the size hint up to date with widgets just shown or hidden.
    if (QLayout* layout = area->widget()->layout())
        layout->activate();
    const int missingHeight = area->widget()->minimumSizeHint().height() - area->viewport()->height();
    QWidget* top = page->window();
    const QRect screen = top->screen() ? top->screen()->availableGeometry() : QRect();
    // From 800 with 300 missing, a room of 1000 gives 1000; a window already beyond the room keeps
    // its size, and without a known screen it grows to 1100.
    const auto grown = [](int now, int missing, int room) {
        return missing <= 0 ? now : room <= 0 ? now + missing : std::min(now + missing, std::max(now, room));
    };
    top->resize(grown(top->width(), missingWidth(), screen.width()),
                grown(top->height(), missingHeight, screen.height()));
}
