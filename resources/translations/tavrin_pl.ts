<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="47"/>
        <location filename="../../dialogs/aboutdialog.cpp" line="120"/>
        <source> About</source>
        <translation> O programie</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="49"/>
        <source>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 is protected by copyright. Copying or passing on the program, or any part of it, without the permission of its authors is not allowed.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 jest chroniony prawem autorskim. Kopiowanie lub przekazywanie programu, w całości lub w części, bez zgody jego autorów jest zabronione.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="100"/>
        <source>&apos;About&apos; information not available!</source>
        <translation>Informacje „O programie” są niedostępne!</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="107"/>
        <source>No information about license available!</source>
        <translation>Brak informacji o licencji!</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="117"/>
        <location filename="../../dialogs/aboutdialogform.cpp" line="94"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="118"/>
        <location filename="../../dialogs/aboutdialogform.cpp" line="95"/>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="119"/>
        <location filename="../../dialogs/aboutdialogform.cpp" line="96"/>
        <source>HomePage</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialogform.cpp" line="93"/>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialogform.cpp" line="97"/>
        <source>  Quibbet 7</source>
        <translation>  Quibbet 7</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialogform.cpp" line="98"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementDialog</name>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="68"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="256"/>
        <source>Font family</source>
        <translation>Krój czcionki</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="73"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="257"/>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="81"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="258"/>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="86"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="259"/>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="260"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="50"/>
        <source>Description of Active Tag</source>
        <translation>Opis aktywnego znacznika</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="261"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="51"/>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="262"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="54"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="263"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="264"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="52"/>
        <source>Add date and time</source>
        <translation>Dodaj datę i godzinę</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="49"/>
        <source>Active Tag</source>
        <translation>Aktywny znacznik</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementsList</name>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Ideas</source>
        <translation>Pomysły</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Bugs</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="34"/>
        <source>Show: </source>
        <translation>Pokaż: </translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="37"/>
        <source>only current page</source>
        <translation>tylko bieżąca strona</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="48"/>
        <source>Active Elements List</source>
        <translation>Lista aktywnych elementów</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="380"/>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="104"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="106"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="226"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="127"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="227"/>
        <source>Quibbet 7 - Settings</source>
        <translation>Quibbet 7 - Ustawienia</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="37"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="38"/>
        <source>Pen Tool</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="39"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="40"/>
        <source>Marker Tool</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="41"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="42"/>
        <source>TextBox Tool</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="43"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="44"/>
        <source>Line Tool</source>
        <translation>Linia</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="45"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="46"/>
        <source>Shape Tool</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="47"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="48"/>
        <source>Snapshot Tool</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="50"/>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="51"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="52"/>
        <source>Syntax</source>
        <translation>Składnia</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="53"/>
        <source>Printout</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="54"/>
        <source>Print</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="55"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="56"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="57"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="58"/>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="225"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DontDialog</name>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="60"/>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="61"/>
        <source>never show this message again</source>
        <translation>nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="62"/>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="63"/>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="64"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EmailSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="93"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="94"/>
        <source>  E-mail settings:</source>
        <translation>  Ustawienia poczty e-mail:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="95"/>
        <source>Client:</source>
        <translation>Klient:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="96"/>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="97"/>
        <source>Use Default</source>
        <translation>Użyj domyślnego</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="98"/>
        <source>Attach current file to e-mail</source>
        <translation>Dołącz bieżący plik do wiadomości</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="99"/>
        <source>  Format of attachment:</source>
        <translation>  Format załącznika:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="100"/>
        <source>ZNL  (Annotated file)</source>
        <translation>ZNL  (plik z adnotacjami)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="101"/>
        <source>PDF  (Portable Document Format)</source>
        <translation>PDF  (przenośny format dokumentu)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="102"/>
        <source>PNG  (Portable Network Graphics)</source>
        <translation>PNG  (przenośna grafika sieciowa)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="103"/>
        <source>Keep original format</source>
        <translation>Zachowaj oryginalny format</translation>
    </message>
</context>
<context>
    <name>EmailTab</name>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="87"/>
        <source>  E-mail settings:</source>
        <translation>  Ustawienia poczty e-mail:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="88"/>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="89"/>
        <source>Use Default</source>
        <translation>Użyj domyślnego</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="90"/>
        <source>Client path:</source>
        <translation>Ścieżka klienta:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="91"/>
        <source>Attach current file to e-mail</source>
        <translation>Dołącz bieżący plik do wiadomości</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="92"/>
        <source>  Format of attachment:</source>
        <translation>  Format załącznika:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="93"/>
        <source>Keep original format</source>
        <translation>Zachowaj oryginalny format</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="60"/>
        <source>Select E-mail Client</source>
        <translation>Wybierz klienta poczty</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="60"/>
        <source>Executable files: (*)</source>
        <translation>Pliki wykonywalne: (*)</translation>
    </message>
</context>
<context>
    <name>FullscreenDialog</name>
    <message>
        <location filename="../../dialogs/fullscreendialog.cpp" line="36"/>
        <source>Standard view</source>
        <translation>Widok standardowy</translation>
    </message>
    <message>
        <location filename="../../dialogs/fullscreendialog.cpp" line="37"/>
        <source>Quit Quibbet 7</source>
        <translation>Zakończ Quibbet 7</translation>
    </message>
</context>
<context>
    <name>GroupDialog</name>
    <message>
        <source>Edit Patterns</source>
        <translation>Edycja wzorców</translation>
    </message>
    <message>
        <source>Patterns:</source>
        <translation>Wzorce:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nowy...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>New pattern</source>
        <translation>Nowy wzorzec</translation>
    </message>
    <message>
        <source>New element&apos;s pattern: </source>
        <translation>Wzorzec nowego elementu: </translation>
    </message>
    <message>
        <source>Edit pattern</source>
        <translation>Edycja wzorca</translation>
    </message>
    <message>
        <source>Edit element&apos;s pattern: </source>
        <translation>Wzorzec elementu: </translation>
    </message>
</context>
<context>
    <name>IoSystem</name>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="75"/>
        <source>Can&apos;t open file %1
It is not a regular file.</source>
        <translation>Nie można otworzyć pliku %1
