<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About</source>
        <translation> O programie</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 is protected by copyright. Copying or passing on the program, or any part of it, without the permission of its authors is not allowed.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 jest chroniony prawem autorskim. Kopiowanie lub przekazywanie programu, w całości lub w części, bez zgody jego autorów jest zabronione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&apos;About&apos; information not available!</source>
        <translation>Informacje „O programie” są niedostępne!</translation>
    </message>
    <message>
        <source>No information about license available!</source>
        <translation>Brak informacji o licencji!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <source>  Quibbet 7</source>
        <translation>  Quibbet 7</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementDialog</name>
    <message>
        <source>Font family</source>
        <translation>Krój czcionki</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Description of Active Tag</source>
        <translation>Opis aktywnego znacznika</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add date and time</source>
        <translation>Dodaj datę i godzinę</translation>
    </message>
    <message>
        <source>Active Tag</source>
        <translation>Aktywny znacznik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementsList</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Pomysły</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <source>Bugs</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Show: </source>
        <translation>Pokaż: </translation>
    </message>
    <message>
        <source>only current page</source>
        <translation>tylko bieżąca strona</translation>
    </message>
    <message>
        <source>Active Elements List</source>
        <translation>Lista aktywnych elementów</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>DontDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>never show this message again</source>
        <translation>nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FullscreenDialog</name>
    <message>
        <source>Standard view</source>
        <translation>Widok standardowy</translation>
    </message>
    <message>
        <source>Quit Quibbet 7</source>
        <translation>Zakończ Quibbet 7</translation>
    </message>
</context>
<context>
    <name>IoSystem</name>
    <message>
        <source>Can&apos;t open file %1
It is not a regular file.</source>
        <translation>Nie można otworzyć pliku %1
To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Cannot save file %1.
Images of the format %2 can be read but not written: save the page under another name.</source>
        <translation>Nie można zapisać pliku %1.
Obrazy w formacie %2 można odczytać, ale nie zapisać: zapisz stronę pod inną nazwą.</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
Error code: %2</source>
        <translation>Nie można otworzyć pliku %1
Kod błędu: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
The file is too large to be shown as text.</source>
        <translation>Nie można otworzyć pliku %1
Plik jest zbyt duży, by pokazać go jako tekst.</translation>
    </message>
    <message>
        <source>Can&apos;t read file %1
Error code: %2</source>
        <translation>Nie można odczytać pliku %1
Kod błędu: %2</translation>
    </message>
    <message>
        <source>I/O Warning</source>
        <translation>Ostrzeżenie wejścia/wyjścia</translation>
    </message>
    <message>
        <source>The document %1 contains characters that cannot be written in %2.
Do you want to save it in UTF-8 instead?</source>
        <translation>Dokument %1 zawiera znaki, których nie można zapisać w kodowaniu %2.
Czy zapisać go zamiast tego w UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1.
Error code: </source>
        <translation>Nie można zapisać pliku %1.
Kod błędu: </translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
The document could not be written in a form that reads back.</source>
        <translation>Nie można zapisać pliku %1.
Nie udało się zapisać dokumentu w postaci, którą da się ponownie odczytać.</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
Error code: </source>
        <translation>Nie można zapisać pliku %1.
Kod błędu: </translation>
    </message>
    <message>
        <source>Quibbet 7 I/O Error</source>
        <translation>Quibbet 7 – błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Nie można otworzyć pliku %1!</translation>
    </message>
    <message>
        <source>Cannot open file %1!
The file is too large.</source>
        <translation>Nie można otworzyć pliku %1!
