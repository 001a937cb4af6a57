// Which language the environment asks for, and phrases shown without a translation.
#include <gtest/gtest.h>

#include "platform/Translation.h"

namespace {

QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : vars) environment.insert(name, value);
    return environment;
}

TEST(Translation, LanguagesFollowTheLocaleAsGettextReadsIt) {
    const struct {
        QProcessEnvironment environment;
        QStringList languages;
    } cases[] = {
        {Environment({}), {}},
        {Environment({{"LANG", "ru_RU.UTF-8"}}), {"ru_RU"}},
        {Environment({{"LANG", "C"}}), {}},
        {Environment({{"LANG", "C.UTF-8"}}), {}},
        {Environment({{"LANG", "POSIX"}}), {}},
        // LC_ALL, then LC_MESSAGES, then LANG; an empty one does not count.
        {Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C"}}), {}},
        {Environment({{"LANG", "C"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}), {"ru_RU"}},
        {Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}}), {"ru_RU"}},
        {Environment({{"LANG", "sr_RS.UTF-8@latin"}}), {"sr_RS"}},
        // LANGUAGE comes first, unless the locale asks for the program's own texts.
        {Environment({{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}), {"ru", "en", "en_US"}},
        {Environment({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::ru_UA:"}}), {"ru_UA", "de_DE"}},
        {Environment({{"LANG", "C"}, {"LANGUAGE", "ru"}}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageLanguages(c.environment), c.languages)
            << qPrintable(c.environment.toStringList().join(' '));
}

TEST(Translation, WithoutATranslationPhrasesReadAsTheirEnglish) {
    ASSERT_TRUE(InstallTranslations({}).isEmpty());
    const Phrase phrase =
        KORVEX_TR_NOOP("BoardFile", "%1 is not a Korvex saved game: %2")
            .Arg("/tmp/%2 100%.kvx")
            .Arg(KORVEX_TR_NOOP("BoardFile", "its last byte is %1, not 32 (0x20)").Arg(0));
    EXPECT_EQ(Translated(phrase), QString::fromStdString(phrase.English()));
    EXPECT_EQ(Translated(phrase),
              "/tmp/%2 100%.kvx is not a Korvex saved game: its last byte is 0, not 32 (0x20)");
}

}  // namespace