To nie jest zwykły plik.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="103"/>
        <location filename="../../engine/pages/iosystem.cpp" line="260"/>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="104"/>
        <source>Cannot save file %1.
Images of the format %2 can be read but not written: save the page under another name.</source>
        <translation>Nie można zapisać pliku %1.
Obrazy w formacie %2 można odczytać, ale nie zapisać: zapisz stronę pod inną nazwą.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="184"/>
        <source>Can&apos;t open file %1
Error code: %2</source>
        <translation>Nie można otworzyć pliku %1
Kod błędu: %2</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="190"/>
        <source>Can&apos;t open file %1
The file is too large to be shown as text.</source>
        <translation>Nie można otworzyć pliku %1
Plik jest zbyt duży, by pokazać go jako tekst.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="197"/>
        <source>Can&apos;t read file %1
Error code: %2</source>
        <translation>Nie można odczytać pliku %1
Kod błędu: %2</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="243"/>
        <source>I/O Warning</source>
        <translation>Ostrzeżenie wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="244"/>
        <source>The document %1 contains characters that cannot be written in %2.
Do you want to save it in UTF-8 instead?</source>
        <translation>Dokument %1 zawiera znaki, których nie można zapisać w kodowaniu %2.
Czy zapisać go zamiast tego w UTF-8?</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="261"/>
        <source>Cannot save file %1.
Error code: </source>
        <translation>Nie można zapisać pliku %1.
Kod błędu: </translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="199"/>
        <source>Can&apos;t save file %1.
The document could not be written in a form that reads back.</source>
        <translation>Nie można zapisać pliku %1.
Nie udało się zapisać dokumentu w postaci, którą da się ponownie odczytać.</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="214"/>
        <source>Can&apos;t save file %1.
Error code: </source>
        <translation>Nie można zapisać pliku %1.
Kod błędu: </translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="233"/>
        <location filename="../../engine/znl/znlfile.cpp" line="238"/>
        <location filename="../../engine/znl/znlfile.cpp" line="339"/>
        <source>Quibbet 7 I/O Error</source>
        <translation>Quibbet 7 – błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="233"/>
        <source>Cannot open file %1!</source>
        <translation>Nie można otworzyć pliku %1!</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="239"/>
        <source>Cannot open file %1!
The file is too large.</source>
        <translation>Nie można otworzyć pliku %1!
Plik jest zbyt duży.</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="251"/>
        <location filename="../../engine/znl/znlfile.cpp" line="315"/>
        <source>Quibbet 7 Parse Error</source>
        <translation>Quibbet 7 – błąd składni</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="251"/>
        <location filename="../../engine/znl/znlfile.cpp" line="315"/>
        <source>Wrong format of ZNL file %1!</source>
        <translation>Nieprawidłowy format pliku ZNL %1!</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="340"/>
        <source>Link to image file [%1] doesn&apos;t exist!</source>
        <translation>Odnośnik do pliku obrazu [%1] nie istnieje!</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
A line of the file is too long to be shown.</source>
        <translation>Nie można otworzyć pliku %1
Jeden z wierszy pliku jest zbyt długi, by go pokazać.</translation>
    </message>
    <message>
        <source>Cannot open file %1!
Its text is too long to be shown.</source>
        <translation>Nie można otworzyć pliku %1!
Jego tekst jest zbyt długi, by go pokazać.</translation>
    </message>
    <message>
        <source>Cannot open file %1!
A text box or tag in it holds more text than it can show.</source>
        <translation>Nie można otworzyć pliku %1!
Pole tekstowe lub aktywny znacznik w nim zawiera więcej tekstu, niż da się pokazać.</translation>
    </message>
    <message>
        <source>Cannot open file %1!
Its text boxes and tags hold more text than a page can show.</source>
        <translation>Nie można otworzyć pliku %1!
Jego pola tekstowe i aktywne znaczniki zawierają więcej tekstu, niż strona może pokazać.</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
A text box or tag holds more text than it can show.</source>
        <translation>Nie można zapisać pliku %1.
Pole tekstowe lub aktywny znacznik zawiera więcej tekstu, niż da się pokazać.</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
Its text boxes and tags hold more text than a page can show.</source>
        <translation>Nie można zapisać pliku %1.
Jego pola tekstowe i aktywne znaczniki zawierają więcej tekstu, niż strona może pokazać.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="317"/>
        <source>The page is too small or too large to be made into a picture.</source>
        <translation>Strona jest za mała lub za duża, aby zrobić z niej obraz.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="332"/>
        <source>The picture could not be encoded as %1.</source>
        <translation>Nie udało się zakodować obrazu jako %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
The file has more than %L2 lines, too many to be shown.</source>
        <translation>Nie można otworzyć pliku %1
Plik ma więcej niż %L2 wierszy, zbyt wiele, by go pokazać.</translation>
    </message>
    <message>
        <source>Cannot save file %1.
%2</source>
        <translation>Nie można zapisać pliku %1.
%2</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
%2</source>
        <translation>Nie można zapisać pliku %1.
%2</translation>
    </message>
    <message>
        <source>A line of the document is longer than %L1 characters: the file could not be opened again.</source>
        <translation>Jeden z wierszy dokumentu jest dłuższy niż %L1 znaków: plik nie dałby się ponownie otworzyć.</translation>
    </message>
    <message>
        <source>The document has more than %L1 lines: the file could not be opened again.</source>
        <translation>Dokument ma więcej niż %L1 wierszy: plik nie dałby się ponownie otworzyć.</translation>
    </message>
    <message>
        <source>The document is too large: the file could not be opened again.</source>
        <translation>Dokument jest zbyt duży: plik nie dałby się ponownie otworzyć.</translation>
    </message>
    <message>
        <source>The document %1 holds bytes that are not valid %2, shown as %3.
Do you want to save it with replacement characters in their place?</source>
        <translation>Dokument %1 zawiera bajty, które nie są poprawne w kodowaniu %2, pokazane jako %3.
Czy zapisać go ze znakami zastępczymi w ich miejscu?</translation>
    </message>
