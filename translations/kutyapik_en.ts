<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Kutyapik</name>
    <message>
        <source>Сложение</source>
        <extracomment>The addition button: starts the game of adding. The button is 89 pixels wide.</extracomment>
        <translation>Add</translation>
    </message>
    <message>
        <source>Старт для решения задач по сложению</source>
        <extracomment>Tooltip of the addition button.</extracomment>
        <translation>Start the adding game</translation>
    </message>
    <message>
        <source>К номеру Кутяпика прибавить число справа</source>
        <extracomment>Tooltip of the character&apos;s picture on the line of the sum.</extracomment>
        <translation>Add the number on the right to Kutyapik&apos;s number</translation>
    </message>
    <message>
        <source>Знак сложения</source>
        <extracomment>Tooltip of the &quot;+&quot;.</extracomment>
        <translation>The plus sign</translation>
    </message>
    <message>
        <source>Прибавляемое число; щелкните на нем, если хотите выбрать его!</source>
        <extracomment>Tooltip of the number to add, which a click changes.</extracomment>
        <translation>The number to add. Click it to pick another one!</translation>
    </message>
    <message>
        <source>Знак равенства</source>
        <extracomment>Tooltip of the &quot;=&quot;.</extracomment>
        <translation>The equals sign</translation>
    </message>
    <message>
        <source>Сумма, полученная сложением номера Кутяпика и числа</source>
        <extracomment>Tooltip of the red ghost at the end of the line of the sum.</extracomment>
        <translation>The answer: Kutyapik&apos;s number plus the number</translation>
    </message>
    <message>
        <source>Вычитание</source>
        <extracomment>The subtraction button: starts the game of taking away. The button is 89 pixels wide.</extracomment>
        <translation>Take away</translation>
    </message>
    <message>
        <source>Старт для решения задач по вычитанию</source>
        <extracomment>Tooltip of the subtraction button.</extracomment>
        <translation>Start the taking-away game</translation>
    </message>
    <message>
        <source>Уменьшаемое число.От номера Кутяпика вычитать число справа</source>
        <extracomment>Tooltip of the character&apos;s picture on the line of the difference.</extracomment>
        <translation>Take the number on the right away from Kutyapik&apos;s number</translation>
    </message>
    <message>
        <source>Знак вычитания</source>
        <extracomment>Tooltip of the &quot;-&quot;.</extracomment>
        <translation>The minus sign</translation>
    </message>
    <message>
        <source>Вычитаемое число; щелкните на нем, если хотите выбрать его!</source>
        <extracomment>Tooltip of the number to take away, which a click changes.</extracomment>
        <translation>The number to take away. Click it to pick another one!</translation>
    </message>
    <message>
        <source>Разность, полученная вычитанием номера Кутяпика и числа</source>
        <extracomment>Tooltip of the blue ghost at the end of the line of the difference.</extracomment>
        <translation>The answer: Kutyapik&apos;s number take away the number</translation>
    </message>
    <message>
        <source>Спасено Кутяпиков:</source>
        <extracomment>Caption over the count of saved characters; at most 140 pixels in small bold letters.</extracomment>
        <translation>Kutyapiks saved:</translation>
    </message>
    <message>
        <source>Правильный ответ спасает Кутяпика!</source>
        <extracomment>Tooltip of that caption.</extracomment>
        <translation>The right answer saves Kutyapik!</translation>
    </message>
    <message>
        <source>Количество спасённых Кутяпиков</source>
        <extracomment>Tooltip of the count of saved characters.</extracomment>
        <translation>How many Kutyapiks were saved</translation>
    </message>
    <message>
        <source>Исчезло Кутяпиков:</source>
        <extracomment>Caption over the count of lost characters; at most 140 pixels in small bold letters.</extracomment>
        <translation>Kutyapiks lost:</translation>
    </message>
    <message>
        <source>При неправильном ответе Кутяпик уходит в пучину моря! </source>
        <extracomment>Tooltip of that caption.</extracomment>
        <translation>A wrong answer sends Kutyapik down to the bottom of the sea!</translation>
    </message>
    <message>
        <source>Количество убежавших Кутяпиков</source>
        <extracomment>Tooltip of the count of lost characters.</extracomment>
        <translation>How many Kutyapiks were lost</translation>
    </message>
    <message>
        <source>Падающий кутяпик</source>
        <extracomment>Tooltip of the picture of the character that falls next.</extracomment>
        <translation>The falling Kutyapik</translation>
    </message>
    <message>
        <source>Добро пожаловать в Каютик!</source>
        <extracomment>Tooltip of the banner, which opens the maker&apos;s web page.</extracomment>
        <translation>Welcome to Kutyapik!</translation>
    </message>
    <message>
        <source>Сход с борта программы</source>
        <extracomment>Tooltip of the exit button (sea horses, bottom right): leaving the ship is leaving the game.</extracomment>
        <translation>Leave the ship (end the game)</translation>
    </message>
    <message>
        <source>О программе</source>
        <extracomment>Tooltip of the about button (sea horses, bottom left).</extracomment>
        <translation>About the game</translation>
    </message>
    <message>
        <source>2026 Клуб «Каютик»</source>
        <extracomment>The foot of the window, after the copyright sign: the year and the club that made the game.</extracomment>
        <translation>2026 The Kutyapik Club</translation>
    </message>
    <message>
        <source>E-mail автора программы: kutyapik@example.org</source>
        <extracomment>Tooltip of the year and the club.</extracomment>
        <translation>Write to the maker: kutyapik@example.org</translation>
    </message>
    <message>
        <source>Права защищены</source>
        <extracomment>The foot of the window, under the copyright line; 97 pixels in small letters, no more.</extracomment>
        <translation>All rights reserved</translation>
    </message>
    <message>
        <source>Крокодилы тут, привидения!<byte value="xd"/>