Plik jest zbyt duży.</translation>
    </message>
    <message>
        <source>Quibbet 7 Parse Error</source>
        <translation>Quibbet 7 – błąd składni</translation>
    </message>
    <message>
        <source>Wrong format of ZNL file %1!</source>
        <translation>Nieprawidłowy format pliku ZNL %1!</translation>
    </message>
    <message>
        <source>Link to image file [%1] doesn&apos;t exist!</source>
        <translation>Odnośnik do pliku obrazu [%1] nie istnieje!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Text File</source>
        <translation>Nowy plik tekstowy</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Export to PDF...</source>
        <translation>Eksportuj do PDF...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Podgląd wydruku...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Send E-mail...</source>
        <translation>Wyślij e-mail...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Delete All Annotations...</source>
        <translation>Usuń wszystkie adnotacje...</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>Tryb tekstowy</translation>
    </message>
    <message>
        <source>Transformation Mode</source>
        <translation>Tryb przekształceń</translation>
    </message>
    <message>
        <source>Simple </source>
        <translation>Zwykła </translation>
    </message>
    <message>
        <source>Simple Line</source>
        <translation>Zwykła linia</translation>
    </message>
    <message>
        <source>Empty Circles</source>
        <translation>Puste kółka</translation>
    </message>
    <message>
        <source>Filled Circles</source>
        <translation>Pełne kółka</translation>
    </message>
    <message>
        <source>Empty / Filled Circle</source>
        <translation>Puste / pełne kółko</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Podwójna strzałka</translation>
    </message>
    <message>
        <source>Empty Circle / Arrow</source>
        <translation>Puste kółko / strzałka</translation>
    </message>
    <message>
        <source>Filled Circle / Arrow</source>
        <translation>Pełne kółko / strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Curly</source>
        <translation>Klamrowy</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadratowy</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Pen...</source>
        <translation>Pióro...</translation>
    </message>
    <message>
        <source>Marker...</source>
        <translation>Zakreślacz...</translation>
    </message>
    <message>
        <source>Text Box...</source>
        <translation>Pole tekstowe...</translation>
    </message>
    <message>
        <source>Line...</source>
        <translation>Linia...</translation>
    </message>
    <message>
        <source>Shape...</source>
        <translation>Kształt...</translation>
    </message>
    <message>
        <source>Snapshot...</source>
        <translation>Zrzut ekranu...</translation>
    </message>
    <message>
        <source>Page View...</source>
        <translation>Widok strony...</translation>
    </message>
    <message>
        <source>Syntax Highlighting...</source>
        <translation>Podświetlanie składni...</translation>
    </message>
    <message>
        <source>Printout...</source>
        <translation>Wydruk...</translation>
    </message>
    <message>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>General...</source>
        <translation>Ogólne...</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Francais</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Full Screen Mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompaktowy</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalny</translation>
    </message>
    <message>
        <source>Hide Annotations</source>
        <translation>Ukryj adnotacje</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Dostosuj...</translation>
    </message>
    <message>
        <source>Snapshot Tool</source>
        <translation>Narzędzie zrzutu ekranu</translation>
    </message>
    <message>
        <source>&amp;Online Support...</source>
        <translation>Pomoc &amp;online...</translation>
    </message>
    <message>
        <source>Quibbet 7 Website...</source>
        <translation>Strona internetowa Quibbet 7...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>List of Active Tags</source>
        <translation>Lista aktywnych znaczników</translation>
    </message>
    <message>
        <source>Show Statistics...</source>
        <translation>Pokaż statystyki...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Nawias</translation>
    </message>
    <message>
        <source>Predefined Pens</source>
        <translation>Gotowe pióra</translation>
    </message>
    <message>
        <source>Predefined Markers</source>
        <translation>Gotowe zakreślacze</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>File %1 not found or its format is currently unsupported!</source>
        <translation>Nie znaleziono pliku %1 lub jego format nie jest obecnie obsługiwany!</translation>
    </message>
    <message>
        <source>Document [%1] contains annotations.
Do you want to save it as an &apos;Annotated&apos; ZNL file?</source>
        <translation>Dokument [%1] zawiera adnotacje.
Czy zapisać go jako plik ZNL „z adnotacjami”?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>I/O Warning</source>
        <translation>Ostrzeżenie wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Strona %1/%2</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Szukaj tekstu</translation>
    </message>
    <message>
        <source>Document searching finished.</source>
        <translation>Przeszukiwanie dokumentu zakończone.</translation>
    </message>
