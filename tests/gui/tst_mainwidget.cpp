// The main window as a user sees it: the two set rows, the tool buttons and their dialogs, and the
// double click that hands over to the wizard.
#include "app/AboutDialog.h"
#include "app/ConfigDialog.h"
#include "app/MainWidget.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "app/WebServiceSetWidget.h"
#include "model/WebServiceSet.h"
#include "services/ServiceAddress.h"
#include "support/TestService.h"
#include "widgets/ScreenCentre.h"
#include "wizard/WebServiceSetupWidget.h"

#include "WizardDriver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using driver::openWizard;

namespace {

// Fetches the set widget that sits on a list item. The window must have a list named
// m_list_widget; the result is null when the item carries no widget of that type, so callers check
// it before its first use where that can matter.
WebServiceSetWidget* row(MainWidget& window, int index) {
    auto* list = window.findChild<QListWidget*>(QStringLiteral("m_list_widget"));
    return qobject_cast<WebServiceSetWidget*>(list->itemWidget(list->item(index)));
}

} // namespace

class TestMainWidget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rowsShowTheSetsInTheChosenLanguage_data();
    void rowsShowTheSetsInTheChosenLanguage();
    void setResourceIsReleasedAfterTheRows();
    void cannotShrinkBelowMinimum();
    void doubleClickOpensCentredWizard_data();
    void doubleClickOpensCentredWizard();
    void refreshDoesNothing();
    void aboutBoxTellsVersionsAddressAndLicence_data();
    void aboutBoxTellsVersionsAddressAndLicence();
    void configDialogChangesAddressForTheSession_data();
    void configDialogChangesAddressForTheSession();
    void nextWizardAsksTheConfiguredAddress();

private:
    // One service for the whole class, so its request log carries over from test to test; a test
    // that reads the log clears it first.
    TestService m_service;
    // The address in force after the service started: what cleanup restores, and what the
    // configuration dialog is expected to show and, on refusal, to leave alone.
    std::string m_address;
};

void TestMainWidget::initTestCase() {
    QVERIFY2(m_service.start(), "stand-in service did not start");
    m_address = serviceBaseAddress();
}

// Runs after each data row, also after a failed one. A failing QVERIFY or QCOMPARE returns from
// the test at once, so restoring at the end of a test body could be skipped and the next test
// would inherit a foreign address or language.
void TestMainWidget::cleanup() {
    setServiceBaseAddress(QString::fromStdString(m_address));
    loadTranslationPackage(QStringLiteral("en_US"));
}

void TestMainWidget::rowsShowTheSetsInTheChosenLanguage_data() {
    addLocaleRows();
}

