/*
 * Works out where a widget draws its check box or link and sends real mouse and key events there,
 * so tests go through the same event handling as a user. A constant initialized at load time
 * prepares QtWebEngine before main() creates the application. The remaining helpers supply
 * screenshot paths, a centred position and locale rows.
 */
#include "GuiDriving.h"

#include "stationmap/WebEngineStart.h"

namespace {

// GUI tests and benchmarks start as the program does: what the map's QtWebEngine asks for is done
// before the application object.
const bool webEnginePrepared = (prepareWebEngine(), true);

} // namespace

void clickGroupCheckBox(QGroupBox* box) {
    // QGroupBox keeps initStyleOption() protected, so the option is filled by hand. Title,
    // alignment and flatness must match the box, or the style may place the check box elsewhere.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QRect rect =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, rect.center());
}

void clickLabelLink(QLabel* label) {
    // A failed QVERIFY returns from this helper only; the calling test has to check for the
    // failure itself.
    QVERIFY(label->isVisible());
    // Laid out, and whole.
    if (label->wordWrap())
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
    else
        QTRY_VERIFY(label->width() >= label->sizeHint().width());
    // Lays the same text out again with the label's font, no margin and, when wrapped, its width,
    // so that positions match what the label draws.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    if (label->wordWrap())
        document.setTextWidth(label->contentsRect().width());
    const QSizeF size = document.size(); // lays the text out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            // Fragment positions count from the document's start, layout positions from the
            // block's: block 10, fragment 14 and length 6 give 7.
            const int middle = fragment.position() - block.position() + fragment.length() / 2;
            const QTextLine line = block.layout()->lineForTextPosition(middle);
            QVERIFY(line.isValid());
            const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
            const QRect contents = label->contentsRect();
            const QPointF inDocument(blockRect.x() + line.cursorToX(middle),
                                     blockRect.y() + line.y() + line.height() / 2);
            // Half the spare height moves the point down: contents 40 high with text 20 high add
            // 10.
            const QPoint at =
                contents.topLeft() +
                QPoint(int(inDocument.x()), int(inDocument.y() + (contents.height() - size.height()) / 2));
            QVERIFY2(contents.contains(at), "the link lies outside the label");
            QTest::mouseClick(label, Qt::LeftButton, {}, at);
            return;
        }
    }
    QFAIL("the label shows no link");
}

// Focus and current index come first, because the space key acts on the current cell.
void toggleRowCheck(QAbstractItemView* view, int row, int column) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_Space);
}

void pointerMove(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons) {
    // sendEvent() delivers before returning, so the event can live on the stack.
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// ORVALIS_SHOTS names another folder, so that runs side by side keep their own pictures.
QString shotPath(const QString& name) {
    const QString folder = qEnvironmentVariable("ORVALIS_SHOTS", QStringLiteral("/tmp/orvalis-shots"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

QPoint centredOnDefaultScreen(const QWidget& window) {
    return centredPosition(QGuiApplication::primaryScreen()->geometry(), window.rect());
}

// Belongs in a test's _data function, where QTest accepts columns and rows.
void addLocaleRows() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
}