Им Кутяпики на съедение<byte value="xd"/>
Сыплются<byte value="xd"/>
На поверхность шарика!<byte value="xd"/>
Не робей<byte value="xd"/>
И veved Ivadized!</source>
        <extracomment>The verse on the field before a game starts, one line a line. Not a word-for-word gloss: a rhyme of its own with the same idea (crocodiles and ghosts wait, the characters fall, be brave) that ends on the game&apos;s cheer, &quot;veved Ivadized!&quot;, as the Russian does.</extracomment>
        <translation>Crocodiles and ghosts are here,
Hungry for a snack, oh dear!
Kutyapiks
Tumble from the skies!
Be brave
And veved Ivadized!</translation>
    </message>
    <message>
        <source>Гром и молния!
Программа уже на борту!</source>
        <extracomment>A second copy of the game was started: it says so and ends. The line break stays.</extracomment>
        <translation>Thunder and lightning!
The game is already on board!</translation>
    </message>
    <message>
        <source>Игра &quot;Veved Ivadized!&quot;</source>
        <extracomment>Title of that message; &quot;Veved Ivadized!&quot; is the game&apos;s cheer and stays as it is.</extracomment>
        <translation>The game &quot;Veved Ivadized!&quot;</translation>
    </message>
    <message>
        <source>Гром и молния!
Хотите сойти с борта ?</source>
        <extracomment>The exit button asks whether to leave the game (Yes / No). The line break stays.</extracomment>
        <translation>Thunder and lightning!
