/*
 * Picks one of the supported locales from the system's, loads the program's texts and Qt's own
 * into two separate translators, and looks up display texts by context and key. Lookups go through
 * QCoreApplication, so they depend on what was installed before. The one-argument lookup also
 * depends on the context set last, which is shared by the whole process.
 */
#include "app/Translation.h"

#include "model/DataFolders.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QTranslator& translator() {
    // Process-wide, without parent, alive until exit.
    static QTranslator* instance = new QTranslator;
    return *instance;
}

std::string& currentContext() {
    static std::string context;
    return context;
}

} // namespace

const QStringList& supportedLocales() {
    static const QStringList locales{QStringLiteral("pt_BR"), QStringLiteral("en_US"),
                                     QStringLiteral("de_DE")};
    return locales;
}

QString localeForSystemName(const QString& systemName) {
    // The whole name must match, not just the language: "de_AT" gives "en_US", not "de_DE".
    return supportedLocales().contains(systemName, Qt::CaseSensitive) ? systemName : QStringLiteral("en_US");
}

void selectLanguage() {
    const QString locale = localeForSystemName(QLocale::system().name());
    // Both results are ignored: without a package, translate() hands back the keys themselves as
    // texts.
    loadTranslationPackage(locale);
    loadQtTranslation(locale);
}

bool loadQtTranslation(const QString& locale) {
    // Process-wide, without parent, alive until exit; loaded again for another language.
    static QTranslator* qtTranslator = new QTranslator;
    return qtTranslator->load(QStringLiteral("qtbase_") + locale,
                              QLibraryInfo::location(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(qtTranslator);
}

bool loadTranslationPackage(const QString& locale) {
    const QString fileName = QStringLiteral("lang/translation_package_") + locale;
    // The first folder whose file loads ends the search, even if installing then fails. Each load
    // discards what the translator held before.
    for (const QString& root : dataSearchFolders()) {
        // Qt's own fallbacks apply in each folder: ".qm" first, then the bare name, then shorter names.
        if (translator().load(fileName, root))
            return QCoreApplication::installTranslator(&translator());
    }
    return false;
}

QString translate(const std::string& context, const std::string& key) {
    // With -1 as the count, a "%n" in the text stays as it is.
    return QCoreApplication::translate(context.c_str(), key.c_str(), nullptr, -1);
}

QString translate(const std::string& context, const std::string& key, int n) {
    return QCoreApplication::translate(context.c_str(), key.c_str(), nullptr, n);
}

void setTranslationContext(const std::string& context) {
    currentContext() = context;
}

QString translate(const std::string& key) {
    return translate(currentContext(), key);
}

QString& appendText(QString& text, const char* suffix) {
    text.append(QString::fromUtf8(suffix));
    return text;
}

// Takes its text by value, so the caller's string stays unchanged, whereas appendText() alters it
// in place.
QString withSuffix(QString text, const char* suffix) {
    return appendText(text, suffix);
}