</context>
<context>
    <name>LineAndBracketSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="67"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="68"/>
        <source>  Line / Bracket settings:</source>
        <translation>  Ustawienia linii / nawiasów:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="69"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="70"/>
        <source>Line style:</source>
        <translation>Styl linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="71"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="72"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
</context>
<context>
    <name>LineAndBracketTab</name>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="49"/>
        <source>  Line / bracket settings:</source>
        <translation>  Ustawienia linii / nawiasów:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="50"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="51"/>
        <source>Line style:</source>
        <translation>Styl linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="52"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="53"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="14"/>
        <source>Solid</source>
        <translation>Ciągła</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="15"/>
        <source>Dash</source>
        <translation>Kreskowa</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="16"/>
        <source>Dot</source>
        <translation>Kropkowa</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="17"/>
        <source>Dash Dot</source>
        <translation>Kreska-kropka</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="18"/>
        <source>Dash Dot Dot</source>
        <translation>Kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="342"/>
        <source>New Text File</source>
        <translation>Nowy plik tekstowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="343"/>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="344"/>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="345"/>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="346"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="347"/>
        <source>Export to PDF...</source>
        <translation>Eksportuj do PDF...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="348"/>
        <source>Print Preview...</source>
        <translation>Podgląd wydruku...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="349"/>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="350"/>
        <source>Send E-mail...</source>
        <translation>Wyślij e-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="351"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="353"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="354"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="355"/>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="356"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="357"/>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="358"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="359"/>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="360"/>
        <source>Delete All Annotations...</source>
        <translation>Usuń wszystkie adnotacje...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="362"/>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="363"/>
        <source>Marker</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="364"/>
        <source>Text Box</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="365"/>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="366"/>
        <source>Text Mode</source>
        <translation>Tryb tekstowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="367"/>
        <source>Transformation Mode</source>
        <translation>Tryb przekształceń</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="369"/>
        <source>Simple </source>
        <translation>Zwykła </translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="370"/>
        <source>Simple Line</source>
        <translation>Zwykła linia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="371"/>
        <source>Empty Circles</source>
        <translation>Puste kółka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="372"/>
        <source>Filled Circles</source>
        <translation>Pełne kółka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="373"/>
        <source>Empty / Filled Circle</source>
        <translation>Puste / pełne kółko</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="374"/>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="375"/>
        <source>Double Arrow</source>
        <translation>Podwójna strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="376"/>
        <source>Empty Circle / Arrow</source>
        <translation>Puste kółko / strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="377"/>
        <source>Filled Circle / Arrow</source>
        <translation>Pełne kółko / strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="379"/>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="380"/>
        <source>Rounded Rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="381"/>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="382"/>
        <source>Curly</source>
        <translation>Klamrowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="383"/>
        <source>Square</source>
        <translation>Kwadratowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="385"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="386"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="393"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="394"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="387"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="388"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="395"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="396"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="401"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="402"/>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="389"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="390"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="397"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="398"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="403"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="404"/>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="391"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="392"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="399"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="400"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="405"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="406"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="407"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="408"/>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="410"/>
        <source>Pen...</source>
        <translation>Pióro...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="411"/>
        <source>Marker...</source>
        <translation>Zakreślacz...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="412"/>
        <source>Text Box...</source>
        <translation>Pole tekstowe...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="413"/>
        <source>Line...</source>
        <translation>Linia...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="414"/>
        <source>Shape...</source>
        <translation>Kształt...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="415"/>
        <source>Snapshot...</source>
        <translation>Zrzut ekranu...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="416"/>
        <source>Page View...</source>
        <translation>Widok strony...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="417"/>
        <source>Syntax Highlighting...</source>
        <translation>Podświetlanie składni...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="418"/>
        <source>Printout...</source>
        <translation>Wydruk...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="419"/>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="420"/>
        <source>General...</source>
        <translation>Ogólne...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="421"/>
        <source>System Default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="422"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="423"/>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="424"/>
        <source>Francais</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="426"/>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="427"/>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="428"/>
        <source>Full Screen Mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="429"/>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="430"/>
        <source>Compact</source>
        <translation>Kompaktowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="431"/>
        <source>Minimal</source>
        <translation>Minimalny</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="432"/>
        <source>Hide Annotations</source>
        <translation>Ukryj adnotacje</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="433"/>
        <source>Customize...</source>
        <translation>Dostosuj...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="435"/>
        <source>Snapshot Tool</source>
        <translation>Narzędzie zrzutu ekranu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="436"/>
        <source>&amp;Online Support...</source>
        <translation>Pomoc &amp;online...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="437"/>
        <source>Quibbet 7 Website...</source>
        <translation>Strona internetowa Quibbet 7...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="438"/>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="440"/>
        <source>List of Active Tags</source>
        <translation>Lista aktywnych znaczników</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="441"/>
        <source>Show Statistics...</source>
        <translation>Pokaż statystyki...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="443"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="444"/>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="445"/>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="446"/>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="447"/>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="448"/>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="449"/>
        <source>Bracket</source>
        <translation>Nawias</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="450"/>
        <source>Predefined Pens</source>
        <translation>Gotowe pióra</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="451"/>
        <source>Predefined Markers</source>
        <translation>Gotowe zakreślacze</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="452"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="453"/>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="454"/>
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="455"/>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="456"/>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="457"/>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="458"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>MarkerSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="64"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="65"/>
        <source>  Marker settings:</source>
        <translation>  Ustawienia zakreślacza:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="66"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="67"/>
        <source>Transparency [%]:</source>
        <translation>Przezroczystość [%]:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="68"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="70"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Włącz wygładzanie linii (zmniejsza rozmiar pliku wyjściowego)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="71"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
</context>
<context>
    <name>MarkerTab</name>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="39"/>
        <source>  Marker settings:</source>
        <translation>  Ustawienia zakreślacza:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="40"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="41"/>
        <source>Transparency [%]:</source>
        <translation>Przezroczystość [%]:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="42"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="43"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Włącz wygładzanie linii (zmniejsza rozmiar pliku wyjściowego)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="44"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
