// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace runivo {

namespace {

// Keeps the process's interface language and answers text lookups in it. One shared instance holds
// the current language and both translators; UseLanguage swaps the installed one, while Translate
// and TranslateInto ask the English translator directly and so work without an application object.
// The Japanese texts are the lookup keys and also the answer when no translation is found.
struct Translators {
    InterfaceLanguage language = InterfaceLanguage::Japanese;
    QTranslator english; // the program's texts; loaded when first needed
    bool englishLoaded = false;
    QTranslator qt; // Qt's own texts, for Japanese
};

Translators& translators() {
    static Translators instance;
    return instance;
}

QTranslator& English() {
    Translators& t = translators();
    if (!t.englishLoaded) {
        // The load stands outside the assertion because Q_ASSERT does not evaluate its argument in
        // a release build.
        [[maybe_unused]] const bool loaded = t.english.load(QStringLiteral(":/i18n/runivo_en.qm"));
        Q_ASSERT(loaded); // built into the library
        t.englishLoaded = true;
    }
    return t.english;
}

void Install(QTranslator& translator) {
    // Without an application object nothing is installed, so a call to UseLanguage at that point
    // changes only what Translate() answers.
    if (QCoreApplication::instance() != nullptr && !translator.isEmpty())
        QCoreApplication::installTranslator(&translator);
}

} // namespace

InterfaceLanguage LanguageFor(const QStringList& uiLanguages) {
    // Only the first language counts: "en", "ja" gives English, and so does an empty list. QLocale
    // takes "ja" and "ja-JP" alike.
    if (!uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::Japanese)
        return InterfaceLanguage::Japanese;
    return InterfaceLanguage::English;
}

QString LanguageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

std::optional<InterfaceLanguage> LanguageOfCode(const QString& code) {
    if (code == QLatin1String("ja"))
        return InterfaceLanguage::Japanese;
    if (code == QLatin1String("en"))
        return InterfaceLanguage::English;
    return std::nullopt;
}

void UseLanguage(InterfaceLanguage language) {
    Translators& t = translators();
    if (QCoreApplication::instance() != nullptr) {
        // Both are taken out first, so that switching back and forth never leaves the other
        // language's texts installed; removing one that is not installed does nothing.
        QCoreApplication::removeTranslator(&t.english);
        QCoreApplication::removeTranslator(&t.qt);
    }
    t.language = language;
    if (language == InterfaceLanguage::English)
        Install(English());
    else if (t.qt.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(t.qt);
}

InterfaceLanguage CurrentLanguage() {
    return translators().language;
}

QString Translate(const char* context, const char* text) {
    return TranslateInto(CurrentLanguage(), context, text);
}

QString TranslateInto(InterfaceLanguage language, const char* context, const char* text) {
    // An empty result means that the translation lacks this text; the source text is then returned
    // instead.
    if (language == InterfaceLanguage::English)
        if (QString translated = English().translate(context, text); !translated.isEmpty())
            return translated;
    return QString::fromUtf8(text);
}

} // namespace runivo
