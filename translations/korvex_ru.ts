<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Availability</name>
    <message>
        <source>A move is being shown.</source>
        <translation>Показывается ход.</translation>
    </message>
    <message>
        <source>The computer is thinking.</source>
        <translation>Компьютер думает.</translation>
    </message>
    <message>
        <source>The pieces are being arranged.</source>
        <translation>Идёт расстановка шашек.</translation>
    </message>
    <message>
        <source>Only while the pieces are being arranged.</source>
        <translation>Только во время расстановки шашек.</translation>
    </message>
    <message>
        <source>A network game is on.</source>
        <translation>Идёт сетевая игра.</translation>
    </message>
    <message>
        <source>A piece is lifted.</source>
        <translation>Шашка поднята.</translation>
    </message>
    <message>
        <source>No move of yours to take back.</source>
        <translation>Нет вашего хода, который можно вернуть.</translation>
    </message>
    <message>
        <source>No later move to replay.</source>
        <translation>Нет следующего хода для повтора.</translation>
    </message>
    <message>
        <source>No game to switch sides in.</source>
        <translation>Нет игры, в которой можно поменяться сторонами.</translation>
    </message>
    <message>
        <source>The computer is not thinking.</source>
        <translation>Компьютер не думает.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Сейчас не ваш ход.</translation>
    </message>
    <message>
        <source>A hint is being thought out.</source>
        <translation>Подсказка обдумывается.</translation>
    </message>
    <message>
        <source>More threads than this computer has cores.</source>
        <translation>Потоков больше, чем ядер у этого компьютера.</translation>
    </message>
    <message>
        <source>Networking is already on.</source>
        <translation>Сетевая игра уже идёт.</translation>
    </message>
    <message>
        <source>Networking is not on.</source>
        <translation>Сетевая игра не идёт.</translation>
    </message>
    <message>
        <source>Only in a network game that is on, one offer at a time.</source>
        <translation>Только в идущей сетевой игре и по одному предложению за раз.</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>it is %1 bytes long; a saved game has exactly 33</source>
        <translation>его размер в байтах — %1, а в сохранённой партии их ровно 33</translation>
    </message>
    <message>
        <source>square %1 holds the unknown code %2</source>
        <translation>на поле %1 стоит неизвестный код %2</translation>
    </message>
    <message>
        <source>its last byte is %1, not 32 (0x20)</source>
        <translation>его последний байт равен %1, а не 32 (0x20)</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: такого файла нет</translation>
    </message>
    <message>
        <source>%1 is a folder, not a saved game</source>
        <translation>%1 — это папка, а не сохранённая партия</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so not a saved game</source>
        <translation>%1 — не обычный файл, поэтому не сохранённая партия</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: файл не удаётся открыть</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>it is longer than 33 bytes; a saved game has exactly 33</source>
        <translation>он длиннее 33 байт, а в сохранённой партии ровно 33</translation>
    </message>
    <message>
        <source>%1 is not a Korvex saved game: %2</source>
        <translation>%1 — не сохранённая партия Korvex: %2</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Korvex</source>
        <translation>О программе Korvex</translation>
    </message>
    <message>
        <source>Korvex Version %1</source>
        <translation>Korvex, версия %1</translation>
    </message>
    <message>
        <source>Draughts against the computer or a friend over the network.</source>
        <translation>Шашки с компьютером или с другом по сети.</translation>
    </message>
    <message>
        <source>Written by the Korvex developers.</source>
        <translation>Авторы: разработчики Korvex.</translation>
    </message>
    <message>
        <source>Korvex is free software under the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Korvex — свободная программа, распространяемая по лицензии GNU General Public License версии 3 или любой более поздней версии. Она поставляется без каких-либо гарантий.</translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Click to draw the line on the board</source>
        <translation>Нажмите, чтобы показать вариант на доске</translation>
    </message>
    <message>
        <source>Evaluation (White)</source>
        <translation>Оценка (за белых)</translation>
    </message>
    <message>
        <source>Expected line:</source>
        <translation>Ожидаемый вариант:</translation>
    </message>
    <message>
        <source>The endgame tables: a draw</source>
        <translation>Таблицы эндшпиля: ничья</translation>
    </message>
    <message>
        <source>White wins in %1 (endgame tables)</source>
        <translation>Белые выигрывают за %1 (таблицы эндшпиля)</translation>
    </message>
    <message>
        <source>Black wins in %1 (endgame tables)</source>
        <translation>Чёрные выигрывают за %1 (таблицы эндшпиля)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <translation>Белые выигрывают форсированно</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <translation>Чёрные выигрывают форсированно</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <translation>Глубина %1</translation>
    </message>
    <message>
        <source>%1 thousand nodes a second</source>
        <translation>%1 тыс. позиций в секунду</translation>
    </message>
</context>
<context>
    <name>ConnectDlg</name>
    <message>
        <source>Connect to game server</source>
        <translation>Подключение к игровому серверу</translation>
    </message>
    <message>
        <source>Specify the game to which to connect</source>
        <translation>Укажите игру, к которой нужно подключиться</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Имя компьютера:</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Номер порта:</translation>
    </message>
    <message>
        <source>Korvex</source>
        <translation>Шашки</translation>
    </message>
    <message>
        <source>Reverse Korvex</source>
        <translation>Обратные шашки (поддавки)</translation>
    </message>
    <message>
        <source>Game Type:</source>
        <translation>Вид игры:</translation>
    </message>
</context>
<context>
    <name>CreateGameDlg</name>
    <message>
        <source>Create Network Game</source>
        <translation>Создание сетевой игры</translation>
    </message>
    <message>
        <source>Choose the port number to listen for incoming game requests</source>
        <translation>Выберите номер порта, на котором ждать приглашений в игру</translation>
    </message>
</context>
<context>
    <name>EndgameDialog</name>
    <message>
        <source>Endgame Tables</source>
        <translation>Таблицы эндшпиля</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Построить</translation>
    </message>
    <message>
        <source>The Master plays every ending of up to %1 pieces perfectly once it has these tables. Building them takes about %2 minutes on this computer (you can go on playing) and the tables are kept in %3. A build that is stopped goes on where it left off next time.

The Master now knows every ending of up to %4 pieces.</source>
        <translation>Мастер безошибочно играет все окончания до %1 фигур, когда у него есть эти таблицы. Их построение займёт на этом компьютере около %2 мин (можно продолжать игру), таблицы хранятся в %3. Остановленное построение в следующий раз продолжится с того же места.