</context>
<context>
    <name>OtherSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="82"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="83"/>
        <source>  Export to:</source>
        <translation>  Eksportuj do:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="84"/>
        <source>PDF (Portable Document Format)</source>
        <translation>PDF (przenośny format dokumentu)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="85"/>
        <source>PS (PostScript)</source>
        <translation>PS (PostScript)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="86"/>
        <source>  Other settings:</source>
        <translation>  Inne ustawienia:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="87"/>
        <source>Number of recent files:</source>
        <translation>Liczba ostatnich plików:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="88"/>
        <source>Tabs position:</source>
        <translation>Położenie kart:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="89"/>
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="90"/>
        <source>Top</source>
        <translation>U góry</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="91"/>
        <source>Bottom</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="92"/>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="94"/>
        <source>Switch to fullscreen mode at startup</source>
        <translation>Przełącz na pełny ekran przy starcie</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="95"/>
        <source>Synchronize Annotations with text</source>
        <translation>Synchronizuj adnotacje z tekstem</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="97"/>
        <source>Warn before all Annotations removal</source>
        <translation>Ostrzegaj przed usunięciem wszystkich adnotacji</translation>
    </message>
</context>
<context>
    <name>OtherTab</name>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="63"/>
        <source>  Export to:</source>
        <translation>  Eksportuj do:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="64"/>
        <source>Number of recent files to remember:</source>
        <translation>Liczba zapamiętywanych ostatnich plików:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="65"/>
        <source>Tabs position:</source>
        <translation>Położenie kart:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="9"/>
        <location filename="../../dialogs/settings/othertab.cpp" line="29"/>
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="9"/>
        <source>Top</source>
        <translation>U góry</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="10"/>
        <source>Bottom</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="10"/>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="70"/>
        <source>Switch to fullscreen mode at startup</source>
        <translation>Przełącz na pełny ekran przy starcie</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="71"/>
        <source>Keep annotations in synchro with text</source>
        <translation>Utrzymuj adnotacje w zgodzie z tekstem</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="72"/>
        <source>Warn before all Annotations removal</source>
        <translation>Ostrzegaj przed usunięciem wszystkich adnotacji</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../../engine/pages/page.cpp" line="133"/>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="134"/>
        <source>File %1 not found or its format is currently unsupported!</source>
        <translation>Nie znaleziono pliku %1 lub jego format nie jest obecnie obsługiwany!</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="168"/>
        <source>Document [%1] contains annotations.
Do you want to save it as an &apos;Annotated&apos; ZNL file?</source>
        <translation>Dokument [%1] zawiera adnotacje.
Czy zapisać go jako plik ZNL „z adnotacjami”?</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="188"/>
        <source>I/O Warning</source>
        <translation>Ostrzeżenie wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="188"/>
        <source>Can&apos;t save file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <location filename="../../engine/print/pageprint.cpp" line="131"/>
        <source>Page %1/%2</source>
        <translation>Strona %1/%2</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagesearch.cpp" line="42"/>
        <source>Search Text</source>
        <translation>Szukaj tekstu</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagesearch.cpp" line="42"/>
        <source>Document searching finished.</source>
        <translation>Przeszukiwanie dokumentu zakończone.</translation>
    </message>
