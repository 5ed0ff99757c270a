// Language choice, package loading and the completeness of the three translation packages.
#include "app/ServicesVezFlowKeys.h"
#include "app/ServicesVezKeys.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One context and key as a key header names them. They are kept as bytes because QTranslator takes
// C strings and the messages of a .ts file are looked up by the same pair.
struct KeyRef {
    QByteArray context;
    QByteArray key;
};

// Finished translations of one .ts file: (context, source) -> text; unfinished ones are left out.
QHash<QPair<QByteArray, QByteArray>, QString> finishedMessages(const QString& path, QString* error) {
    QHash<QPair<QByteArray, QByteArray>, QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        // The error text is written on failure alone, so the caller starts with an empty string
        // and asks whether it still is.
        return messages;
    }
    QXmlStreamReader xml(&file);
    // Both carry over from one element to the next: a .ts file names a context once for many
    // messages, and within a message the source stands before its translation.
    QByteArray context;
    QByteArray source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("translation")) {
            // Qt marks unfinished, vanished and obsolete entries with a type attribute; a finished
            // one has none.
            const bool finished = !xml.attributes().hasAttribute(QLatin1String("type"));
            // Plural forms are child elements; their texts are checked together.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished)
                messages.insert(qMakePair(context, source), text);
        }
    }
    // An XML error ends the loop just as the end of the file does. What was read up to there is
    // still returned, so the error has to be looked at first.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The text of BUTTON_NEXT in each package, used to tell which one is active. Any other locale gets
// the English text, so a further language needs its own branch here.
QString expectedNext(const QString& locale) {
    if (locale == QLatin1String("pt_BR"))
        return QString::fromUtf8("Avançar");
    if (locale == QLatin1String("de_DE"))
        return QStringLiteral("Weiter");
    return QStringLiteral("Next");
}

} // namespace

// The order of the slots matters, because QtTest runs them as declared and an installed package
// stays in place for the tests that follow. initTestCase() collects the folders and keys, the raw
// keys are checked while nothing is loaded, and the loading tests come after that. The last test
// compares the packages in the build folder with their .ts sources.
class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs first: no translator is installed yet.
    void rawKeysWithoutPackage();
    void localeChoice_data();
    void localeChoice();
    void loadPackage_data();
    void loadPackage();
    void selectLanguageFollowsSystemLocale();
    void everyKeyTranslated_data();
    void everyKeyTranslated();

private:
    QString m_sourceRoot;
    // The folder the test was started in; its "lang" subfolder has to hold the packages.
    QString m_buildDir;
    // Filled once by initTestCase() and then checked against each locale.
    QVector<KeyRef> m_keys;
};

// If a check fails in here, QtTest runs none of the other tests.
void TestTranslation::initTestCase() {
    // Taken before rawKeysWithoutPackage() changes the current folder, and used there to go back.
    m_buildDir = QDir::currentPath();
    // The key headers and .ts files are read from the source tree, found from this file's path
    // (relative to the build folder when the compiler was handed a relative path).
    const QFileInfo self(QDir(m_buildDir).absoluteFilePath(QString::fromUtf8(__FILE__)));
    // This file sits two folders below the root: /x/tests/core/../.. becomes /x.
    m_sourceRoot = QDir::cleanPath(self.absolutePath() + QStringLiteral("/../.."));
    QVERIFY2(QFileInfo::exists(m_sourceRoot + QStringLiteral("/src/app/ViewKeys.h")),
             qPrintable(m_sourceRoot));

    // Captures the context and the key of a QT_TRANSLATE_NOOP("context", "key") call, which may
    // span lines. The "re" delimiter is needed because the pattern itself contains a closing
    // bracket followed by a quote, which would end a plain raw string.
    static const char pattern[] = R"re(QT_TRANSLATE_NOOP\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\))re";
    const QRegularExpression marker(QString::fromLatin1(pattern));
    const QStringList headers = QDir(m_sourceRoot + QStringLiteral("/src/app"))
                                    .entryList({QStringLiteral("*Keys.h")}, QDir::Files, QDir::Name);
    // Guards against passing with few or no keys, for instance when the headers have been moved.
    QVERIFY(headers.size() >= 4);
    for (const QString& header : headers) {
        QFile file(m_sourceRoot + QStringLiteral("/src/app/") + header);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        int found = 0;
        for (auto it = marker.globalMatch(text); it.hasNext(); ++found) {
            const QRegularExpressionMatch match = it.next();
            m_keys.append({match.captured(1).toUtf8(), match.captured(2).toUtf8()});
        }
        // A header without a single match would drop its keys from the check unnoticed.
        QVERIFY2(found > 0, qPrintable(header));
    }
}

void TestTranslation::rawKeysWithoutPackage() {
    // Nothing installed: every text is its key.
    QCOMPARE(translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_WINDOW_TITLE),
             QStringLiteral("VIEW_MAIN_WIDGET_WINDOW_TITLE"));
    // Sets the context that translate() uses when it is given a key alone.
    setTranslationContext(services_vez_flow::CONTEXT);
    QCOMPARE(translate(services_vez_flow::VEZ_SET_NAME), QStringLiteral("VEZ_SET_NAME"));

    // From a folder without "lang", a locale without a package loads nothing and changes nothing.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const bool loaded = loadTranslationPackage(QStringLiteral("xx_XX"));
    // Goes back before the result is checked: a failed QVERIFY leaves the function, and later
    // tests would start from a folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(m_buildDir));
    QVERIFY(!loaded);
    QCOMPARE(translate(view::CONTEXT, view::BUTTON_NEXT), QStringLiteral("BUTTON_NEXT"));
    QCOMPARE(translate(std::string(), std::string()), QString());
}