Сейчас Мастер знает все окончания до %4 фигур.</translation>
    </message>
    <message>
        <source>Done: the Master now knows every ending of up to %1 pieces.</source>
        <translation>Готово: теперь Мастер знает все окончания до %1 фигур.</translation>
    </message>
    <message>
        <source>Stopped. The tables built so far are kept; Build goes on from there.</source>
        <translation>Остановлено. Построенные таблицы сохранены; «Построить» продолжит с этого места.</translation>
    </message>
    <message>
        <source>The tables could not be written: %1</source>
        <translation>Не удалось записать таблицы: %1</translation>
    </message>
    <message>
        <source>Building the tables: %1</source>
        <translation>Строятся таблицы: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CGame</name>
    <message>
        <source>Korvex:    your turn</source>
        <translation>Korvex:    ваш ход</translation>
    </message>
    <message>
        <source>Korvex:    setup</source>
        <translation>Korvex:    расстановка</translation>
    </message>
    <message>
        <source>Korvex:    you won</source>
        <translation>Korvex:    вы выиграли</translation>
    </message>
    <message>
        <source>Korvex:    you lost</source>
        <translation>Korvex:    вы проиграли</translation>
    </message>
    <message>
        <source>Korvex:    drawn game</source>
        <translation>Korvex:    ничья</translation>
    </message>
    <message>
        <source>Korvex:    waiting for opponent&apos;s move</source>
        <translation>Korvex:    ждём хода соперника</translation>
    </message>
    <message>
        <source>Korvex:    thinking...</source>
        <translation>Korvex:    компьютер думает...</translation>
    </message>
    <message>
        <source>Korvex:    looking back</source>
        <translation>Korvex:    просмотр партии</translation>
    </message>
</context>
<context>
    <name>GameStatusBar</name>
    <message>
        <source>Arranging the pieces</source>
        <translation>Расстановка шашек</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Вы выиграли</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Вы проиграли</translation>
    </message>
    <message>
        <source>Drawn game</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Your move (red)</source>
        <translation>Ваш ход (красные)</translation>
    </message>
    <message>
        <source>Your move (green)</source>
        <translation>Ваш ход (зелёные)</translation>
    </message>
    <message>
        <source>Your opponent&apos;s move</source>
        <translation>Ход соперника</translation>
    </message>
    <message>
        <source>The computer is thinking</source>
        <translation>Компьютер думает</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Ordinary game</source>
        <translation>Обычная игра</translation>
    </message>
    <message>
        <source>Reverse game</source>
        <translation>Поддавки</translation>
    </message>
    <message>
        <source>An earlier move: Replay or a click goes on</source>
        <translation>Прежний ход: «Повторить ход» или щелчок продолжат</translation>
    </message>
    <message>
        <source>Drawn: %1</source>
        <translation>Ничья: %1</translation>
    </message>
    <message>
        <source>Thinking out a hint...</source>
        <translation>Подбирается подсказка...</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Open as Text File</source>
        <translation>&amp;Открыть как текстовый файл</translation>
    </message>
    <message>
        <source>Korvex Help</source>
        <translation>Справка Korvex</translation>
    </message>
    <message>
        <source>No program could be started to show %1.
The help text is in this window.</source>
        <translation>Не удалось запустить программу, чтобы показать %1.
Текст справки — в этом окне.</translation>
    </message>
</context>
<context>
    <name>KorvexApp</name>
    <message>
        <source>Korvex, a draughts game.</source>
        <translation>Korvex — игра в шашки.</translation>
    </message>
    <message>
        <source>Korvex opens one saved game at a time.</source>
        <translation>Korvex открывает только одну сохранённую партию за раз.</translation>
    </message>
    <message>
        <source>Korvex cannot open %1 now. Open it once the computer has moved, the pieces are arranged and no network game is on.</source>
        <translation>Korvex не может открыть %1 сейчас. Откройте файл, когда компьютер сделает ход, расстановка будет закончена и сетевой игры не будет.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Go on with the game you left unfinished last time?</source>
        <translation>Продолжить партию, не законченную в прошлый раз?</translation>
    </message>
    <message>
        <source>The saved game (.pdn or .kvx) to open.</source>
        <translation>Сохранённая партия (.pdn или .kvx), которую нужно открыть.</translation>
    </message>
    <message>
        <source>%1 holds more than this game: %2.

Add this game at the end of the file, keeping everything it holds?

Yes adds it; No offers to replace the file; Cancel saves nothing.</source>
        <translation>В %1 есть не только эта партия: %2.

Добавить эту партию в конец файла, сохранив всё, что в нём есть?

«Да» добавит её; «Нет» предложит заменить файл; «Отмена» ничего не сохранит.</translation>
    </message>
    <message>
        <source>Replace what %1 holds with this game? This is lost: %2.</source>
        <translation>Заменить содержимое %1 этой партией? Будет потеряно: %2.</translation>
    </message>
</context>
<context>
    <name>KorvexDoc</name>
    <message>
        <source>Korvex cannot open %1: %2</source>
        <translation>Korvex не может открыть %1: %2</translation>
    </message>
    <message>
        <source>Korvex cannot open %1: a move is not legal here</source>
        <translation>Korvex не может открыть %1: один из ходов здесь невозможен</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2</source>
        <translation>Не удалось сохранить партию в %1: %2</translation>
    </message>
    <message>
        <source>a file Korvex cannot read</source>
        <translation>файл, который Korvex не может прочитать</translation>
    </message>
    <message>
        <source>data that is not a game</source>
        <translation>данные, которые не являются партией</translation>
    </message>
    <message>
        <source>text that is not a game</source>
        <translation>текст, который не является партией</translation>
    </message>
    <message>
        <source>other games: %1</source>
        <translation>другие партии: %1</translation>
    </message>
    <message>
        <source>a game Korvex cannot read</source>
        <translation>партию, которую Korvex не может прочитать</translation>
    </message>
    <message>
        <source>a game with other moves</source>
        <translation>партию с другими ходами</translation>
    </message>
    <message>
        <source>comments or variations</source>
        <translation>комментарии или варианты</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>the file there cannot be read</source>
        <translation>существующий файл не читается</translation>
    </message>
</context>
<context>
    <name>KorvexView</name>
    <message>
        <source>You Won!</source>
        <translation>Вы выиграли!</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <translation>Вы проиграли!</translation>
    </message>
    <message>
        <source>A capture is compulsory.</source>
        <translation>Бить обязательно.</translation>
    </message>
    <message>
        <source>This piece has no move.</source>
        <translation>Этой шашке некуда ходить.</translation>
    </message>
    <message>
        <source>This piece must go on capturing.</source>
        <translation>Эта шашка должна продолжить взятие.</translation>
    </message>
    <message>
        <source>A king moves along a diagonal over free squares.</source>
        <translation>Дамка ходит по диагонали через свободные поля.</translation>
    </message>
    <message>
        <source>A man moves one square diagonally forward.</source>
        <translation>Простая шашка ходит на одно поле по диагонали вперёд.</translation>
    </message>
    <message>
        <source>Error!
Only your KING can stand on the top row.</source>
        <translation>Ошибка!
На верхнем ряду может стоять только ваша ДАМКА.</translation>
    </message>
    <message>
        <source>Error!
Only computer KING can stand on the bottom row.</source>
        <translation>Ошибка!
