// The wizard's step captions: numbering, highlight styles and the moves they refuse.
#include "wizard/StepsWidget.h"

#include <QLabel>
#include <QtTest>

namespace {

// Style of the first caption before a move. It is compared as exact text, so even a change of line
// break or spacing in the widget's style fails the tests.
const QString FormStyle = QStringLiteral("font: bold 10pt \"Sans Serif\";\ncolor: rgb(2, 57, 175);");
const QString SelectedStyle =
    QStringLiteral("QLabel {font: bold 10pt \"Sans Serif\"; color: rgb(2, 57, 175); }");
const QString GreyStyle = QStringLiteral("QLabel { color: rgb(100, 100, 100); }");

// The captions share one object name, so sorting by text puts them in step order through their
// leading number. This holds up to nine steps: "10." would sort before "2.".
QList<QLabel*> captionLabels(const StepsWidget& steps) {
    QList<QLabel*> labels = steps.findChildren<QLabel*>(QStringLiteral("m_label_content"));
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->text() < b->text(); });
    return labels;
}

QStringList styles(const StepsWidget& steps) {
    QStringList result;
    for (QLabel* label : captionLabels(steps))
        result << label->styleSheet();
    return result;
}

} // namespace

class TestStepsWidget : public QObject {
    Q_OBJECT

private slots:
    void withoutCaptionsNothingMoves();
    void captionsAreNumberedInOrder();
    void highlightFollowsTheMoves();
    void movesStopAtBothEnds();
};

// With no step added the index is -1, and a refused move in either direction must leave it there.
void TestStepsWidget::withoutCaptionsNothingMoves() {
    StepsWidget steps;
    QCOMPARE(steps.currentIndex(), -1);
    QVERIFY(!steps.hasNext());
    QVERIFY(!steps.hasPrevious());
    QVERIFY(!steps.moveNext());
    QVERIFY(!steps.movePrevious());
    QCOMPARE(steps.currentIndex(), -1);
}

// addStep returns the new step's index from 0, while the caption counts from 1: index 2 reads "3.
// Séries". The first step added becomes the current one, and adding more does not move it.
void TestStepsWidget::captionsAreNumberedInOrder() {
    StepsWidget steps;
    QCOMPARE(steps.addStep(QStringLiteral("Filter")), 0);
    QCOMPARE(steps.currentIndex(), 0);
    QCOMPARE(steps.addStep(QStringLiteral("Stations")), 1);
    QCOMPARE(steps.addStep(QStringLiteral("Séries")), 2);
    QCOMPARE(steps.currentIndex(), 0);

    QStringList texts;
    for (QLabel* label : captionLabels(steps))
        texts << label->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("1. Filter"), QStringLiteral("2. Stations"),
                                 QStringLiteral("3. Séries")}));
}

void TestStepsWidget::highlightFollowsTheMoves() {
    StepsWidget steps;
    steps.addStep(QStringLiteral("A"));
    steps.addStep(QStringLiteral("B"));
    steps.addStep(QStringLiteral("C"));
    // Qt resolves a style sheet into font and palette when a widget is polished for showing, and
    // the checks at the end read both.
    steps.show();
    QVERIFY(QTest::qWaitForWindowExposed(&steps));
    QCOMPARE(styles(steps), (QStringList{FormStyle, GreyStyle, GreyStyle}));

    QVERIFY(steps.moveNext());
    QCOMPARE(styles(steps), (QStringList{GreyStyle, SelectedStyle, GreyStyle}));
    QVERIFY(steps.moveNext());
    QCOMPARE(styles(steps), (QStringList{GreyStyle, GreyStyle, SelectedStyle}));
    QVERIFY(steps.movePrevious());
    QVERIFY(steps.movePrevious());
    // Back on the first caption it carries the move's style, not the form's own.
    QCOMPARE(styles(steps), (QStringList{SelectedStyle, GreyStyle, GreyStyle}));
    // Equal style text does not prove that Qt could parse it; the resolved font and colour do.
    const QLabel* first = captionLabels(steps).first();
    QVERIFY(first->font().bold());
    QCOMPARE(first->palette().color(QPalette::WindowText), QColor(2, 57, 175));
}

// Three steps have the indexes 0 to 2: two moves reach 2, and the third returns false and leaves
// index and highlight as they were.
void TestStepsWidget::movesStopAtBothEnds() {
    StepsWidget steps;
    steps.addStep(QStringLiteral("A"));
    steps.addStep(QStringLiteral("B"));
    steps.addStep(QStringLiteral("C"));
    QVERIFY(!steps.movePrevious());
    QVERIFY(!steps.hasPrevious());
    QVERIFY(steps.hasNext());
    QVERIFY(steps.moveNext());
    QVERIFY(steps.hasPrevious());
    QVERIFY(steps.moveNext());
    QVERIFY(!steps.hasNext());
    QVERIFY(!steps.moveNext());
    QCOMPARE(steps.currentIndex(), 2);
    QCOMPARE(styles(steps), (QStringList{GreyStyle, GreyStyle, SelectedStyle}));
}

QTEST_MAIN(TestStepsWidget)
#include "tst_stepswidget.moc"
