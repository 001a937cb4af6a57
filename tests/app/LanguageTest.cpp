// The window in the language the locale asks for: Russian under a Russian locale, exactly the
// English texts under LANG=C.
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>

#include "AppFixture.h"
#include "app/AboutDlg.h"
#include "app/GameStatusBar.h"
#include "platform/Translation.h"
#include "rules/MoveListing.h"
#include "view/CommandIds.h"

namespace {

// One locale's expected texts. Each field is compared with what the window, a message box or a
// dialog shows under that locale.
struct Expected {
    const char* lang;
    QStringList menus;    // on the menu bar
    const char* arrange;  // an item whose text follows the game's state
    const char* title;
    const char* turn;
    const char* level;
    const char* refused;  // part of the box for a file of 32 bytes
    const char* won;
    const char* aboutTitle;
    const char* yes;  // Qt's own texts, from Qt's translations
    const char* cancel;
};

// "C" yields the English texts unchanged, and "ru_RU.UTF-8" yields the Russian ones. The name
// generator below turns each row into a test name.
const Expected kLanguages[] = {
    {"C",
     {"&File", "&Game", "&Network", "&Help"},
     "&Start Playing",
     "Korvex:    your turn",
     "Your move (red)",
     "Level ",
     "is not a Korvex saved game: it is 32 bytes long; a saved game has exactly 33",
     "You Won!",
     "About Korvex",
     "Yes",
     "Cancel"},
    {"ru_RU.UTF-8",
     {"&Файл", "&Игра", "&Сеть", "&Справка"},
     "&Начать игру",
     "Korvex:    ваш ход",
     "Ваш ход (красные)",
     "Уровень ",
     "— не сохранённая партия Korvex: его размер в байтах — 32, а в сохранённой партии их ровно "
     "33",
     "Вы выиграли!",
     "О программе Korvex",
     "Да",
     "Отмена"},
};

// Each parameter runs the whole application under one locale, built by AppTest after the
// environment is set.
class LanguageTest : public AppTest, public ::testing::WithParamInterface<Expected> {
  protected:
    // The order matters. The locale variables are set and the translations installed before
    // AppTest::SetUp builds the application, so texts the window takes while it is built are
    // already in the chosen language.
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"})
            m_saved.emplace_back(name, qgetenv(name));
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so they are cleared and LANG
        // alone decides the language.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
        qputenv("LANG", GetParam().lang);
        InstallSystemTranslations();
        AppTest::SetUp();
    }
    // The application is destroyed first, then the translations are reset to none, then the
    // environment is restored, so later tests start from the default language.
    void TearDown() override {
        m_app.reset();
        InstallTranslations({});
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// Covers the window title, the menu bar, the status bar, a refusal box, a win box, an action text
// that follows the game's state, and Qt's own button texts.
TEST_P(LanguageTest, TheWindowTheBoxesAndQtsOwnButtonsSpeakTheLocalesLanguage) {
    const Expected& e = GetParam();
    MainFrame& frame = *m_app->GetMainFrame();
    EXPECT_EQ(frame.windowTitle(), e.title);
    QStringList menus;
    for (const QAction* menu : frame.menuBar()->actions()) menus << menu->text();
    for (const QString& menu : e.menus) EXPECT_TRUE(menus.contains(menu)) << qPrintable(menu);
    EXPECT_EQ(frame.StatusBar()->TurnText(), e.turn);
    EXPECT_TRUE(frame.StatusBar()->LevelText().startsWith(e.level))
        << qPrintable(frame.StatusBar()->LevelText());

    // The file is 32 spaces, one byte short of a saved game, so opening it must be refused with a
    // box that names its length.
    WriteFile(Path("short.kvx"), QByteArray(32, '\x20'));
    // The scripted file dialog answers the Open dialog with this path.
    m_dialogs.Answer(Path("short.kvx"));
    m_app->OnFileOpen();
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    // The box text is the path, one space, then the translated sentence.
    EXPECT_EQ(m_boxes.Calls()[0].text, Path("short.kvx") + " " + e.refused);

    // The user takes the computer's last piece.
    m_boxes.Clear();
    // OnFileNew starts the game from the board set on the line above.
    board() = Fixture("W:Wc3:Bd4");
    m_app->OnFileNew();
    // The user plays the first legal move; the box that follows must be the translated "won"
    // message.
    ASSERT_TRUE(game().PlayUserMove(PathToString(LegalMoves(board(), Side::User).front())));
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, e.won);

    // A text the view gives for the state, shown in the same language as the table's.
    frame.ExecuteCommand(ID_ARRANGE_PIECES);
    // The item's text depends on the state, so it is refreshed from the view before it is read.
    frame.UpdateCommandStates();
    EXPECT_EQ(frame.ActionFor(ID_ARRANGE_PIECES)->text(), e.arrange);

    AboutDlg about;
    EXPECT_EQ(about.windowTitle(), e.aboutTitle);
    // These texts come from Qt's translations, loaded by InstallSystemTranslations. The '&' marker
    // is removed from Yes because a translation may carry a mnemonic.
    const QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().remove('&'), e.yes);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), e.cancel);
}

// Test names may hold only letters, digits and underscores, so "ru_RU.UTF-8" cannot be used as is;
// the first letter picks the name instead.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& param) {
                             return std::string(param.param.lang[0] == 'C' ? "English" : "Russian");
                         });

}  // namespace