На нижнем ряду может стоять только ДАМКА компьютера.</translation>
    </message>
    <message>
        <source>Draw by the rules: %1.</source>
        <translation>Ничья по правилам: %1.</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Move &amp;Now</source>
        <translation>Ход &amp;сейчас</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Уровень сложности</translation>
    </message>
    <message>
        <source>1 Novice</source>
        <translation>1 Новичок</translation>
    </message>
    <message>
        <source>2 Beginner</source>
        <translation>2 Начинающий</translation>
    </message>
    <message>
        <source>3 Easy</source>
        <translation>3 Лёгкий</translation>
    </message>
    <message>
        <source>4 Medium</source>
        <translation>4 Средний</translation>
    </message>
    <message>
        <source>5 Hard</source>
        <translation>5 Трудный</translation>
    </message>
    <message>
        <source>6 Challenge</source>
        <translation>6 Испытание</translation>
    </message>
    <message>
        <source>7 Champion</source>
        <translation>7 Чемпион</translation>
    </message>
    <message>
        <source>8 Master</source>
        <translation>8 Мастер</translation>
    </message>
    <message>
        <source>Set &amp;Time Limit...</source>
        <translation>Ограничить в&amp;ремя...</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>Взять ход наза&amp;д</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Повт&amp;орить ход</translation>
    </message>
    <message>
        <source>&amp;Setup Board</source>
        <translation>Р&amp;асстановка</translation>
    </message>
    <message>
        <source>&amp;Arrange Pieces</source>
        <translation>&amp;Расставить шашки</translation>
    </message>
    <message>
        <source>Human &amp;Color</source>
        <translation>&amp;Цвет игрока</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Красные</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелёные</translation>
    </message>
    <message>
        <source>&amp;First To Go</source>
        <translation>&amp;Первый ход</translation>
    </message>
    <message>
        <source>&amp;Human</source>
        <translation>&amp;Человек</translation>
    </message>
    <message>
        <source>&amp;Computer</source>
        <translation>&amp;Компьютер</translation>
    </message>
    <message>
        <source>S&amp;witch Sides</source>
        <translation>Поменяться с&amp;торонами</translation>
    </message>
    <message>
        <source>&amp;Game Type</source>
        <translation>Вид и&amp;гры</translation>
    </message>
    <message>
        <source>&amp;Korvex</source>
        <translation>&amp;Шашки</translation>
    </message>
    <message>
        <source>&amp;Reverse Korvex</source>
        <translation>&amp;Поддавки (обратные шашки)</translation>
    </message>
    <message>
        <source>Conserve Memory</source>
        <translation>Экономить память</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Звуки</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Сеть</translation>
    </message>
    <message>
        <source>&amp;Create Game</source>
        <translation>&amp;Создать игру</translation>
    </message>
    <message>
        <source>C&amp;onnect to a Game</source>
        <translation>&amp;Подключиться к игре</translation>
    </message>
    <message>
        <source>Offer a &amp;Tie</source>
        <translation>Предложить &amp;ничью</translation>
    </message>
    <message>
        <source>&amp;End Networking</source>
        <translation>&amp;Завершить сетевую игру</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Get Help</source>
        <translation>&amp;Открыть справку</translation>
    </message>
    <message>
        <source>&amp;About Korvex...</source>
        <translation>&amp;О программе Korvex...</translation>
    </message>
    <message>
        <source>&amp;Start Playing</source>
        <translation>&amp;Начать игру</translation>
    </message>
    <message>
        <source>&amp;Copy Position</source>
        <translation>&amp;Копировать позицию</translation>
    </message>
    <message>
        <source>&amp;Paste Position</source>
        <translation>&amp;Вставить позицию</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Показывать последний &amp;ход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Move List</source>
        <translation>&amp;Список ходов</translation>
    </message>
    <message>
        <source>&amp;Endgame Tables...</source>
        <translation>Таблицы &amp;эндшпиля...</translation>
    </message>
    <message>
        <source>&amp;Coordinates</source>
        <translation>&amp;Координаты</translation>
    </message>
    <message>
        <source>&amp;Flip Board</source>
        <translation>&amp;Перевернуть доску</translation>
    </message>
    <message>
        <source>Show &amp;Possible Moves</source>
        <translation>Показывать &amp;возможные ходы</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Во весь &amp;экран</translation>
    </message>
    <message>
        <source>Master &amp;Threads</source>
        <translation>Потоки &amp;Мастера</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>&amp;Разбор партии</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Анализ</translation>
    </message>
    <message>
        <source>New Game &amp;As</source>
        <translation>Новая игра &amp;за</translation>
    </message>
    <message>
        <source>&amp;White (red, first to move)</source>
        <translation>&amp;Белых (красные, ходят первыми)</translation>
    </message>
    <message>
        <source>&amp;Black (green)</source>
        <translation>&amp;Чёрных (зелёные)</translation>
    </message>
</context>
<context>
    <name>MoveListPanel</name>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
</context>
<context>
    <name>ReviewPanel</name>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Time a position:</source>
        <translation>Время на позицию:</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Идёт разбор партии...</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Разбор отменён.</translation>
    </message>
    <message>
        <source>Blunder: loses %1 men; better %2</source>
        <translation>Грубая ошибка: теряет %1 шашки; лучше %2</translation>
    </message>
    <message>
        <source>Mistake: loses %1 men; better %2</source>
        <translation>Неточность: теряет %1 шашки; лучше %2</translation>
    </message>
    <message>
        <source>Mistakes (?): %1, blunders (??): %2</source>
        <translation>Неточностей (?): %1, грубых ошибок (??): %2</translation>
    </message>