</context>
<context>
    <name>PageStack</name>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="48"/>
        <source>Close File</source>
        <translation>Zamknij plik</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="49"/>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="50"/>
        <source>Close Other Files</source>
        <translation>Zamknij pozostałe pliki</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="105"/>
        <source>Quibbet7 Files (*.znl);;</source>
        <translation>Pliki Quibbet7 (*.znl);;</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="105"/>
        <source>Image Files (</source>
        <translation>Pliki obrazów (</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="106"/>
        <source>All Files (*);;</source>
        <translation>Wszystkie pliki (*);;</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="132"/>
        <source>Save As File</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="154"/>
        <source>Document [%1] has been modified.
Do you want to save changes?</source>
        <translation>Dokument [%1] został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
</context>
<context>
    <name>PageViewSettPanel</name>
    <message>
        <source>  Default page settings:</source>
        <translation>  Domyślne ustawienia strony:</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Rodzina czcionki:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Kolor tekstu:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Pokaż numery wierszy</translation>
    </message>
    <message>
        <source>  Current page font settings:</source>
        <translation>  Czcionka bieżącej strony:</translation>
    </message>
</context>
<context>
    <name>PageViewTab</name>
    <message>
        <source>  Default page settings:</source>
        <translation>  Domyślne ustawienia strony:</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Rodzina czcionki:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Kolor tekstu:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Pokaż numery wierszy</translation>
    </message>
    <message>
        <source>  Current page font settings:</source>
        <translation>  Czcionka bieżącej strony:</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
</context>
<context>
    <name>PenSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="63"/>
        <source>Pen Settings</source>
        <translation>Ustawienia pióra</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="64"/>
        <source>  Pen settings:</source>
        <translation>  Ustawienia pióra:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="65"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="66"/>
        <source>Transparency [%]:</source>
        <translation>Przezroczystość [%]:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="67"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="69"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Włącz wygładzanie linii (zmniejsza rozmiar pliku wyjściowego)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="70"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
</context>
<context>
    <name>PenTab</name>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="41"/>
        <source>  Pen settings:</source>
        <translation>  Ustawienia pióra:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="42"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="43"/>
        <source>Transparency [%]:</source>
        <translation>Przezroczystość [%]:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="44"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="45"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Włącz wygładzanie linii (zmniejsza rozmiar pliku wyjściowego)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="46"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
</context>
<context>
    <name>PrintSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="69"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="70"/>
        <source>  Printout settings:</source>
        <translation>  Ustawienia wydruku:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="71"/>
        <source>Print header:</source>
        <translation>Drukuj nagłówek:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="72"/>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="73"/>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="74"/>
        <source>Page numbers</source>
        <translation>Numery stron</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="75"/>
        <source>Print Annotations</source>
        <translation>Drukuj adnotacje</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="76"/>
        <source>Print line numbers</source>
        <translation>Drukuj numery linii</translation>
    </message>
</context>
<context>
    <name>PrintTab</name>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="52"/>
        <source>  Printout settings:</source>
        <translation>  Ustawienia wydruku:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="53"/>
        <source>Print header:</source>
        <translation>Drukuj nagłówek:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="54"/>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="55"/>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="56"/>
        <source>Page numbers</source>
        <translation>Numery stron</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="57"/>
        <source>Print Annotations</source>
        <translation>Drukuj adnotacje</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="58"/>
        <source>Print line numbers</source>
        <translation>Drukuj numery linii</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../engine/core/logger.cpp" line="201"/>
        <source>Application Crashed</source>
        <translation>Awaria programu</translation>
    </message>
    <message>
        <location filename="../../engine/core/logger.cpp" line="202"/>
        <source>Ooops, Quibbet 7 crashed! Please, send files &apos;sys\logs\dumped.dat&apos; and       &apos;sys\logs\log.dat&apos; to the Quibbet 7 support team. This will help to find the reason of this behavior.</source>
        <translation>Ups, Quibbet 7 uległ awarii! Prosimy wysłać pliki &apos;sys\logs\dumped.dat&apos; i &apos;sys\logs\log.dat&apos; do zespołu wsparcia Quibbet 7. Pomoże to znaleźć przyczynę problemu.</translation>
    </message>
    <message>
        <source>Ooops, Quibbet 7 crashed! No crash report could be written: the folder for the log files was missing or could not be written.</source>
        <translation>Ups, Quibbet 7 uległ awarii! Nie udało się zapisać raportu o awarii: brakowało folderu plików dziennika albo nie można było w nim pisać.</translation>
    </message>
    <message>
        <source>Ooops, Quibbet 7 crashed! Please, send files &apos;%1&apos; and &apos;%2&apos; to the Quibbet 7 support team. This will help to find the reason of this behavior.</source>
        <translation>Ups, Quibbet 7 uległ awarii! Prosimy wysłać pliki &apos;%1&apos; i &apos;%2&apos; do zespołu wsparcia Quibbet 7. Pomoże to znaleźć przyczynę problemu.</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="538"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="539"/>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="540"/>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="541"/>
        <source>Dark red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="542"/>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="543"/>
        <source>Dark green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="544"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="545"/>
        <source>Dark blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="546"/>
        <source>Cyan</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="547"/>
        <source>Dark cyan</source>
        <translation>Ciemnobłękitny</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="548"/>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="549"/>
        <source>Dark magenta</source>
        <translation>Ciemnopurpurowy</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="550"/>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="551"/>
        <source>Dark yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="552"/>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="553"/>
        <source>Dark gray</source>
        <translation>Ciemnoszary</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="554"/>
        <source>Light gray</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="564"/>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>QtToolBarDialog</name>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="104"/>
        <source>Customize Toolbars</source>
        <translation>Dostosuj paski narzędzi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="105"/>
        <source>Toolbars:</source>
        <translation>Paski narzędzi:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="106"/>
        <source>Actions:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="107"/>
        <source>Show this toolbar</source>
        <translation>Pokaż ten pasek</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="108"/>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="109"/>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="110"/>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="114"/>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="216"/>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="33"/>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="35"/>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Brak uprawnień do zapisu w folderze %1.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="37"/>
        <source>The folder %1 cannot be written to: it is on a read-only file system.</source>
        <translation>Nie można zapisywać w folderze %1: leży w systemie plików tylko do odczytu.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="40"/>
        <source>There is no space left on the disk of the folder %1.</source>
        <translation>Na dysku folderu %1 nie ma już wolnego miejsca.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="48"/>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>SaveName</name>
    <message>
        <location filename="../../engine/core/savename.cpp" line="21"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>ScreenShotTool</name>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="39"/>
        <source>Unsupported image format.</source>
        <translation>Nieobsługiwany format obrazu.</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="122"/>
        <source>(w: %1, h: %2)</source>
        <translation>(szer.: %1, wys.: %2)</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="201"/>
        <source>The printer cannot be opened.</source>
        <translation>Nie można otworzyć drukarki.</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="224"/>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="224"/>
        <source>Selected area has been copied to the clipboard!</source>
        <translation>Zaznaczony obszar został skopiowany do schowka!</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="235"/>
        <source>Image Files </source>
        <translation>Pliki obrazów </translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="236"/>
        <source>Portable Document Format (*.pdf);;</source>
        <translation>Dokument PDF (*.pdf);;</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="236"/>
        <source>Postscript (*.ps);;</source>
        <translation>PostScript (*.ps);;</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="237"/>
        <source>Save As File</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="271"/>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="271"/>
        <source>Cannot save file %1.
%2</source>
        <translation>Nie można zapisać pliku %1.
%2</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="57"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="58"/>
        <source>  Snapshot tool settings:</source>
        <translation>  Ustawienia zrzutu ekranu:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="60"/>
        <source>Copy captured view to clipboard</source>
        <translation>Kopiuj przechwycony widok do schowka</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="61"/>
        <source>Save captured view to file</source>
        <translation>Zapisz przechwycony widok do pliku</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="63"/>
        <source>Send captured view via e-mail</source>
        <translation>Wyślij przechwycony widok e-mailem</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="65"/>
        <source>Use Snapshot tool once (switch to previous tool)</source>
        <translation>Użyj zrzutu ekranu jednorazowo (powrót do poprzedniego narzędzia)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="67"/>
        <source>Inform about captured view in clipboard</source>
        <translation>Informuj o przechwyconym widoku w schowku</translation>
    </message>
</context>
<context>
    <name>ScreenshotTab</name>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="53"/>
        <source>  Snapshot tool settings:</source>
        <translation>  Ustawienia zrzutu ekranu:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="54"/>
        <source>Copy captured view to clipboard</source>
        <translation>Kopiuj przechwycony widok do schowka</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="55"/>
        <source>Save captured view to file</source>
        <translation>Zapisz przechwycony widok do pliku</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="56"/>
        <source>Send captured view via e-mail</source>
        <translation>Wyślij przechwycony widok e-mailem</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="57"/>
        <source>Use Snapshot tool once (switch to previous tool)</source>
        <translation>Użyj zrzutu ekranu jednorazowo (powrót do poprzedniego narzędzia)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="58"/>
        <source>Inform about captured view in clipboard</source>
        <translation>Informuj o przechwyconym widoku w schowku</translation>
    </message>
</context>
<context>
    <name>ShapeSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="72"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="73"/>
        <source>  Rectangle / Ellipse settings:</source>
        <translation>  Ustawienia prostokąta / elipsy:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="74"/>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="75"/>
        <source>Line style:</source>
        <translation>Styl linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="76"/>
        <source>Transparency [%]:</source>
        <translation>Przezroczystość [%]:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="77"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="78"/>
        <source>Show selection</source>
        <translation>Pokaż zaznaczenie</translation>
    </message>
</context>
<context>
    <name>ShapeTab</name>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="47"/>
        <source>  Rectangle and Ellipse settings:</source>
        <translation>  Ustawienia prostokątów i elips:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="48"/>
        <source>Line thickness:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="49"/>
        <source>Line style:</source>
        <translation>Styl linii:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="50"/>
        <source>Transparency [%]:</source>
        <translation>Przezroczystość [%]:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="51"/>
        <source>Switch on antialiasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="14"/>
        <source>Solid</source>
        <translation>Ciągła</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="15"/>
        <source>Dash</source>
        <translation>Kreskowa</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="16"/>
        <source>Dot</source>
        <translation>Kropkowa</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="17"/>
        <source>Dash Dot</source>
        <translation>Kreska-kropka</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="18"/>
        <source>Dash Dot Dot</source>
        <translation>Kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="27"/>
        <source>comments</source>
        <translation>komentarze</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="29"/>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="31"/>
        <source>empty lines</source>
        <translation>puste wiersze</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="238"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="294"/>
        <source>Total # of lines: %1</source>
        <translation>Liczba wszystkich wierszy: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="30"/>
        <location filename="../../dialogs/statisticsdialog.cpp" line="194"/>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="31"/>
        <location filename="../../dialogs/statisticsdialog.cpp" line="204"/>
        <location filename="../../dialogs/statisticsdialog.cpp" line="228"/>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="41"/>
        <source>Folion - Source Code Statistics</source>
        <translation>Folion – statystyki kodu źródłowego</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Tot Lines</source>
        <translation>Wiersze razem</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Cod Lines</source>
        <translation>Wiersze kodu</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Com Lines</source>
        <translation>Wiersze kom.</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Emp Lines</source>
        <translation>Puste wiersze</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="194"/>
        <source>The statistics could not be printed.</source>
        <translation>Nie udało się wydrukować statystyk.</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="206"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="228"/>
        <source>Cannot write file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>SyntaxFile</name>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="95"/>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="101"/>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="106"/>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="96"/>
        <source>Syntax file for .%1 doesn&apos;t exist!</source>
        <translation>Plik składni dla .%1 nie istnieje!</translation>
    </message>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="101"/>
        <source>Can&apos;t open syntax file: %1 !</source>
        <translation>Nie można otworzyć pliku składni: %1!</translation>
    </message>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="106"/>
        <source>Format of syntax file &apos;%1&apos; is wrong!</source>
        <translation>Format pliku składni „%1” jest nieprawidłowy!</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; holds a control character that a syntax file cannot hold.</source>
        <translation>Wzorzec „%1” zawiera znak sterujący, którego plik składni nie może przechować.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>SyntaxSettPanel</name>
    <message>
        <source>  Syntax highlighting:</source>
        <translation>  Podświetlanie składni:</translation>
    </message>
    <message>
        <source>File extension:</source>
        <translation>Rozszerzenie pliku:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nowe...</translation>
    </message>
    <message>
        <source>Highlighted elements:</source>
        <translation>Podświetlane elementy:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kolor...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Kolor tła...</translation>
    </message>
    <message>
        <source>Highlight syntax by default</source>
        <translation>Domyślnie podświetlaj składnię</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typy</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>SyntaxTab</name>
    <message>
        <source>  Syntax highlighting:</source>
        <translation>  Podświetlanie składni:</translation>
    </message>
    <message>
        <source>File extension:</source>
        <translation>Rozszerzenie pliku:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nowe...</translation>
    </message>
    <message>
        <source>Highlighted elements:</source>
        <translation>Podświetlane elementy:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kolor...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Kolor tła...</translation>
    </message>
    <message>
        <source>Highlight syntax by default</source>
        <translation>Domyślnie podświetlaj składnię</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t save these syntax files; they keep their old contents:
%1</source>
        <translation>Nie można zapisać tych plików składni; zachowują dotychczasową zawartość:
%1</translation>
    </message>
    <message>
        <source>Register extension</source>
        <translation>Rejestracja rozszerzenia</translation>
    </message>
    <message>
        <source>New file extension: </source>
        <translation>Nowe rozszerzenie pliku: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file extension. It becomes the name of a syntax file, so it must not be empty or too long and must not contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot;, control characters or any of &lt; &gt; : &quot; | ? *</source>
        <translation>„%1” nie może być rozszerzeniem pliku. Staje się nazwą pliku składni, więc nie może być puste ani zbyt długie i nie może zawierać „/”, „\”, „..”, znaków sterujących ani żadnego z &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <source>This file extension is already registered!</source>
        <translation>To rozszerzenie pliku jest już zarejestrowane!</translation>
    </message>
    <message>
        <source>The syntax file %1 exists but cannot be read (%2); it is left as it is.</source>
        <translation>Plik składni %1 istnieje, ale nie można go odczytać (%2); pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>A syntax file keeps only whether an element is bold or normal. The family, size, slant and effects of the font you chose, and a weight other than these two, are not kept.</source>
        <translation>Plik składni przechowuje tylko to, czy element jest pogrubiony, czy zwykły. Rodzina, rozmiar, pochylenie i efekty wybranej czcionki ani grubość inna niż te dwie nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stays as it was.</source>
        <translation>„%1” pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Show &quot;%1&quot; in bold?</source>
        <translation>Pokazywać „%1” pogrubioną czcionką?</translation>
    </message>
    <message>
        <source>Show &quot;%1&quot; without bold?</source>
        <translation>Pokazywać „%1” bez pogrubienia?</translation>
    </message>
</context>
<context>
    <name>Tavrin</name>
    <message>
        <location filename="../../mainwindow/tavrin.cpp" line="104"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="23"/>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin.cpp" line="109"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="25"/>
        <source>Fill Color</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="116"/>
        <source>Quibbet 7 Files (*.znl);;</source>
        <translation>Pliki Quibbet 7 (*.znl);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="117"/>
        <source>Image Files (</source>
        <translation>Pliki obrazów (</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="118"/>
        <source>Text Files (*.txt);;</source>
        <translation>Pliki tekstowe (*.txt);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="119"/>
        <source>C/C++ Files (*.c *.c++ *.cc *.cpp *.h);;</source>
        <translation>Pliki C/C++ (*.c *.c++ *.cc *.cpp *.h);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="120"/>
        <source>C# Files (*.cs);;</source>
        <translation>Pliki C# (*.cs);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="121"/>
        <source>Fortran Files (*.f);;</source>
        <translation>Pliki Fortran (*.f);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="122"/>
        <source>Java Files (*.java);;</source>
        <translation>Pliki Java (*.java);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="123"/>
        <source>Perl Files (*.pl);;</source>
        <translation>Pliki Perl (*.pl);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="124"/>
        <source>PHP Files (*.php *.phps);;</source>
        <translation>Pliki PHP (*.php *.phps);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="125"/>
        <source>Python Files (*.py);;</source>
        <translation>Pliki Python (*.py);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="126"/>
        <source>Ruby Files (*.rb);;</source>
        <translation>Pliki Ruby (*.rb);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="128"/>
        <source>All Files (*);;</source>
        <translation>Wszystkie pliki (*);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="145"/>
        <source>Text Files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="148"/>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="366"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="422"/>
        <location filename="../../mainwindow/tavrin_print.cpp" line="125"/>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="423"/>
        <source>All annotations will be removed! There is no way to revert the operation. 
Do you want to continue?</source>
        <translation>Wszystkie adnotacje zostaną usunięte! Tej operacji nie można cofnąć. 
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="27"/>
        <source>The page could not be printed.</source>
        <translation>Nie udało się wydrukować strony.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="33"/>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="33"/>
        <source>Cannot save file %1.
%2</source>
        <translation>Nie można zapisać pliku %1.
%2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="71"/>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="71"/>
        <source>Export to PS</source>
        <translation>Eksportuj do PS</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="126"/>
        <source>Quibbet 7 couldn&apos;t detect default e-mail client on your system.
          Please, setup path using: Settings -&gt; E-mail</source>
        <translation>Quibbet 7 nie wykrył domyślnego klienta poczty w systemie.
          Ustaw jego ścieżkę w: Ustawienia -&gt; E-mail</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="140"/>
        <source>The e-mail client %1 could not be started.
Please, check its path in: Settings -&gt; E-mail</source>
        <translation>Nie udało się uruchomić klienta poczty %1.
Sprawdź jego ścieżkę w: Ustawienia -&gt; E-mail</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="19"/>
        <source>Idea</source>
        <translation>Pomysł</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="19"/>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="20"/>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="20"/>
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="21"/>
        <source>Bug</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="48"/>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="73"/>
        <source>Add Active Tag</source>
        <translation>Dodaj aktywny znacznik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="35"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="160"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="47"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="36"/>
        <source>New Text File</source>
        <translation>Nowy plik tekstowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="37"/>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="38"/>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="39"/>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="40"/>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="41"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="42"/>
        <source>Export to PDF...</source>
        <translation>Eksportuj do PDF...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="43"/>
        <source>Print Preview...</source>
        <translation>Podgląd wydruku...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="44"/>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="45"/>
        <source>Send E-mail...</source>
        <translation>Wyślij e-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="46"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="48"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="161"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="59"/>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="49"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="50"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="51"/>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="52"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="53"/>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="54"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="55"/>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="56"/>
        <source>Delete All Annotations...</source>
        <translation>Usuń wszystkie adnotacje...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="58"/>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="59"/>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="60"/>
        <source>Marker</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="61"/>
        <source>Text Box</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="62"/>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="63"/>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="64"/>
        <source>Bracket</source>
        <translation>Nawias</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="65"/>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="66"/>
        <source>Predefined Pens</source>
        <translation>Gotowe pióra</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="67"/>
        <source>Predefined Markers</source>
        <translation>Gotowe zakreślacze</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="68"/>
        <source>Text Mode</source>
        <translation>Tryb tekstowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="69"/>
        <source>Transformation Mode</source>
        <translation>Tryb przekształceń</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="71"/>
        <source>Simple</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="72"/>
        <source>Simple Line</source>
        <translation>Zwykła linia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="73"/>
        <source>Empty Circles</source>
        <translation>Puste kółka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="74"/>
        <source>Filled Circles</source>
        <translation>Pełne kółka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="75"/>
        <source>Empty / Filled Circle</source>
        <translation>Puste / pełne kółko</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="76"/>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="77"/>
        <source>Double Arrow</source>
        <translation>Podwójna strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="78"/>
        <source>Empty Circle / Arrow</source>
        <translation>Puste kółko / strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="79"/>
        <source>Filled Circle / Arrow</source>
        <translation>Pełne kółko / strzałka</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="81"/>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="82"/>
        <source>Rounded Rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="83"/>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="84"/>
        <source>Curly</source>
        <translation>Klamrowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="85"/>
        <source>Curly Bracket</source>
        <translation>Nawias klamrowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="86"/>
        <source>Square</source>
        <translation>Kwadratowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="87"/>
        <source>Square Bracket</source>
        <translation>Nawias kwadratowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="89"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="97"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="90"/>
        <source>Thin Black Pen</source>
        <translation>Cienkie czarne pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="91"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="99"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="105"/>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="92"/>
        <source>Thin Red Pen</source>
        <translation>Cienkie czerwone pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="93"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="101"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="107"/>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="94"/>
        <source>Thin Green Pen</source>
        <translation>Cienkie zielone pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="95"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="103"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="109"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="96"/>
        <source>Thin Blue Pen</source>
        <translation>Cienkie niebieskie pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="98"/>
        <source>Medium Black Pen</source>
        <translation>Średnie czarne pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="100"/>
        <source>Medium Red Pen</source>
        <translation>Średnie czerwone pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="102"/>
        <source>Medium Green Pen</source>
        <translation>Średnie zielone pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="104"/>
        <source>Medium Blue Pen</source>
        <translation>Średnie niebieskie pióro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="106"/>
        <source>Red Marker</source>
        <translation>Czerwony zakreślacz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="108"/>
        <source>Green Marker</source>
        <translation>Zielony zakreślacz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="110"/>
        <source>Blue Marker</source>
        <translation>Niebieski zakreślacz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="111"/>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="112"/>
        <source>Yellow Marker</source>
        <translation>Żółty zakreślacz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="114"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="115"/>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="116"/>
        <source>Pen...</source>
        <translation>Pióro...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="117"/>
        <source>Marker...</source>
        <translation>Zakreślacz...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="118"/>
        <source>Text Box...</source>
        <translation>Pole tekstowe...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="119"/>
        <source>Line...</source>
        <translation>Linia...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="120"/>
        <source>Shape...</source>
        <translation>Kształt...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="121"/>
        <source>Snapshot...</source>
        <translation>Zrzut ekranu...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="122"/>
        <source>Page View...</source>
        <translation>Widok strony...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="123"/>
        <source>Syntax Highlighting...</source>
        <translation>Podświetlanie składni...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="124"/>
        <source>Printout...</source>
        <translation>Wydruk...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="125"/>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="126"/>
        <source>General...</source>
        <translation>Ogólne...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="127"/>
        <source>Change Language...</source>
        <translation>Zmień język...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="129"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="162"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="65"/>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="130"/>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="131"/>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="132"/>
        <source>Full Screen Mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="133"/>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="134"/>
        <source>Compact</source>
        <translation>Kompaktowy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="135"/>
        <source>Minimal</source>
        <translation>Minimalny</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="136"/>
        <source>Hide Annotations</source>
        <translation>Ukryj adnotacje</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="137"/>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="138"/>
        <source>Customize Toolbars...</source>
        <translation>Dostosuj paski narzędzi...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="140"/>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="141"/>
        <source>Snapshot Tool</source>
        <translation>Narzędzie zrzutu ekranu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="143"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="169"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="109"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="144"/>
        <source>Online Support...</source>
        <translation>Pomoc online...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="145"/>
        <source>Quibbet 7 Website...</source>
        <translation>Strona internetowa Quibbet 7...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="146"/>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="148"/>
        <source>List of Active Tags</source>
        <translation>Lista aktywnych znaczników</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="163"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="80"/>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="164"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="84"/>
        <source>Basic Tools</source>
        <translation>Podstawowe narzędzia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="165"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="178"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="92"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="171"/>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="166"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="179"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="95"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="172"/>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="167"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="180"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="100"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="173"/>
        <source>Brackets</source>
        <translation>Nawiasy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="168"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="103"/>
        <source>Pens and Markers</source>
        <translation>Pióra i zakreślacze</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="170"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="114"/>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="181"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="174"/>
        <source>StdTools</source>
        <translation>Standardowe narzędzia</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="186"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="158"/>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="188"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="159"/>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="190"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="160"/>
        <source>Case Sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="192"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="161"/>
        <source>Whole Words</source>
        <translation>Całe słowa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="194"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="69"/>
        <source>Actual Page Size</source>
        <translation>Rzeczywisty rozmiar strony</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="196"/>
        <source>Highlight Syntax</source>
        <translation>Podświetlaj składnię</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="198"/>
        <source>Unlock Document</source>
        <translation>Odblokuj dokument</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="190"/>
        <source>        </source>
        <translation>        </translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="193"/>
        <source>MOD</source>
        <translation>MOD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="209"/>
        <source>Unlock document</source>
        <translation>Odblokuj dokument</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="217"/>
        <source>Highlight syntax</source>
        <translation>Podświetlaj składnię</translation>
    </message>
</context>
<context>
    <name>TextBoxSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="73"/>
        <source>TextBox Settings</source>
        <translation>Ustawienia pola tekstowego</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="74"/>
        <source>  TextBox settings:</source>
        <translation>  Ustawienia pola tekstowego:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="75"/>
        <source>Font family:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="76"/>
        <source>Font size:</source>
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="78"/>
        <source>Use TextBox tool once (switch to previous tool)</source>
        <translation>Użyj pola tekstowego jednorazowo (powrót do poprzedniego narzędzia)</translation>
    </message>
</context>
<context>
    <name>TextBoxTab</name>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="76"/>
        <source>  TextBox settings:</source>
        <translation>  Ustawienia pola tekstowego:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="77"/>
        <source>Default font family:</source>
        <translation>Domyślna czcionka:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="78"/>
        <source>Default font size:</source>
        <translation>Domyślny rozmiar czcionki:</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="79"/>
        <source>Use TextBox tool once (switch to previous tool)</source>
        <translation>Użyj pola tekstowego jednorazowo (powrót do poprzedniego narzędzia)</translation>
    </message>
</context>
<context>
    <name>TextBoxTool</name>
    <message>
        <location filename="../../engine/tools/textboxtool.cpp" line="86"/>
        <source>Enter Text Here</source>
        <translation>Wpisz tekst tutaj</translation>
    </message>
</context>
<context>
    <name>TextItemLimits</name>
    <message>
        <source>A text box or tag holds at most %1 lines and %2 characters, laid out no more than %3 units high or wide.</source>
        <translation>Pole tekstowe lub aktywny znacznik mieści najwyżej %1 wierszy i %2 znaków, rozłożonych na nie więcej niż %3 jednostek wysokości lub szerokości.</translation>
    </message>
    <message>
        <source>The text boxes and tags of a page hold at most %1 lines and %2 characters together.</source>
        <translation>Pola tekstowe i aktywne znaczniki jednej strony mieszczą razem najwyżej %1 wierszy i %2 znaków.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The text does not fit in the text box or tag.</source>
        <translation>Tekst nie mieści się w polu tekstowym lub aktywnym znaczniku.</translation>
    </message>
</context>
<context>
    <name>ViewModeDialog</name>
    <message>
        <location filename="../../dialogs/viewmodedialog.cpp" line="37"/>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <location filename="../../dialogs/viewmodedialog.cpp" line="42"/>
        <source>Standard View</source>
        <translation>Widok standardowy</translation>
    </message>
</context>
</TS>