void TestMainWidget::rowsShowTheSetsInTheChosenLanguage() {
    QFETCH(QString, locale);
    // Loaded before the window is built, so that the window is made with this language already in
    // place.
    QVERIFY(loadTranslationPackage(locale));
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString title = translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE);
    // Guards the comparison that follows: if translate gave back the bare key, window and test
    // would both hold it and still agree.
    QVERIFY(title != QString::fromStdString(view::VIEW_MAIN_WIDGET_WINDOW_TITLE));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("m_label_services_list"))->text(),
             translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WEB_SERVICES_LIST_LABEL) + QStringLiteral(":"));
    QCOMPARE(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_about"))->toolTip(),
             translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_ABOUT_TOOLTIP));
    QCOMPARE(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_config"))->toolTip(),
             translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_CONFIG_TOOLTIP));
    QCOMPARE(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_refresh"))->toolTip(),
             translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_REFRESH_TOOLTIP));

    auto* list = window.findChild<QListWidget*>(QStringLiteral("m_list_widget"));
    QCOMPARE(list->count(), 2);
    // In the order of the rows: row 0 must hold the first context and id 0, row 1 the second and
    // id 1.
    const std::string contexts[] = {"SERVICES_VEZ", "SERVICES_VEZ_FLOW"};
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        WebServiceSetWidget* setRow = row(window, i);
        QVERIFY(setRow);
        QCOMPARE(setRow->set()->translationContext(), contexts[i]);
        QCOMPARE(setRow->set()->id(), i);
        const QString name = translate(contexts[i], "VEZ_SET_NAME");
        QVERIFY2(name != QStringLiteral("VEZ_SET_NAME"), "set name not translated");
        QCOMPARE(setRow->findChild<QLabel*>(QStringLiteral("m_label_main"))->text(), name);
        const QString description = translate(contexts[i], "VEZ_SET_DESCRIPTION") + QStringLiteral(".");
        QCOMPARE(setRow->findChild<QLabel*>(QStringLiteral("m_label_short_description"))->text(),
                 description);
        const QIcon icon = setRow->findChild<QPushButton*>(QStringLiteral("m_widget_image"))->icon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(50, 50).isNull());
        // The whole row fits in its list item.
        QVERIFY(list->visualItemRect(list->item(i)).height() >= setRow->minimumSizeHint().height());
        // The description right under the title and whole, the icon beside the title, not below it.
        auto* title = setRow->findChild<QLabel*>(QStringLiteral("m_label_main"));
        auto* text = setRow->findChild<QLabel*>(QStringLiteral("m_label_short_description"));
        auto* image = setRow->findChild<QPushButton*>(QStringLiteral("m_widget_image"));
        // Two pixels of slack over the size hint. A label that the layout stretched beyond that
        // would show a hole between the title and the description.
        QVERIFY2(title->height() <= title->sizeHint().height() + 2,
                 qPrintable(QStringLiteral("title %1 px high").arg(title->height())));
        // QRect::bottom() is top + height - 1, so touching labels already give 1. A title at top 5
        // and 20 high has its bottom at 24; a description starting at 36 gives 12 and just passes,
        // with 11 empty pixels between.
        QVERIFY2(
            text->geometry().top() - title->geometry().bottom() <= 12,
            qPrintable(QStringLiteral("gap %1 px").arg(text->geometry().top() - title->geometry().bottom())));
        // The description wraps, so the height it needs depends on the width it was given; less
        // than that would cut its last line.
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
        // The rows take their height from the list's width once it is laid out: let that settle.
        QTRY_VERIFY2(image->geometry().top() <= title->geometry().top(),
                     qPrintable(QStringLiteral("icon at %1, title at %2")
                                    .arg(image->geometry().top())
                                    .arg(title->geometry().top())));
        names << name;
    }
    QVERIFY(names[0] != names[1]);
    // Each set its own picture, of the same size.
    const auto picture = [&](int i) {
        return row(window, i)
            ->findChild<QPushButton*>(QStringLiteral("m_widget_image"))
            ->icon()
            .pixmap(64, 64)
            .toImage();
    };
    // Sizes are compared first because images of different size are unequal anyway, and the next
    // check would then pass without saying anything about the pictures.
    QCOMPARE(picture(0).size(), picture(1).size());
    QVERIFY(picture(0) != picture(1));
    // The locale is part of the name, so each language keeps its own picture.
    QVERIFY(window.grab().save(shotPath(QStringLiteral("main_") + locale)));
}

// Once the constructor has returned, the sets' resource path no longer exists, yet the row still
// has its icon. A row must therefore take its picture while the window is being built; looking it
// up by path later would find nothing.
void TestMainWidget::setResourceIsReleasedAfterTheRows() {
    MainWidget window;
    QVERIFY(!QFile::exists(QStringLiteral(":/service/image/icon.jpg")));
    QVERIFY(!row(window, 0)->findChild<QPushButton*>(QStringLiteral("m_widget_image"))->icon().isNull());
}

void TestMainWidget::cannotShrinkBelowMinimum() {
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.minimumSize(), QSize(400, 300));
    // QWidget::resize keeps to the minimum size, so asking for 120 x 80 yields 400 x 300 at once,
    // with no need to wait.
    window.resize(120, 80);
    QCOMPARE(window.size(), QSize(400, 300));
}

void TestMainWidget::doubleClickOpensCentredWizard_data() {
    // The number serves both as the list row to click and as the set the wizard is expected to
    // run.
    QTest::addColumn<int>("index");
    QTest::newRow("rainfall") << 0;
    QTest::newRow("flow") << 1;
}

