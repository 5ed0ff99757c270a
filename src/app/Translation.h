// Language choice and the helpers that turn translation keys into display texts.
#ifndef ORVALIS_TRANSLATION_H
#define ORVALIS_TRANSLATION_H

#include <QString>
#include <QStringList>

#include <string>

// The locales a translation package exists for, in order; "en_US" is the fallback.
const QStringList& supportedLocales();

// Picks the locale from the system locale and loads its package.
void selectLanguage();

// Loads "lang/translation_package_<locale>" and installs it; true only if both worked.
bool loadTranslationPackage(const QString& locale);

// Qt's own texts (the buttons of standard dialogs, the folder chooser) in that language, from the
// system's Qt translations; false where they are not installed (Qt's English then).
bool loadQtTranslation(const QString& locale);

// The locale that selectLanguage() would pick for a system locale name.
QString localeForSystemName(const QString& systemName);

QString translate(const std::string& context, const std::string& key);
// A text with a count: "%n" in the key's translation becomes n, in the plural form n needs.
QString translate(const std::string& context, const std::string& key, int n);

// The one-argument form translates under the current context.
void setTranslationContext(const std::string& context);
QString translate(const std::string& key);

// Appends a UTF-8 C string, such as the ":" after a caption, to a text.
QString& appendText(QString& text, const char* suffix);
QString withSuffix(QString text, const char* suffix);

#endif // ORVALIS_TRANSLATION_H
