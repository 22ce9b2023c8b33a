<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Kutyapik</name>
    <message numerus="yes">
        <source>Вместе с профилем удаляется %n записей игры.</source>
        <extracomment>After the question whether to remove a child: how many rows of its play go with it.</extracomment>
        <translation>
            <numerusform>Вместе с профилем удаляется %n запись игры.</numerusform>
            <numerusform>Вместе с профилем удаляются %n записи игры.</numerusform>
            <numerusform>Вместе с профилем удаляется %n записей игры.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Спасено %n из %1</source>
        <extracomment>Under «Молодец!» at the end of a practice session: %n sums saved of the %1 answered (500 pixels at most).</extracomment>
        <translation>
            <numerusform>Спасён %n из %1</numerusform>
            <numerusform>Спасено %n из %1</numerusform>
            <numerusform>Спасено %n из %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kutyapik::ReportWindow</name>
    <message numerus="yes">
        <source>%n раз</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
</context>
</TS>