void TestMainWidget::doubleClickOpensCentredWizard() {
    QFETCH(int, index);
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No wizard may be left from an earlier test, or the wait after the double click would be met
    // by the old one.
    QVERIFY(!openWizard());

    // The user double-clicks the set's name; the label passes the click on to the list.
    WebServiceSetWidget* setRow = row(window, index);
    auto* name = setRow->findChild<QLabel*>(QStringLiteral("m_label_main"));
    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
    QTest::mouseDClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());

    QTRY_VERIFY(openWizard());
    WebServiceSetupWidget* wizard = openWizard();
    QVERIFY(!window.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QCOMPARE(wizard->pos(), centredOnDefaultScreen(*wizard));
    // The wizard runs the row's set: its filter groups speak in that set's context.
    const QString basinTitle =
        translate(setRow->set()->translationContext(), "VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE");
    QStringList titles;
    for (QGroupBox* box : wizard->findChildren<QGroupBox*>(QStringLiteral("m_group_box")))
        titles << box->title();
    // Only asks that the basin title is among the group titles, since the wizard may have other
    // groups; on failure the message lists the titles found.
    QVERIFY2(titles.contains(basinTitle), qPrintable(titles.join(QStringLiteral(", "))));

    // Home brings the main window back, centred, once.
    QTest::mouseClick(wizard->findChild<QToolButton*>(QStringLiteral("m_button_home")), Qt::LeftButton);
    // Checked without waiting: the main window must be back by the time the click has been
    // handled. The wizard may take some turns of the event loop to go, hence the retrying check
    // for it below.
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), centredOnDefaultScreen(window));
    QTRY_VERIFY(!openWizard());
}

void TestMainWidget::refreshDoesNothing() {
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counted before the click, so that any dialog or window the button opened would raise the
    // number.
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_refresh")),
                      Qt::LeftButton);
    // Gives a window opened on a later turn of the event loop time to appear before the count is
    // compared.
    QTest::qWait(50);
    QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
    QVERIFY(window.isVisible());
    QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("m_list_widget"))->count(), 2);
}

void TestMainWidget::aboutBoxTellsVersionsAddressAndLicence_data() {
    addLocaleRows();
}

// Also run at twice the scale (QT_SCALE_FACTOR=2, see tests/CMakeLists.txt).
void TestMainWidget::aboutBoxTellsVersionsAddressAndLicence() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_about")), Qt::LeftButton);

    // The click must return with the dialog still open, so the dialog cannot run its own blocking
    // loop. The QPointer turns null when the dialog is destroyed, which is how the end of the test
    // tells deletion from mere hiding.
    QPointer<AboutDialog> dialog = window.findChild<AboutDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), translate(view::CONTEXT, view::VIEW_ABOUT_DIALOG_TITLE));
    auto text = [&](const char* name) { return dialog->findChild<QLabel*>(QLatin1String(name))->text(); };
    // The program's name as the windows are titled, in the user's language.
    QCOMPARE(text("m_label_program"), translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE));
    QCOMPARE(text("m_label_program"), window.windowTitle());
    // Every text whole: each label as tall and as wide as its lines need, inside the dialog.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // A wrapped label needs the height its text takes at the present width, any other label
        // the height of its size hint. Width is checked only for the unwrapped ones, since wrapped
        // text adapts to it.
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(label->height() >= needed,
                 qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        if (!label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        // The label's corner is mapped to the dialog's coordinates first, because a label's own
        // geometry is relative to its direct parent.
        QVERIFY(dialog->rect().contains(QRect(label->mapTo(dialog, QPoint(0, 0)), label->size())));
    }
    QCOMPARE(text("m_label_version"), QStringLiteral(ORVALIS_VERSION));
    // qVersion() tells the Qt library running now, which can differ from the one the program was
    // built with.
    QCOMPARE(text("m_label_qt_version"), QString::fromLatin1(qVersion()));
    QCOMPARE(text("m_label_service_address"), QString::fromStdString(serviceBaseAddress()));
    QCOMPARE(text("m_label_license"), QStringLiteral("GPL-3.0-or-later"));
    QCOMPARE(text("m_label_version_caption"),
             translate(view::CONTEXT, view::VIEW_ABOUT_DIALOG_VERSION) + QStringLiteral(":"));
    QCOMPARE(text("m_label_license_caption"),
             translate(view::CONTEXT, view::VIEW_ABOUT_DIALOG_LICENSE) + QStringLiteral(":"));
    // The pixel ratio goes into the name, x1 or x2 for instance, so the run at twice the scale
    // does not overwrite the plain one.
    QVERIFY(dialog->grab().save(shotPath(QStringLiteral("about_") + locale + QStringLiteral("_x") +
                                         QString::number(dialog->devicePixelRatioF()))));

    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close),
                      Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QVERIFY(window.isVisible());
}