</context>
<context>
    <name>TimeLimitDlg</name>
    <message>
        <source>Enable time limit</source>
        <translation>Ограничить время</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Ограничение времени</translation>
    </message>
    <message>
        <source>Computer max thinking time is </source>
        <translation>Компьютер думает не дольше </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DrawRules</name>
    <message>
        <source>the same position for the third time</source>
        <translation>одна и та же позиция в третий раз</translation>
    </message>
    <message>
        <source>15 moves with kings only</source>
        <translation>15 ходов одними дамками</translation>
    </message>
    <message>
        <source>three kings could not win against one within 15 moves</source>
        <translation>три дамки не выиграли у одной за 15 ходов</translation>
    </message>
    <message>
        <source>30 moves without a change of material in a 4- or 5-piece ending</source>
        <translation>30 ходов без изменения соотношения сил в окончании из 4 или 5 шашек</translation>
    </message>
    <message>
        <source>60 moves without a change of material in a 6- or 7-piece ending</source>
        <translation>60 ходов без изменения соотношения сил в окончании из 6 или 7 шашек</translation>
    </message>
    <message>
        <source>three pieces could not win against a king on the long diagonal within 5 moves</source>
        <translation>три шашки не выиграли у дамки на большой дороге за 5 ходов</translation>
    </message>
    <message>
        <source>two pieces or a king could not win against a lone king within 5 moves</source>
        <translation>две шашки или дамка не выиграли у одинокой дамки за 5 ходов</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PDN Games (.pdn)</source>
        <translation>Партии PDN (.pdn)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The file holds several games:</source>
        <translation>В файле несколько партий:</translation>
    </message>
    <message>
        <source>Korvex Files (.pdn, .kvx)</source>
        <translation>Файлы Korvex (.pdn, .kvx)</translation>
    </message>
    <message>
        <source>Korvex Positions (.kvx)</source>
        <translation>Позиции Korvex (.kvx)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Welcome to the world of Korvex!</source>
        <translation>Добро пожаловать в мир Korvex!</translation>
    </message>
    <message>
        <source>  I. DISCLAIMER</source>
        <translation>  I. ОТКАЗ ОТ ОТВЕТСТВЕННОСТИ</translation>
    </message>
    <message>
        <source> II. GAME RULES</source>
        <translation> II. ПРАВИЛА ИГРЫ</translation>
    </message>
    <message>
        <source>III. USER INTERFACE</source>
        <translation>III. ИНТЕРФЕЙС</translation>
    </message>
    <message>
        <source> IV. NETWORK GAME</source>
        <translation> IV. ИГРА ПО СЕТИ</translation>
    </message>
    <message>
        <source>I. DISCLAIMER</source>
        <translation>I. ОТКАЗ ОТ ОТВЕТСТВЕННОСТИ</translation>
    </message>
    <message>
        <source>Korvex is a game, offered as it is, with no promise of any kind; enjoy it at your own risk.</source>
        <translation>Korvex — игра, которая предлагается как есть, без каких-либо гарантий; играйте на свой страх и риск.</translation>
    </message>
    <message>
        <source>II. GAME RULES</source>
        <translation>II. ПРАВИЛА ИГРЫ</translation>
    </message>
    <message>
        <source>The top bar will tell you whose turn it is. On your turn, moving the mouse pointer over the piece which you are allowed to move, will change the pointer to an image of a hand. Drag and drop your piece to move it. If you are taking several of opponent&apos;s pieces at one time, you must drop the piece at every intermediate step that you take. The color of those squares will change, to indicate your progress.</source>
        <translation>Заголовок окна подскажет, чей сейчас ход. Когда ход ваш, указатель мыши над шашкой, которой можно пойти, превращается в руку. Чтобы сделать ход, перетащите шашку. Если вы берёте сразу несколько шашек соперника, отпускайте шашку на каждом промежуточном поле. Эти поля меняют цвет, чтобы показать пройденный путь.</translation>
    </message>
    <message>
        <source>A game ends drawn when the rules of the game say so: the same position three times, or kings that make no progress for too long. Start a new game if you believe you&apos;ve tied before that. Treat yourself to pizza if you have beaten the game at the highest setting.</source>
        <translation>Партия заканчивается вничью, когда этого требуют правила: одна и та же позиция трижды или дамки, слишком долго не добивающиеся успеха. Если считаете, что ничья наступила раньше, начните новую партию. А если обыграли компьютер на самом высоком уровне — побалуйте себя пиццей.</translation>
    </message>
    <message>
        <source>Some explanation of the &quot;Game&quot; menu:</source>
        <translation>Немного о меню «Игра»:</translation>
    </message>
    <message>
        <source>New game -&gt; Starts a new game - duh!</source>
        <translation>Новая игра -&gt; начинает новую игру, что же ещё!</translation>
    </message>
    <message>
        <source>Set time limit -&gt; The game is not too careful not to go over the limit you set, but it does take it into account.</source>
        <translation>Ограничить время -&gt; игра не слишком строго держится заданного предела, но учитывает его.</translation>
    </message>
    <message>
        <source>Take back -&gt; Restores the game position before YOUR last move. You can keep taking back until you&apos;ve reached the very beginning of the game.</source>
        <translation>Взять ход назад -&gt; возвращает позицию перед ВАШИМ последним ходом. Брать ходы назад можно до самого начала партии.</translation>
    </message>
    <message>
        <source>Replay -&gt; use after &apos;Take back&apos; to navigate forward through your current game</source>
        <translation>Повторить ход -&gt; после «Взять ход назад» ведёт вперёд по текущей партии</translation>
    </message>
    <message>
        <source>Setup Board -&gt; Choose &apos;Arrange pieces&apos; to start with a blank board and set it up as you see fit. Clicking on a square, in the setup mode, will cycle through different pieces that could be placed on that square. You can also choose which color should be yours and who should go first in this setup. Choose &quot;Start playing&quot; to play with your new setup.</source>
        <translation>Расстановка -&gt; выберите «Расставить шашки», чтобы начать с пустой доски и расставить шашки как угодно. В режиме расстановки каждый щелчок по полю по очереди ставит на него разные фигуры. Можно также выбрать свой цвет и того, кто ходит первым. Выберите «Начать игру», чтобы играть с новой расстановкой.</translation>
    </message>
    <message>
        <source>Game type -&gt; setting it to &quot;Reverse korvex,&quot; makes the object of the game just the opposite - to leave yourself no possible move. (In Russian it is called &quot;poddavki&quot;.)</source>
        <translation>Вид игры -&gt; в «Обратных шашках» цель игры противоположная: остаться без возможного хода. (По-русски эта игра называется «поддавки».)</translation>
    </message>
    <message>
        <source>Conserve Memory -&gt; Uses much less memory, at a slight speed penalty. This option is enabled by default for the 2 highest game levels.</source>
        <translation>Экономить память -&gt; расходует гораздо меньше памяти ценой небольшой потери скорости. Для двух высших уровней этот режим включён по умолчанию.</translation>
    </message>
    <message>
        <source>Play Sounds -&gt; When checked will augment the game with sound effects.</source>
        <translation>Звуки -&gt; если включено, игра сопровождается звуковыми эффектами.</translation>
    </message>
    <message>
        <source>In the &quot;File&quot; menu, you can save and restore games.</source>
        <translation>В меню «Файл» можно сохранять и открывать партии.</translation>
    </message>
    <message>
        <source>IV. NETWORK GAME</source>
        <translation>IV. ИГРА ПО СЕТИ</translation>
    </message>
    <message>
        <source>Yes, you can actually play with your friend across the Internet!</source>
        <translation>Да, с другом действительно можно сыграть через Интернет!</translation>
    </message>
    <message>
        <source>In the &apos;Network&apos; menu, one of the players chooses &apos;Create Game&apos;. You have an option of specifying the port number for your network connection. The program will be waiting for incoming game-connection requests. Meanwhile, you can keep playing against your computer.</source>
        <translation>Один из игроков выбирает в меню «Сеть» пункт «Создать игру». Можно указать номер порта для сетевого подключения. Программа будет ждать приглашений в игру, а вы тем временем можете играть с компьютером.</translation>
    </message>
    <message>
        <source>To connect to the game you created, the other party selects &apos;Connect to a Game&apos; from the &apos;Network&apos; menu. He or she enters the address of the server computer, the port number, as well as whether they want to play a game of korvex or reverse korvex.</source>
        <translation>Чтобы подключиться к созданной игре, второй игрок выбирает в меню «Сеть» пункт «Подключиться к игре». Он вводит адрес компьютера-сервера, номер порта и выбирает, во что играть: в шашки или в поддавки.</translation>
    </message>
    <message>
        <source>You will then be asked whether you want to start the game, and if you respond &apos;Yes&apos; - the game is on! The person who starts going first is randomly selected. Every following game, the right to start first will switch between the players.</source>
        <translation>Затем вас спросят, хотите ли вы начать игру, и если вы ответите «Да», игра началась! Кто ходит первым, решает жребий. В каждой следующей партии право первого хода переходит к другому игроку.</translation>
    </message>
    <message>
        <source>At any time you can offer a tie to your opponent, by selecting &apos;Offer a Tie&apos; from the &apos;Network&apos; menu.</source>
        <translation>В любой момент можно предложить сопернику ничью: пункт «Предложить ничью» в меню «Сеть».</translation>
    </message>
    <message>
        <source>To disconnect from your friend, choose &apos;End Networking&apos;.</source>
        <translation>Чтобы отключиться от друга, выберите «Завершить сетевую игру».</translation>
    </message>
    <message>
        <source>Cannot write the help file %1: the temporary folder does not exist.</source>
        <translation>Не удалось записать файл справки %1: временной папки не существует.</translation>
    </message>
    <message>
        <source>Cannot write the help file %1: %2</source>
        <translation>Не удалось записать файл справки %1: %2</translation>
    </message>
    <message>
        <source>Difficulty level -&gt; The higher the level, the better the game plays. It also takes up more computer resources and needs more processing power and memory. IF you find the game stuck forever - buy yourself a new computer, or move to a lower difficulty setting. See the note on &quot;Conserve memory&quot; below. Level 8, Master, is a stronger player of its own that thinks for 2 seconds a move, or for the time limit if you set one; Conserve Memory does not change it.</source>
        <translation>Уровень сложности -&gt; чем выше уровень, тем сильнее играет компьютер. Но и ресурсов — процессора и памяти — нужно больше. ЕСЛИ игра задумалась навсегда, купите себе новый компьютер или выберите уровень пониже. См. также пункт «Экономить память» ниже. Уровень 8, «Мастер», — отдельный, более сильный игрок: он думает 2 секунды над ходом или столько, сколько позволяет заданное ограничение времени; «Экономить память» на него не влияет.</translation>
    </message>
    <message>
        <source>Hint -&gt; (key H) On your turn, the Master thinks for a second and marks on the board the move it would play for you. The mark goes when you pick up a piece.</source>
        <translation>Подсказка -&gt; (клавиша H) когда ход ваш, «Мастер» думает секунду и отмечает на доске ход, который сделал бы за вас. Отметка исчезает, как только вы возьмёте шашку.</translation>
    </message>
    <message>
        <source>If you drop the piece on a wrong square in the middle of a capture, it waits on its last good square: click the next one, or drag it on from there. Esc or the right mouse button puts the whole move back. A king that takes on along the same diagonal may stop on any free square between the pieces it takes.</source>
        <translation>Если в середине взятия вы опустите шашку не на то поле, она останется на последнем верном поле: щёлкните следующее поле или перетащите её дальше оттуда. Esc или правая кнопка мыши возвращают весь ход. Дамка, которая продолжает бить по той же диагонали, может остановиться на любом свободном поле между взятыми шашками.</translation>
    </message>
    <message>
        <source>The squares of the computer&apos;s last move stay marked until you take up a piece; the squares of the pieces it took are marked lighter. &quot;Show Last Move&quot; in the &quot;Game&quot; menu turns this off.</source>
        <translation>Поля последнего хода компьютера остаются отмеченными, пока вы не возьмёте шашку; поля взятых им шашек отмечены светлее. Пункт «Показывать последний ход» в меню «Игра» отключает это.</translation>
    </message>
    <message>
        <source>The board: 8x8 squares, play on the 32 dark ones. Each side starts with 12 men on the dark squares of its first three rows. Red is White and moves first from the starting position, whichever colour you play.</source>
        <translation>Доска: 8x8 полей, игра идёт на 32 тёмных. У каждой стороны в начале 12 простых на тёмных полях трёх ближних рядов. Красные — это белые, и из начальной позиции они ходят первыми, каким бы цветом вы ни играли.</translation>
    </message>
    <message>
        <source>Moves: a man steps one square diagonally forward. A king moves along a diagonal over any number of free squares.</source>
        <translation>Ходы: простая ходит на одно поле по диагонали вперёд. Дамка ходит по диагонали на любое число свободных полей.</translation>
    </message>
    <message>
        <source>Captures: capturing is compulsory, but you may choose which capture to make. A man captures forward and backward, jumping over an opposing piece next to it onto the free square behind; a king captures from any distance along a diagonal and may land on any free square behind the piece it takes. A capture goes on while it can; no piece may be jumped twice, and the pieces taken leave the board when the move is over.</source>
        <translation>Взятие: бить обязательно, но какое взятие сделать, выбираете вы. Простая бьёт вперёд и назад, перепрыгивая через соседнюю шашку противника на свободное поле за ней; дамка бьёт с любого расстояния по диагонали и может встать на любое свободное поле за взятой шашкой. Взятие продолжается, пока возможно; через одну шашку нельзя перепрыгнуть дважды, а взятые шашки снимаются с доски после окончания хода.</translation>
    </message>
    <message>
        <source>Promotion: a man that reaches the far row becomes a king. If it gets there during a capture and can capture on, it goes on capturing as a king in the same move.</source>
        <translation>Превращение: простая, дошедшая до последнего ряда, становится дамкой. Если она попала туда во время взятия и может бить дальше, она продолжает бить уже как дамка в том же ходе.</translation>
    </message>
    <message>
        <source>The end: the side to move without a move (no pieces left, or all blocked) has lost. In the reverse game it has won.</source>
        <translation>Конец партии: сторона, которой нечем ходить (шашек не осталось или все заперты), проиграла. В поддавках — выиграла.</translation>
    </message>
    <message>
        <source>&quot;Move List&quot; in the &quot;View&quot; menu shows the game&apos;s moves beside the board in a White and a Black column, headed by the players&apos; names. Click a move to see the position right after it; where the computer would be to move, nothing moves until you choose Replay or click another move. In a network game the list can only be read.</source>
        <translation>«Список ходов» в меню «Вид» показывает ходы партии рядом с доской в столбцах белых и чёрных с именами игроков. Щёлкните по ходу, чтобы увидеть позицию сразу после него; если там ход компьютера, ничего не происходит, пока вы не выберете «Повторить ход» или не щёлкнете по другому ходу. В сетевой партии список можно только читать.</translation>
    </message>
    <message>
        <source>Move Now -&gt; (Space) While the computer thinks, makes it play at once the best move it has found so far.</source>
        <translation>Ход сейчас -&gt; (Пробел) Пока компьютер думает, заставляет его сразу сделать лучший из найденных ходов.</translation>
    </message>
    <message>
        <source>Switch Sides -&gt; The computer gets your pieces, and you the computer&apos;s. Whose turn it is gets switched as well. The moves already played stay as they were: the record is the board&apos;s, not the player&apos;s.</source>
        <translation>Поменяться сторонами -&gt; Компьютер получает ваши шашки, а вы — его. Очерёдность хода тоже меняется. Уже сделанные ходы остаются как были: запись партии ведётся по доске, а не по игроку.</translation>
    </message>
    <message>
        <source>PDN -&gt; Games are saved as PDN (Portable Draughts Notation, GameType 25), which other draughts programs read: every move as the board has it (red is White), the players&apos; names and the result; a draw by the rules gets a comment naming the rule. Open reads PDN files of this game, one game of several chosen from a list, and keeps their comments, variations and marks when the game is saved again. Save writes over a file only the game that came from it; a file that holds more (other games, comments) is never written over with less unless you say so: Korvex offers to add the game at its end. Files of the kind .kvx hold a position only.</source>
        <translation>PDN -&gt; Партии сохраняются в формате PDN (Portable Draughts Notation, GameType 25), который читают другие шашечные программы: каждый ход так, как он сделан на доске (красные — белые), имена игроков и результат; к ничьей по правилам добавляется комментарий с названием правила. «Открыть» читает файлы PDN этой игры (из нескольких партий одну выбирают из списка) и сохраняет их комментарии, варианты и оценки при повторном сохранении. «Сохранить» записывает поверх файла только ту партию, которая из него взята; файл, где есть больше (другие партии, комментарии), никогда не заменяется меньшим без вашего согласия: Korvex предлагает добавить партию в его конец. Файлы .kvx хранят только позицию.</translation>
    </message>
    <message>
        <source>FEN -&gt; A position as text: W:Wa1,c3,Kd4:Bb8,h8 is the side to move (W or B), then White&apos;s pieces and Black&apos;s, K marking a king. &quot;Copy Position&quot; (Ctrl+C) in the &quot;File&quot; menu puts the position on the clipboard this way; &quot;Paste Position&quot; (Ctrl+V) starts a game on such a position, with the side to move it names, if Setup would allow it (no man on the row where it would be crowned, at most 12 pieces a side, at least one each). The form of lidraughts, with :H0:F1 at the end, is read too.</source>
        <translation>FEN -&gt; Позиция в виде текста: W:Wa1,c3,Kd4:Bb8,h8 — очередь хода (W или B), затем шашки белых и чёрных, K обозначает дамку. «Копировать позицию» (Ctrl+C) в меню «Файл» помещает позицию в буфер обмена в таком виде; «Вставить позицию» (Ctrl+V) начинает партию с такой позиции и с указанной в ней очерёдностью хода, если её допускает расстановка (нет простых на поле превращения, не больше 12 шашек у стороны, хотя бы одна у каждой). Запись lidraughts с :H0:F1 в конце тоже читается.</translation>
    </message>
    <message>
        <source>Master Threads -&gt; How many of the computer&apos;s cores the Master (level 8) thinks on. More cores look further in the same time; the default leaves one core for everything else.</source>
        <translation>Потоки Мастера -&gt; на скольких ядрах компьютера думает Мастер (уровень 8). Чем больше ядер, тем дальше он видит за то же время; по умолчанию одно ядро остаётся для всего остального.</translation>
    </message>
    <message>
        <source>Draws by the rules (a move here is one move of each side): 1. the same position with the same side to move for the third time; 2. 15 moves with kings only and no capture, both sides having kings; 3. three or more kings against a lone king that have not won with their 15th move; 4. 30 moves without a capture or a promotion in an ending of 4 or 5 pieces with kings on both sides; 5. the same for 60 moves with 6 or 7 pieces; 6. three pieces, at least one of them a king, against a lone king that stands on the long diagonal a1-h8, and no win with their 5th move; 7. two kings, a king and a man, or a king against a lone king, and no win with their 5th move (king against king: the 5th move of the side that moved first). The result box, the status bar and the saved game name the rule that drew the game.</source>
        <translation>Ничья по правилам (ход здесь — это ход каждой стороны): 1. одна и та же позиция при той же очерёдности хода в третий раз; 2. 15 ходов одними дамками без взятий, когда дамки есть у обеих сторон; 3. три и более дамки против одинокой дамки не выиграли своим 15-м ходом; 4. 30 ходов без взятий и превращений в окончании из 4 или 5 шашек с дамками у обеих сторон; 5. то же за 60 ходов при 6 или 7 шашках; 6. три шашки, из них хотя бы одна дамка, против одинокой дамки, стоящей на большой дороге a1-h8, не выиграли своим 5-м ходом; 7. две дамки, дамка и простая или одна дамка против одинокой дамки не выиграли своим 5-м ходом (дамка против дамки: 5-й ход стороны, ходившей первой). Окно результата, строка состояния и сохранённая партия называют правило, по которому партия закончилась вничью.</translation>
    </message>
    <message>
        <source>&quot;Analysis&quot; in the &quot;View&quot; menu (key A) has the Master think without end on the position shown: on your turn, on a position clicked in the move list, and while you arrange pieces; never on the computer&apos;s turn nor in a network game. The panel left of the board shows the evaluation in men from White&apos;s side (+1.00: White is a man ahead; +#12: White wins by force within 12 plies) and as a bar beside the board, the depth, the speed, and the line the Master expects: click it to see it drawn on the board as numbered arrows, the game untouched. Where the endgame tables hold the position, their verdict shows too, such as &quot;White wins in 11&quot; (the winner&apos;s moves until the capture or promotion that keeps the win).</source>
        <translation>«Анализ» в меню «Вид» (клавиша A) заставляет «Мастера» без конца обдумывать показанную позицию: когда ход ваш, на позиции, выбранной в списке ходов, и пока вы расставляете шашки; никогда — во время хода компьютера и в сетевой игре. Панель слева от доски показывает оценку в шашках со стороны белых (+1.00: у белых лишняя шашка; +#12: белые форсированно выигрывают не более чем за 12 полуходов) и полосой рядом с доской, глубину, скорость и вариант, который ожидает «Мастер»: щёлкните по нему, чтобы увидеть его на доске пронумерованными стрелками, не трогая партию. Если позиция есть в таблицах эндшпиля, показан и их вердикт, например «Белые выигрывают за 11» (ходы победителя до взятия или превращения, сохраняющего выигрыш).</translation>
    </message>
    <message>
        <source>Review Game -&gt; The Master scores every position of the game on the board (played, or opened from a PDN file) with the time a position set beside the progress bar (half a second by default); Cancel stops it. A graph of the evaluation then shows under the move list: click a point to see that position. The move list marks each mistake with ? and each blunder with ??; hold the mouse over the move to read the better move and what was lost. A move is a mistake when it loses 0.3 of a man or more against the Master&apos;s best move, a blunder from 0.8 of a man (about a man given away for nothing); the Master&apos;s own move is never marked.</source>
        <translation>Разбор партии -&gt; «Мастер» оценивает каждую позицию партии на доске (сыгранной или открытой из файла PDN) за время на позицию, заданное рядом с полосой хода работы (по умолчанию полсекунды); «Отмена» прерывает разбор. Затем под списком ходов появляется график оценки: щелчок по точке показывает эту позицию. В списке ходов неточность отмечена знаком ?, грубая ошибка — знаком ??; наведите мышь на ход, чтобы увидеть лучший ход и потерю. Ход считается неточностью, если он теряет 0,3 шашки и больше по сравнению с лучшим ходом «Мастера», грубой ошибкой — от 0,8 шашки (примерно отданная даром шашка); собственный ход «Мастера» не отмечается никогда.</translation>
    </message>
</context>
<context>
    <name>NetDialogs</name>
    <message>
        <source>Please enter an integer between 1 and 65535.</source>
        <translation>Введите целое число от 1 до 65535.</translation>
    </message>
</context>
<context>
    <name>NetText</name>
    <message>
        <source>Socket initialization failed!</source>
        <translation>Не удалось инициализировать сокет!</translation>
    </message>
    <message>
        <source>Socket creation error</source>
        <translation>Ошибка создания сокета</translation>
    </message>
    <message>
        <source>Port %1 is already in use.</source>
        <translation>Порт %1 уже занят.</translation>
    </message>
    <message>
        <source>Could not connect to the game server</source>
        <translation>Не удалось подключиться к игровому серверу</translation>
    </message>
    <message>
        <source>The server refused your connection</source>
        <translation>Сервер отклонил ваше подключение</translation>
    </message>
    <message>
        <source>The other party has disconnected</source>
        <translation>Другая сторона отключилась</translation>
    </message>
    <message>
        <source>Your opponent offers you a tie!
Do you accept?</source>
        <translation>Соперник предлагает вам ничью!
Вы согласны?</translation>
    </message>
    <message>
        <source>Your opponent accepted the tie!</source>
        <translation>Соперник согласился на ничью!</translation>
    </message>
    <message>
        <source>Your opponent declined the tie!</source>
        <translation>Соперник отказался от ничьей!</translation>
    </message>
    <message>
        <source>Do you want to start a game of korvex with a player from %1?</source>
        <translation>Начать партию в шашки с игроком с компьютера %1?</translation>
    </message>
    <message>
        <source>Do you want to start a game of reverse korvex with a player from %1?</source>
        <translation>Начать партию в поддавки с игроком с компьютера %1?</translation>
    </message>
    <message>
        <source>The other party sent data that Korvex cannot read.
Networking has ended.</source>
        <translation>Другая сторона прислала данные, которые Korvex не может прочитать.
Сетевая игра завершена.</translation>
    </message>
    <message>
        <source>The other party sent a message that has no place in the game.
Networking has ended.</source>
        <translation>Другая сторона прислала сообщение, которому нет места в игре.
Сетевая игра завершена.</translation>
    </message>
    <message>
        <source>The other party sent a move that is not legal in this position.
Networking has ended.</source>
        <translation>Другая сторона прислала ход, невозможный в этой позиции.
Сетевая игра завершена.</translation>
    </message>
    <message>
        <source>The other party sent more data than a game needs.
Networking has ended.</source>
        <translation>Другая сторона прислала больше данных, чем нужно для игры.
Сетевая игра завершена.</translation>
    </message>
    <message>
        <source>The other party moved when it was not its turn.
Networking has ended.</source>
        <translation>Другая сторона сделала ход не в свою очередь.
Сетевая игра завершена.</translation>
    </message>
    <message>
        <source>Please enter the name or address of a computer.</source>
        <translation>Введите имя или адрес компьютера.</translation>
    </message>
    <message>
        <source>Connecting to the game server...</source>
        <translation>Подключение к игровому серверу...</translation>
    </message>
    <message>
        <source>Waiting for the server to accept the game...</source>
        <translation>Ждём, пока сервер примет игру...</translation>
    </message>
    <message>
        <source>The server closed the connection before it accepted the game.</source>
        <translation>Сервер закрыл соединение, не приняв партию.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The server answered in another protocol: it is not a Korvex game.</source>
        <translation>Сервер ответил по другому протоколу: это не игра Korvex.</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>оно закрыло соединение</translation>
    </message>
    <message>
        <source>it did not greet in time</source>
        <translation>оно не поздоровалось вовремя</translation>
    </message>
    <message>
        <source>it spoke another protocol</source>
        <translation>оно говорило по другому протоколу</translation>
    </message>
    <message>
        <source>it sent more than a greeting needs</source>
        <translation>оно прислало больше, чем нужно для приветствия</translation>
    </message>
    <message>
        <source>another player was being answered</source>
        <translation>уже шёл разговор с другим игроком</translation>
    </message>
    <message>
        <source>the connection could not be taken</source>
        <translation>соединение не удалось принять</translation>
    </message>
    <message>
        <source>Listening on port %1</source>
        <translation>Ожидание на порту %1</translation>
    </message>
    <message>
        <source>turned away: %1 (the last: %2)</source>
        <translation>отклонено: %1 (последнее: %2)</translation>
    </message>
    <message>
        <source>A player asks for a game</source>
        <translation>Игрок просит партию</translation>
    </message>
    <message>
        <source>Connecting to the game server</source>
        <translation>Соединение с игровым сервером</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer</source>
        <translation>Ожидание ответа сервера</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Tie offered: waiting for the answer</source>
        <translation>Ничья предложена: ожидание ответа</translation>
    </message>
    <message>
        <source>Tie offered: your move is sent once the other party answers</source>
        <translation>Ничья предложена: ваш ход уйдёт после ответа другой стороны</translation>
    </message>
    <message>
        <source>Your opponent offers a tie</source>
        <translation>Соперник предлагает ничью</translation>
    </message>
    <message>
        <source>Tie accepted: drawn by agreement. A new game has begun</source>
        <translation>Ничья принята: ничья по соглашению. Началась новая партия</translation>
    </message>
    <message>
        <source>The other party has left</source>
        <translation>Другая сторона ушла</translation>
    </message>
    <message>
        <source>A move of the other party crossed the tie acceptance and the two games went out of step (the other party runs an older version of Korvex).
Networking has ended.</source>
        <translation>Ход другой стороны разминулся с согласием на ничью, и партии у сторон разошлись (у другой стороны старая версия Korvex).
Сетевая игра окончена.</translation>
    </message>
    <message>
        <source>The other party has disconnected.
Shall the computer play on in its place in this game?</source>
        <translation>Другая сторона отключилась.
Пусть компьютер доиграет эту партию за неё?</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>&apos;%1&apos; is not a dark square (a1..h8 or 1..32)</source>
        <translation>«%1» — не тёмное поле (a1..h8 или 1..32)</translation>
    </message>
    <message>
        <source>square %1 is given twice</source>
        <translation>поле %1 указано дважды</translation>
    </message>
    <message>
        <source>a position starts with W or B (the side to move), as in W:Wa1,c3,Kd4:Bb8,h8</source>
        <translation>позиция начинается с W или B (чей ход), например W:Wa1,c3,Kd4:Bb8,h8</translation>
    </message>
    <message>
        <source>piece list &apos;%1&apos; must start with W or B</source>
        <translation>список шашек «%1» должен начинаться с W или B</translation>
    </message>
    <message>
        <source>the man on %1 stands on the row where it would be crowned</source>
        <translation>простая на %1 стоит на поле превращения в дамку</translation>
    </message>
    <message>
        <source>White has %1 pieces; at most 12 may play</source>
        <translation>у белых %1 шашек; играть могут не больше 12</translation>
    </message>
    <message>
        <source>Black has %1 pieces; at most 12 may play</source>
        <translation>у чёрных %1 шашек; играть могут не больше 12</translation>
    </message>
    <message>
        <source>White has no piece</source>
        <translation>у белых нет ни одной шашки</translation>
    </message>
    <message>
        <source>Black has no piece</source>
        <translation>у чёрных нет ни одной шашки</translation>
    </message>
</context>
<context>
    <name>PdnRead</name>
    <message>
        <source>is not a legal move</source>
        <translation>— невозможный ход</translation>
    </message>
    <message>
        <source>could be %1 or %2</source>
        <translation>— неоднозначный ход: это может быть и %1, и %2</translation>
    </message>
    <message>
        <source>game %1 has a FEN tag Korvex cannot read: %2</source>
        <translation>в партии %1 тег FEN, который Korvex не может прочитать: %2</translation>
    </message>
    <message>
        <source>move %1 (White)</source>
        <translation>ход %1 (белые)</translation>
    </message>
    <message>
        <source>move %1 (Black)</source>
        <translation>ход %1 (чёрные)</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB; Korvex opens game files up to 16 MiB</source>
        <translation>%1 больше 16 МиБ, а Korvex открывает файлы партий размером до 16 МиБ</translation>
    </message>
    <message>
        <source>game %1: %2</source>
        <translation>партия %1: %2</translation>
    </message>
    <message>
        <source>game %1, %2: &quot;%3&quot; is not a move</source>
        <translation>партия %1, %2: «%3» — это не ход</translation>
    </message>
    <message>
        <source>game %1, %2: &quot;%3&quot; %4</source>
        <translation>партия %1, %2: «%3» %4</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: такого файла нет</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1 holds no game</source>
        <translation>в %1 нет ни одной партии</translation>
    </message>
    <message>
        <source>the file ends before the game&apos;s result (is it cut short?)</source>
        <translation>файл кончается раньше результата партии (он не обрезан?)</translation>
    </message>
    <message>
        <source>the file ends inside a comment { }</source>
        <translation>файл кончается внутри комментария { }</translation>
    </message>
    <message>
        <source>a &apos;)&apos; closes no variation</source>
        <translation>«)» не закрывает никакой вариант</translation>
    </message>
    <message>
        <source>a stray &apos;%1&apos;</source>
        <translation>лишний символ «%1»</translation>
    </message>
    <message>
        <source>the file ends inside a variation ( )</source>
        <translation>файл кончается внутри варианта ( )</translation>
    </message>
    <message>
        <source>the file ends inside a tag [ ]</source>
        <translation>файл кончается внутри тега [ ]</translation>
    </message>
    <message>
        <source>a tag is not written as [Name &quot;value&quot;]</source>
        <translation>тег записан не в виде [Имя &quot;значение&quot;]</translation>
    </message>
    <message>
        <source>international draughts</source>
        <translation>международные шашки</translation>
    </message>
    <message>
        <source>English draughts</source>
        <translation>английские шашки</translation>
    </message>
    <message>
        <source>Italian draughts</source>
        <translation>итальянские шашки</translation>
    </message>
    <message>
        <source>American pool checkers</source>
        <translation>американские шашки (пул)</translation>
    </message>
    <message>
        <source>Spanish draughts</source>
        <translation>испанские шашки</translation>
    </message>
    <message>
        <source>Brazilian draughts</source>
        <translation>бразильские шашки</translation>
    </message>
    <message>
        <source>Canadian draughts</source>
        <translation>канадские шашки</translation>
    </message>
    <message>
        <source>Portuguese draughts</source>
        <translation>португальские шашки</translation>
    </message>
    <message>
        <source>Czech draughts</source>
        <translation>чешские шашки</translation>
    </message>
    <message>
        <source>Turkish draughts</source>
        <translation>турецкие шашки</translation>
    </message>
    <message>
        <source>Thai draughts</source>
        <translation>тайские шашки</translation>
    </message>
    <message>
        <source>Frisian draughts</source>
        <translation>фризские шашки</translation>
    </message>
    <message>
        <source>another kind of draughts</source>
        <translation>другой вид шашек</translation>
    </message>
    <message>
        <source>game %1 is %2, GameType %3; Korvex plays GameType 25 only</source>
        <translation>партия %1 — это %2, GameType %3; Korvex играет только в GameType 25</translation>
    </message>
    <message>
        <source>%1 is not a PDN game file: it holds binary data</source>
        <translation>%1 — не файл партий PDN: в нём двоичные данные</translation>
    </message>
    <message>
        <source>%1 is not a PDN game file: its text is not written as games</source>
        <translation>%1 — не файл партий PDN: его текст не записан как партии</translation>
    </message>
</context>
<context>
    <name>PositionClipboard</name>
    <message>
        <source>The clipboard holds no position Korvex can read: %1.

A position looks like W:Wa1,c3,Kd4:Bb8,h8 (the side to move, then White&apos;s and Black&apos;s pieces).</source>
        <translation>В буфере обмена нет позиции, которую Korvex может прочесть: %1.

Позиция выглядит так: W:Wa1,c3,Kd4:Bb8,h8 (очередь хода, затем белые и чёрные шашки).</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>its text is too long to be a position</source>
        <translation>его текст слишком длинный для позиции</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: korvex [FILE.pdn | FILE.kvx]
       korvex --help | --version
Plays draughts; opens the saved game FILE.
</source>
        <translation>Использование: korvex [ФАЙЛ.pdn | ФАЙЛ.kvx]
               korvex --help | --version
Игра в шашки; открывает сохранённую партию ФАЙЛ.
</translation>
    </message>
</context>
</TS>