Do you want to leave the ship?</translation>
    </message>
    <message>
        <source>&quot;Каютик&quot;</source>
        <extracomment>Title of the about window: the game&apos;s name in quotation marks.</extracomment>
        <translation>&quot;Kutyapik&quot;</translation>
    </message>
    <message>
        <source>Игра &quot;Спаси Кутяпика&quot;</source>
        <extracomment>The about window&apos;s first line, large.</extracomment>
        <translation>The game &quot;Save Kutyapik&quot;</translation>
    </message>
    <message>
        <source>Обучение детей арифметике</source>
        <extracomment>The about window&apos;s second line.</extracomment>
        <translation>Sums for young children</translation>
    </message>
    <message>
        <source>Версия 1.5</source>
        <extracomment>The about window&apos;s third line.</extracomment>
        <translation>Version 1.5</translation>
    </message>
    <message>
        <source>Игра учит малышей складывать и вычитать числа до двадцати, спасая весёлых Кутяпиков.</source>
        <extracomment>The about window&apos;s sentence on what the game is for; two lines of 300 pixels at most.</extracomment>
        <translation>Little ones learn to add and take away numbers up to twenty by saving the jolly Kutyapiks.</translation>
    </message>
    <message>
        <source>Автор программы Боцман Кит</source>
        <extracomment>The about window&apos;s author line; 176 pixels at most. &quot;Боцман Кит&quot; is the author&apos;s name.</extracomment>
        <translation>Made by Bosun Whale</translation>
    </message>
    <message>
        <source>Ок</source>
        <extracomment>The about window&apos;s only button, which puts the window away.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Пауза</source>
        <extracomment>The banner over the dimmed field while the game is paused (P).</extracomment>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Звук включён</source>
        <extracomment>The hint for two seconds after M turned the sound on.</extracomment>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Звук выключен</source>
        <extracomment>The hint for two seconds after M turned the sound off.</extracomment>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>без имени</source>
        <extracomment>Shown, dimmed, in place of the name of a child whom the parent gave none.</extracomment>
        <translation>no name</translation>
    </message>
    <message>
        <source>Дети</source>
        <extracomment>The title of the parent&apos;s window of the children who play.</extracomment>
        <translation>Children</translation>
    </message>
    <message>
        <source>Добавить</source>
        <extracomment>A button of the parent&apos;s window: adds a child.</extracomment>
        <translation>Add</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <extracomment>A button of the parent&apos;s window: renames the selected child (F2).</extracomment>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Картинка…</source>
        <extracomment>A button of the parent&apos;s window: gives the selected child another picture.</extracomment>
        <translation>Picture…</translation>
    </message>
    <message>
        <source>Удалить</source>
        <extracomment>A button of the parent&apos;s window: removes the selected child and its record of play.</extracomment>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>A button of the parent&apos;s window: closes it.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Новый ребёнок</source>
        <extracomment>The title of the question for a new child&apos;s name.</extracomment>
        <translation>New child</translation>
    </message>
    <message>
        <source>Новое имя</source>
        <extracomment>The title of the question for a child&apos;s new name.</extracomment>
        <translation>New name</translation>
    </message>
    <message>
        <source>Удалить профиль без имени?</source>
        <extracomment>Asked before a child without a name is removed.</extracomment>
        <translation>Remove the profile with no name?</translation>
    </message>
    <message>
        <source>Удалить «%1»?</source>
        <extracomment>Asked before a child is removed; %1 is the child&apos;s name.</extracomment>
        <translation>Remove “%1”?</translation>
    </message>
    <message>
        <source>Вместе с профилем удаляются все его записи игры.</source>
        <extracomment>After the question whether to remove a child, when its rows could not be counted.</extracomment>
        <translation>All of its records of play go with the profile.</translation>
    </message>
    <message>
        <source>Записей игры у профиля ещё нет.</source>
        <extracomment>After the question whether to remove a child who has not played yet.</extracomment>
        <translation>The profile has no records of play yet.</translation>
    </message>
    <message numerus="yes">
        <source>Вместе с профилем удаляется %n записей игры.</source>
        <extracomment>After the question whether to remove a child: how many rows of its play go with it.</extracomment>
        <translation>
            <numerusform>%n record of play goes with the profile.</numerusform>
            <numerusform>%n records of play go with the profile.</numerusform>
        </translation>
    </message>
    <message>
        <source>Да, удалить</source>
        <extracomment>The button that removes a child, in the question before it.</extracomment>
        <translation>Yes, remove</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>The button that keeps a child, in the question before removing it.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Имя (можно оставить пустым):</source>
        <extracomment>Above the field for a child&apos;s name.</extracomment>
        <translation>Name (may be left empty):</translation>
    </message>
    <message>
        <source>Готово</source>
        <extracomment>The button that takes what was typed.</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Отмена</source>
        <extracomment>The button that closes a question without an answer.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Картинка</source>
        <extracomment>The title of the grid of pictures a child is found by.</extracomment>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Для взрослых</source>
        <extracomment>The title of the question a parent answers before the parent&apos;s windows open.</extracomment>
        <translation>For grown-ups</translation>
    </message>
    <message>
        <source>Сколько будет %1 × %2?</source>
        <extracomment>The question before the parent&apos;s windows; %1 and %2 are numbers from 6 to 9.</extracomment>
        <translation>How much is %1 × %2?</translation>
    </message>
    <message>
        <source>Не то. Ещё раз: сколько будет %1 × %2?</source>
        <extracomment>After a wrong answer to the parent&apos;s question; %1 and %2 are numbers from 6 to 9.</extracomment>
        <translation>Not quite. Once more: how much is %1 × %2?</translation>
    </message>
    <message>
        <source>Играет: %1. Сменить — F3</source>
        <extracomment>The tooltip of the playing child&apos;s picture; %1 is the child&apos;s name (may be empty).</extracomment>
        <translation>Playing: %1. Change with F3</translation>
    </message>
    <message>
        <source>Кто играет?</source>
        <extracomment>Over the pictures of the children, as the game starts: a child chooses its own picture.</extracomment>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Тренировка: игра сама выбирает примеры</source>
        <extracomment>The tooltip of the practice button (a star between a plus and a minus) above «Сложение».</extracomment>
        <translation>Practice: the game chooses the sums</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <extracomment>The practice button&apos;s name for screen readers.</extracomment>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Числа выбирает игра</source>
        <extracomment>The hint for two seconds after a click on a number in the side panel during practice, beside a star, near the top of the field (700 pixels at most).</extracomment>
        <translation>The game picks numbers</translation>
    </message>
    <message>
        <source>Молодец!</source>
        <extracomment>The end of a practice session, on a card with a smiling cloud, over the field.</extracomment>
        <translation>Well done!</translation>
    </message>
    <message numerus="yes">
        <source>Спасено %n из %1</source>
        <extracomment>Under «Молодец!» at the end of a practice session: %n sums saved of the %1 answered (500 pixels at most).</extracomment>
        <translation>
            <numerusform>%n of %1 saved</numerusform>
            <numerusform>%n of %1 saved</numerusform>
        </translation>
    </message>
    <message>
        <source>Голос включён</source>
        <extracomment>The hint for two seconds after V turned on the voice that says the sums aloud.</extracomment>
        <translation>Voice on</translation>
    </message>
    <message>
        <source>Голос выключен</source>
        <extracomment>The hint for two seconds after V turned the voice off.</extracomment>
        <translation>Voice off</translation>
    </message>