</context>
<context>
    <name>PageStack</name>
    <message>
        <source>Close File</source>
        <translation>Zamknij plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>Close Other Files</source>
        <translation>Zamknij pozostałe pliki</translation>
    </message>
    <message>
        <source>Quibbet7 Files (*.znl);;</source>
        <translation>Pliki Quibbet7 (*.znl);;</translation>
    </message>
    <message>
        <source>Image Files (</source>
        <translation>Pliki obrazów (</translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation>Wszystkie pliki (*);;</translation>
    </message>
    <message>
        <source>Save As File</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <source>Document [%1] has been modified.
Do you want to save changes?</source>
        <translation>Dokument [%1] został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Application Crashed</source>
        <translation>Awaria programu</translation>
    </message>
    <message>
        <source>Ooops, Quibbet 7 crashed! Please, send files &apos;sys\logs\dumped.dat&apos; and       &apos;sys\logs\log.dat&apos; to the Quibbet 7 support team. This will help to find the reason of this behavior.</source>
        <translation>Ups, Quibbet 7 uległ awarii! Prosimy wysłać pliki &apos;sys\logs\dumped.dat&apos; i &apos;sys\logs\log.dat&apos; do zespołu wsparcia Quibbet 7. Pomoże to znaleźć przyczynę problemu.</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Ciemnobłękitny</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Ciemnopurpurowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Ciemnoszary</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>QtToolBarDialog</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Dostosuj paski narzędzi</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Paski narzędzi:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Show this toolbar</source>
        <translation>Pokaż ten pasek</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>comments</source>
        <translation>komentarze</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>empty lines</source>
        <translation>puste wiersze</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Total # of lines: %1</source>
        <translation>Liczba wszystkich wierszy: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>Folion - Source Code Statistics</source>
        <translation>Folion – statystyki kodu źródłowego</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Tot Lines</source>
        <translation>Wiersze razem</translation>
    </message>
    <message>
        <source>Cod Lines</source>
        <translation>Wiersze kodu</translation>
    </message>
    <message>
        <source>Com Lines</source>
        <translation>Wiersze kom.</translation>
    </message>
    <message>
        <source>Emp Lines</source>
        <translation>Puste wiersze</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Nie udało się wydrukować statystyk.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>SyntaxFile</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Syntax file for .%1 doesn&apos;t exist!</source>
        <translation>Plik składni dla .%1 nie istnieje!</translation>
    </message>
    <message>
        <source>Can&apos;t open syntax file: %1 !</source>
        <translation>Nie można otworzyć pliku składni: %1!</translation>
    </message>
    <message>
        <source>Format of syntax file &apos;%1&apos; is wrong!</source>
        <translation>Format pliku składni „%1” jest nieprawidłowy!</translation>
    </message>
</context>
<context>
    <name>Tavrin</name>
    <message>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Quibbet 7 Files (*.znl);;</source>
        <translation>Pliki Quibbet 7 (*.znl);;</translation>
    </message>
    <message>
        <source>Image Files (</source>
        <translation>Pliki obrazów (</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;</source>
        <translation>Pliki tekstowe (*.txt);;</translation>
    </message>
    <message>
        <source>C/C++ Files (*.c *.c++ *.cc *.cpp *.h);;</source>
        <translation>Pliki C/C++ (*.c *.c++ *.cc *.cpp *.h);;</translation>
    </message>
    <message>
        <source>C# Files (*.cs);;</source>
        <translation>Pliki C# (*.cs);;</translation>
    </message>
    <message>
        <source>Fortran Files (*.f);;</source>
        <translation>Pliki Fortran (*.f);;</translation>
    </message>
    <message>
        <source>Java Files (*.java);;</source>
        <translation>Pliki Java (*.java);;</translation>
    </message>
    <message>
        <source>Perl Files (*.pl);;</source>
        <translation>Pliki Perl (*.pl);;</translation>
    </message>
    <message>
        <source>PHP Files (*.php *.phps);;</source>
        <translation>Pliki PHP (*.php *.phps);;</translation>
    </message>
    <message>
        <source>Python Files (*.py);;</source>
        <translation>Pliki Python (*.py);;</translation>
    </message>
    <message>
        <source>Ruby Files (*.rb);;</source>
        <translation>Pliki Ruby (*.rb);;</translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation>Wszystkie pliki (*);;</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>All annotations will be removed! There is no way to revert the operation. 
Do you want to continue?</source>
        <translation>Wszystkie adnotacje zostaną usunięte! Tej operacji nie można cofnąć. 
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Nie udało się wydrukować strony.</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Cannot save file %1.
%2</source>
        <translation>Nie można zapisać pliku %1.
%2</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>Export to PS</source>
        <translation>Eksportuj do PS</translation>
    </message>
    <message>
        <source>Quibbet 7 couldn&apos;t detect default e-mail client on your system.
          Please, setup path using: Settings -&gt; E-mail</source>
        <translation>Quibbet 7 nie wykrył domyślnego klienta poczty w systemie.
          Ustaw jego ścieżkę w: Ustawienia -&gt; E-mail</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Pomysł</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Add Active Tag</source>
        <translation>Dodaj aktywny znacznik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New Text File</source>
        <translation>Nowy plik tekstowy</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Export to PDF...</source>
        <translation>Eksportuj do PDF...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Podgląd wydruku...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Send E-mail...</source>
        <translation>Wyślij e-mail...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Delete All Annotations...</source>
        <translation>Usuń wszystkie adnotacje...</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Pole tekstowe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Nawias</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Predefined Pens</source>
        <translation>Gotowe pióra</translation>
    </message>
    <message>
        <source>Predefined Markers</source>
        <translation>Gotowe zakreślacze</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>Tryb tekstowy</translation>
    </message>
    <message>
        <source>Transformation Mode</source>
        <translation>Tryb przekształceń</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>Simple Line</source>
        <translation>Zwykła linia</translation>
    </message>
    <message>
        <source>Empty Circles</source>
        <translation>Puste kółka</translation>
    </message>
    <message>
        <source>Filled Circles</source>
        <translation>Pełne kółka</translation>
    </message>
    <message>
        <source>Empty / Filled Circle</source>
        <translation>Puste / pełne kółko</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Podwójna strzałka</translation>
    </message>
    <message>
        <source>Empty Circle / Arrow</source>
        <translation>Puste kółko / strzałka</translation>
    </message>
    <message>
        <source>Filled Circle / Arrow</source>
        <translation>Pełne kółko / strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Curly</source>
        <translation>Klamrowy</translation>
    </message>
    <message>
        <source>Curly Bracket</source>
        <translation>Nawias klamrowy</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadratowy</translation>
    </message>
    <message>
        <source>Square Bracket</source>
        <translation>Nawias kwadratowy</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Thin Black Pen</source>
        <translation>Cienkie czarne pióro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Thin Red Pen</source>
        <translation>Cienkie czerwone pióro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Thin Green Pen</source>
        <translation>Cienkie zielone pióro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Thin Blue Pen</source>
        <translation>Cienkie niebieskie pióro</translation>
    </message>
    <message>
        <source>Medium Black Pen</source>
        <translation>Średnie czarne pióro</translation>
    </message>
    <message>
        <source>Medium Red Pen</source>
        <translation>Średnie czerwone pióro</translation>
    </message>
    <message>
        <source>Medium Green Pen</source>
        <translation>Średnie zielone pióro</translation>
    </message>
    <message>
        <source>Medium Blue Pen</source>
        <translation>Średnie niebieskie pióro</translation>
    </message>
    <message>
        <source>Red Marker</source>
        <translation>Czerwony zakreślacz</translation>
    </message>
    <message>
        <source>Green Marker</source>
        <translation>Zielony zakreślacz</translation>
    </message>
    <message>
        <source>Blue Marker</source>
        <translation>Niebieski zakreślacz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Yellow Marker</source>
        <translation>Żółty zakreślacz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Pen...</source>
        <translation>Pióro...</translation>
    </message>
    <message>
        <source>Marker...</source>
        <translation>Zakreślacz...</translation>
    </message>
    <message>
        <source>Text Box...</source>
        <translation>Pole tekstowe...</translation>
    </message>
    <message>
        <source>Line...</source>
        <translation>Linia...</translation>
    </message>
    <message>
        <source>Shape...</source>
        <translation>Kształt...</translation>
    </message>
    <message>
        <source>Snapshot...</source>
        <translation>Zrzut ekranu...</translation>
    </message>
    <message>
        <source>Page View...</source>
        <translation>Widok strony...</translation>
    </message>
    <message>
        <source>Syntax Highlighting...</source>
        <translation>Podświetlanie składni...</translation>
    </message>
    <message>
        <source>Printout...</source>
        <translation>Wydruk...</translation>
    </message>
    <message>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>General...</source>
        <translation>Ogólne...</translation>
    </message>
    <message>
        <source>Change Language...</source>
        <translation>Zmień język...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Full Screen Mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompaktowy</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalny</translation>
    </message>
    <message>
        <source>Hide Annotations</source>
        <translation>Ukryj adnotacje</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>Customize Toolbars...</source>
        <translation>Dostosuj paski narzędzi...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Snapshot Tool</source>
        <translation>Narzędzie zrzutu ekranu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Online Support...</source>
        <translation>Pomoc online...</translation>
    </message>
    <message>
        <source>Quibbet 7 Website...</source>
        <translation>Strona internetowa Quibbet 7...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>List of Active Tags</source>
        <translation>Lista aktywnych znaczników</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation>Podstawowe narzędzia</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Nawiasy</translation>
    </message>
    <message>
        <source>Pens and Markers</source>
        <translation>Pióra i zakreślacze</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>StdTools</source>
        <translation>Standardowe narzędzia</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Całe słowa</translation>
    </message>
    <message>
        <source>Actual Page Size</source>
        <translation>Rzeczywisty rozmiar strony</translation>
    </message>
    <message>
        <source>Highlight Syntax</source>
        <translation>Podświetlaj składnię</translation>
    </message>
    <message>
        <source>Unlock Document</source>
        <translation>Odblokuj dokument</translation>
    </message>
    <message>
        <source>        </source>
        <translation>        </translation>
    </message>
    <message>
        <source>MOD</source>
        <translation>ZM</translation>
    </message>
    <message>
        <source>Unlock document</source>
        <translation>Odblokuj dokument</translation>
    </message>
    <message>
        <source>Highlight syntax</source>
        <translation>Podświetlaj składnię</translation>
    </message>
</context>
<context>
    <name>TextBoxTool</name>
    <message>
        <source>Enter Text Here</source>
        <translation>Wpisz tekst tutaj</translation>
    </message>
</context>
<context>
    <name>ViewModeDialog</name>
    <message>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <source>Standard View</source>
        <translation>Widok standardowy</translation>
    </message>
</context>
</TS>