void TestMainWidget::configDialogChangesAddressForTheSession_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1:9/") << true
                          << QStringLiteral("http://127.0.0.1:9");
    QTest::newRow("https") << QStringLiteral("https://service.example") << true
                           << QStringLiteral("https://service.example");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1") << false << QString();
    QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:8080") << false << QString();
    QTest::newRow("empty") << QString() << false << QString();
}

void TestMainWidget::configDialogChangesAddressForTheSession() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_config")), Qt::LeftButton);

    QPointer<ConfigDialog> dialog = window.findChild<ConfigDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("m_line_edit_service_address"));
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("m_label_error"));
    QCOMPARE(edit->text(), QString::fromStdString(m_address));
    QVERIFY(!error->isVisible());

    edit->selectAll();
    // The old text is deleted by key rather than overtyped, because the "empty" row types nothing
    // and the old address would otherwise stay in the field.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    if (accepted) {
        QTRY_VERIFY(!dialog);
        QCOMPARE(QString::fromStdString(serviceBaseAddress()), expected);
        // The new address may be left in force here: cleanup restores the old one before the next
        // row.
        return;
    }
    QVERIFY(dialog->isVisible());
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(),
             translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_INVALID_ADDRESS) + QStringLiteral("."));
    // A refused entry must not touch the address, neither on OK nor, as checked again at the end,
    // when the dialog is cancelled.
    QCOMPARE(serviceBaseAddress(), m_address);
    QVERIFY(dialog->grab().save(shotPath(QStringLiteral("config_refused"))));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(serviceBaseAddress(), m_address);
}

void TestMainWidget::nextWizardAsksTheConfiguredAddress() {
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto setAddress = [&](const QString& address) {
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("m_tool_button_config")),
                          Qt::LeftButton);
        QPointer<ConfigDialog> dialog = window.findChild<ConfigDialog*>();
        QVERIFY(dialog);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("m_line_edit_service_address"));
        edit->selectAll();
        QTest::keyClicks(edit, address);
        // Return in the field accepts the dialog as OK does. Typing over the selection is enough
        // here, as the address is never empty.
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(!dialog);
    };
    auto openAndGoHome = [&] {
        WebServiceSetWidget* setRow = row(window, 0);
        auto* name = setRow->findChild<QLabel*>(QStringLiteral("m_label_main"));
        QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
        QTest::mouseDClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
        QTRY_VERIFY(openWizard());
        // Leaves the wizard open long enough to send its first requests; going home at once could
        // make the silent case pass for the wrong reason.
        QTest::qWait(300);
        QTest::mouseClick(openWizard()->findChild<QToolButton*>(QStringLiteral("m_button_home")),
                          Qt::LeftButton);
        QTRY_VERIFY(!openWizard());
    };

    // Nothing listens on the discard port: the stand-in hears nothing from this wizard.
    setAddress(QStringLiteral("http://127.0.0.1:9"));
    // Cleared after the address has changed and before the wizard opens, so the log holds only
    // what this wizard sends.
    m_service.clearRequests();
    openAndGoHome();
    QVERIFY(m_service.requests().empty());

    setAddress(m_service.baseUrl());
    QCOMPARE(QString::fromStdString(serviceBaseAddress()), m_service.baseUrl());
    openAndGoHome();
    // The log was found empty just before the address changed back, so a request for this list can
    // only have come from the second wizard.
    QVERIFY(!m_service.requestsFor("Bacia").empty());
}

// Supplies main() with the application object and runs the test slots in the order they are
// declared. The moc file is included below because the Q_OBJECT class is declared in a source
// file, not in a header.
QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
