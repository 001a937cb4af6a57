/*
 * Picks the user's message languages from the environment, loads the first of them that has a
 * Korvex translation together with Qt's own, and translates Phrase values where they are shown.
 * MessageLanguages builds the list of candidates. InstallTranslations walks that list and owns
 * each translator it installs in one static list. Translated looks texts up through whatever is
 * installed and fills their placeholders with its own one-pass Fill.
 */
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// The translators stay installed until replaced; the application keeps only pointers.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void RemoveInstalled() {
    // The application holds only raw pointers, so each translator is removed before the list frees
    // it.
    for (const auto& t : Installed()) QCoreApplication::removeTranslator(t.get());
    Installed().clear();
}

// "ru_RU.UTF-8@latin" -> "ru_RU".
QString LanguageOfLocale(QString locale) {
    for (const QChar cut : {QChar('.'), QChar('@')}) {
        const auto at = locale.indexOf(cut);
        if (at >= 0) locale.truncate(at);
    }
    return locale;
}

bool IsSourceLanguage(const QString& language) {
    // Matches "en", "en_GB" and "en-US", but not "eng".
    return language == "en" || language.startsWith("en_") || language.startsWith("en-");
}

// The installed file first (a packager may update it), then the one built into the program.
std::unique_ptr<QTranslator> LoadKorvex(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString installed =
        QCoreApplication::applicationDirPath() + "/../share/korvex/translations";
    for (const QString& dir : {installed, QStringLiteral(":/i18n")})
        if (translator->load(QLocale(language), "korvex", "_", dir)) return translator;
    return nullptr;
}

// As FillPlaceholders: one pass, so a translated argument's own '%' is left alone.
QString Fill(const QString& text, const QStringList& args) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // k is the argument index that the next character names ('1' gives 0); on the last
        // character it is args.size(), so a trailing '%' is kept. Only %1 to %9 are read: with
        // args {"a", "b"}, "%2 of %1" gives "b of a", while "%3" and "%0" stay as written, the
        // check against '1' catching the negative index.
        const qsizetype k = i + 1 < text.size() ? text[i + 1].unicode() - u'1' : args.size();
        if (text[i] == u'%' && k < args.size() && text[i + 1] >= u'1') {
            out += args[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

QStringList MessageLanguages(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(name);
        if (!locale.isEmpty()) break;
    }
    locale = LanguageOfLocale(locale);
    // C and POSIX stop here, so LANGUAGE is ignored for them.
    if (locale.isEmpty() || locale == "C" || locale == "POSIX") return {};
    QStringList languages;
    for (const QString& language : environment.value("LANGUAGE").split(':', Qt::SkipEmptyParts))
        languages << LanguageOfLocale(language);
    languages << locale;
    return languages;
}

QString InstallTranslations(const QStringList& languages) {
    RemoveInstalled();
    for (const QString& language : languages) {
        // English earlier in the list wins over any later language, and no translator stays
        // installed.
        if (IsSourceLanguage(language)) return {};
        auto korvex = LoadKorvex(language);
        if (!korvex) continue;
        // Qt's own texts (standard buttons, file dialogs) from the system's Qt translations.
        auto qt = std::make_unique<QTranslator>();
        // A missing Qt translation does not stop Korvex's own from being used.
        if (qt->load(QLocale(language), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            Installed().push_back(std::move(qt));
        }
        // Installed after Qt's, so its texts are looked up first.
        QCoreApplication::installTranslator(korvex.get());
        Installed().push_back(std::move(korvex));
        return language;
    }
    return {};
}

QString InstallSystemTranslations() {
    return InstallTranslations(MessageLanguages(QProcessEnvironment::systemEnvironment()));
}

QString Translated(const Phrase& phrase) {
    if (!phrase.Context()) return QString::fromStdString(phrase.Text());
    const QString text = QCoreApplication::translate(phrase.Context(), phrase.Text().c_str());
    if (phrase.Args().empty()) return text;
    QStringList args;
    for (const Phrase& arg : phrase.Args()) args << Translated(arg);
    return Fill(text, args);
}