</context>
<context>
    <name>QtMessageBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>«Каютик»: успехи</source>
        <translation>Kutyapik: progress</translation>
    </message>
    <message>
        <source>«Каютик»: успехи — %1</source>
        <translation>Kutyapik: how %1 is doing</translation>
    </message>
</context>
<context>
    <name>kutyapik::ReportWindow</name>
    <message>
        <source>Успехи</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>7 дней</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 дней</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>Всё время</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Трудные примеры</source>
        <translation>Hard sums</translation>
    </message>
    <message>
        <source>Пока без промахов</source>
        <translation>Never missed so far</translation>
    </message>
    <message>
        <source>Числа в примерах</source>
        <translation>The numbers in the sums</translation>
    </message>
    <message>
        <source>Читаю…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>%1 — мимо %2 из %3</source>
        <translation>%1 — missed %2 of %3</translation>
    </message>
    <message>
        <source>, чаще всего на %1</source>
        <translation>, usually answered %1</translation>
    </message>
    <message>
        <source>Успехи сейчас не показать: запись игры не читается (%1).</source>
        <translation>The progress cannot be shown now: the record of play cannot be read (%1).</translation>
    </message>
    <message>
        <source>Здесь пока пусто. Сыграйте в «Каютик» — и здесь будет видно, какие примеры уже получаются, а какие ещё нет.</source>
        <translation>Nothing here yet. Play Kutyapik, and this is where you will see which sums already go well and which do not yet.</translation>
    </message>
    <message>
        <source>За эти дни игр не было. Загляните во «Всё время» — или сыграйте!</source>
        <translation>No games on these days. Have a look at &quot;All time&quot;, or play!</translation>
    </message>
    <message>
        <source>Спасено: %1   Упали в море: %2</source>
        <translation>Saved: %1   Lost: %2</translation>
    </message>
    <message>
        <source>Ни одного промаха!</source>
        <translation>Not a single miss!</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Пока таких нет.</source>
        <translation>None yet.</translation>
    </message>
    <message>
        <source>Прибавляли %1: %2, спасено %3 %</source>
        <translation>Adding %1: %2, %3% saved</translation>
    </message>
    <message>
        <source>Вычитали %1: %2, спасено %3 %</source>
        <translation>Taking away %1: %2, %3% saved</translation>
    </message>
    <message numerus="yes">
        <source>%n раз</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <source>Все дети</source>
        <extracomment>The first choice of the report&apos;s list of children: every child&apos;s play together.</extracomment>
        <translation>All children</translation>
    </message>
    <message>
        <source>Ребёнок №%1</source>
        <extracomment>A child in the report&apos;s list who has no name; %1 is the child&apos;s number.</extracomment>
        <translation>Child no. %1</translation>
    </message>
    <message>
        <source>Потренировать эти примеры</source>
        <extracomment>The button beside the hard sums: the game plays practice as the child shown.</extracomment>
        <translation>Practise these sums</translation>
    </message>
    <message>
        <source>Из них упали без управления (это не ошибки): %1</source>
        <extracomment>Characters the child let fall without pressing a single arrow key: no answer at all.</extracomment>
        <translation>Of them, let fall without steering (not wrong answers): %1</translation>
    </message>
    <message>
        <source>Верные ответы, %</source>
        <extracomment>The heading over the chart of the share of sums answered right, with their numbers.</extracomment>
        <translation>Right answers, %</translation>
    </message>
    <message>
        <source>Сколько думает, секунд</source>
        <extracomment>The heading over the chart of how long the child takes to steer towards the answer.</extracomment>
        <translation>Time to decide, seconds</translation>
    </message>
    <message>
        <source>Сохранить для печати…</source>
        <extracomment>The button that saves the report shown as a page to print.</extracomment>
        <translation>Save to print…</translation>
    </message>
    <message>
        <source>ru</source>
        <extracomment>The code of the language these texts are in: the report writes its dates as it does.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>сначала %1 из %2 верно (%3), теперь %4 из %5 (%6)</source>
        <extracomment>How a hard sum went: its first tries, then its last ones, each with their days.</extracomment>
        <translation>at first %1 of %2 right (%3), lately %4 of %5 (%6)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>страница не рисуется</source>
        <translation>the page cannot be drawn</translation>
    </message>
    <message>
        <source>Сохраняю…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Не сохранено (%1)</source>
        <translation>Not saved (%1)</translation>
    </message>
    <message>
        <source>Таблица…</source>
        <extracomment>The button that saves every row of the record behind the report shown, for a spreadsheet.</extracomment>
        <translation>Table…</translation>
    </message>
    <message>
        <source>Сохранить каждый пример этих дней таблицей CSV для LibreOffice или Excel</source>
        <extracomment>The tip of the button that saves the record&apos;s rows as a table.</extracomment>
        <translation>Save every sum of these days as a CSV table for LibreOffice or Excel</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <extracomment>The title of the dialog that asks where to save the report.</extracomment>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>kutyapik::TrendChart</name>
    <message>
        <source>%d %%</source>
        <extracomment>How the share axis of the report&apos;s chart writes its values: Russian &quot;85 %&quot;, English &quot;85%&quot;.</extracomment>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>Примеров (+)</source>
        <extracomment>The bars of the report&apos;s chart: how many additions the child answered.</extracomment>
        <translation>Sums (+)</translation>
    </message>
    <message>
        <source>Примеров (−)</source>
        <extracomment>The bars of the report&apos;s chart: how many subtractions the child answered.</extracomment>
        <translation>Sums (−)</translation>
    </message>
    <message>
        <source>Сложение</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Вычитание</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Секунд до первого шага к ответу (медиана)</source>
        <translation>Seconds to the first key towards the answer (median)</translation>
    </message>
</context>
</TS>
