// The player's language: which translations to load, loading them, and the plain layers' texts
// (Phrase) translated where the window shows them. English is the source and the fallback.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "rules/Phrase.h"

// The languages asked for, best first, as gettext reads the environment: LC_ALL, else
// LC_MESSAGES, else LANG names the locale; LANGUAGE (a list split by ':') goes before it unless
// that locale is C or POSIX, which asks for the program's own texts. Empty means English.
QStringList MessageLanguages(const QProcessEnvironment& environment);

// Installs Korvex's and Qt's own translations for the first of the languages that Korvex has,
// replacing those installed before; returns that language ("ru"), or empty for English.
QString InstallTranslations(const QStringList& languages);
// The same for the languages the environment asks for.
QString InstallSystemTranslations();

// The phrase in the installed language, its arguments translated and filled in.
QString Translated(const Phrase& phrase);