// Names have to match exactly, case included. Another region of a supported language falls back to
// English too, so de_CH gets en_US and not de_DE.
void TestTranslation::localeChoice_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("pt_BR");
    QTest::newRow("US English") << QStringLiteral("en_US") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("de_DE");
    QTest::newRow("Swiss German") << QStringLiteral("de_CH") << QStringLiteral("en_US");
    QTest::newRow("Portuguese of Portugal") << QStringLiteral("pt_PT") << QStringLiteral("en_US");
    QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("en_US");
    QTest::newRow("C locale") << QStringLiteral("C") << QStringLiteral("en_US");
    QTest::newRow("case differs") << QStringLiteral("pt_br") << QStringLiteral("en_US");
    QTest::newRow("language only") << QStringLiteral("de") << QStringLiteral("en_US");
    QTest::newRow("empty") << QString() << QStringLiteral("en_US");
}

void TestTranslation::localeChoice() {
    QFETCH(QString, system);
    QFETCH(QString, chosen);
    QCOMPARE(localeForSystemName(system), chosen);
}

void TestTranslation::loadPackage_data() {
    QTest::addColumn<QString>("locale");
    // The rows come from the program's own list, so a newly supported locale is tested without a
    // change here.
    for (const QString& locale : supportedLocales())
        QTest::newRow(qPrintable(locale)) << locale;
}

// Rows run one after the other in the same process, so each load also has to win over the package
// from the row before.
void TestTranslation::loadPackage() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));

    QCOMPARE(translate(view::CONTEXT, view::BUTTON_NEXT), expectedNext(locale));
    // A key the package lacks stays as it is, beside the translated ones.
    QCOMPARE(translate(view::CONTEXT, "NO_SUCH_KEY"), QStringLiteral("NO_SUCH_KEY"));
    // The key exists, but under the view context; a lookup under another context must not find it.
    QCOMPARE(translate(services_vez::CONTEXT, view::BUTTON_NEXT), QStringLiteral("BUTTON_NEXT"));

    // The two sets share their key names; the context tells the texts apart.
    const QString rainfall = translate(services_vez::CONTEXT, services_vez::VEZ_SET_NAME);
    const QString flow = translate(services_vez_flow::CONTEXT, services_vez_flow::VEZ_SET_NAME);
    // Needed beside the comparison of the two texts: if one were left as the raw key, they would
    // still differ.
    QVERIFY(rainfall != QLatin1String("VEZ_SET_NAME"));
    QVERIFY(flow != QLatin1String("VEZ_SET_NAME"));
    QVERIFY2(rainfall != flow, qPrintable(rainfall));
    QVERIFY(translate(services_vez::CONTEXT, services_vez::VEZ_SET_DESCRIPTION) !=
            translate(services_vez_flow::CONTEXT, services_vez_flow::VEZ_SET_DESCRIPTION));

    // Replaces the context left behind by rawKeysWithoutPackage().
    setTranslationContext(view::CONTEXT);
    QCOMPARE(translate(view::BUTTON_NEXT), expectedNext(locale));
}

void TestTranslation::selectLanguageFollowsSystemLocale() {
    // The expected locale is worked out from the machine's own, so the test holds wherever it
    // runs.
    const QString chosen = localeForSystemName(QLocale::system().name());
    selectLanguage();
    QCOMPARE(translate(view::CONTEXT, view::BUTTON_NEXT), expectedNext(chosen));
}

void TestTranslation::everyKeyTranslated_data() {
    loadPackage_data();
}

void TestTranslation::everyKeyTranslated() {
    QFETCH(QString, locale);
    const QString name = QStringLiteral("translation_package_") + locale;

    // Loaded directly and not installed, because QTranslator answers a missing key with an empty
    // text where translate() would return the key.
    QTranslator package;
    QVERIFY2(package.load(name, m_buildDir + QStringLiteral("/lang")), qPrintable(name));
    QString error;
    const auto messages =
        finishedMessages(m_sourceRoot + QStringLiteral("/lang/") + name + QStringLiteral(".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Problems are collected and shown together, so one run lists them for the whole locale.
    QStringList problems;
    for (const KeyRef& ref : qAsConst(m_keys)) {
        const QString where = QString::fromUtf8(ref.context) + QLatin1Char(' ') + QString::fromUtf8(ref.key);
        // No disambiguation and -1 for the count, which asks for the text without a plural form.
        const QString text = package.translate(ref.context.constData(), ref.key.constData(), nullptr, -1);
        if (text.isEmpty() || text == QString::fromUtf8(ref.key))
            problems << where + QStringLiteral(": no translation in the package");
        else if (!messages.contains(qMakePair(ref.context, ref.key)))
            problems << where + QStringLiteral(": not marked finished in the .ts file");
        // The screens add ":", "." and "..." themselves.
        else if (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')) || text.trimmed() != text)
            problems << where + QStringLiteral(": stray punctuation or space in \"") + text +
                            QLatin1Char('"');
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
