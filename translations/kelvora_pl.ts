<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>Przerwa za 1 sekundę</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Zacznij teraz</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>Jeszcze 5 minut</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>Przerwa za %Ln sekundę</numerusform>
            <numerusform>Przerwa za %Ln sekundy</numerusform>
            <numerusform>Przerwa za %Ln sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>Gotowe — wracam do pracy</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>pomiń</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>odłóż o 30 min</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>Przerwa, 1 minuta</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>Przerwa, %n minuta</numerusform>
            <numerusform>Przerwa, %n minuty</numerusform>
            <numerusform>Przerwa, %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>Przerwa, 1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>Przerwa, %n sekunda</numerusform>
            <numerusform>Przerwa, %n sekundy</numerusform>
            <numerusform>Przerwa, %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>pierścień odliczania</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>pozostały czas</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>Przerwa dla oczu, 1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>Przerwa dla oczu, %n sekunda</numerusform>
            <numerusform>Przerwa dla oczu, %n sekundy</numerusform>
            <numerusform>Przerwa dla oczu, %n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>Szczeniak</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banan</translation>
    </message>
</context>
<context>
    <name>Buddy</name>
    <message>
        <source>a cartoon puppy</source>
        <translation>rysunkowy szczeniak</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>rysunkowy banan</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>rysunkowy kot</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>Wybierz kumpla od przerw.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>Będzie wpadać co godzinę i sprawdzać, czy naprawdę się rozciągasz.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>Wybieram tego</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>Nie udało się zapisać wyboru: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>Spójrz na coś oddalonego o co najmniej 6 metrów…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>Zamknij oczy i policz do dziesięciu</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>Mrugnij powoli dziesięć razy</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>Znajdź najdalszą rzecz, jaką widzisz z krzesła. Pomachaj jej.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>Oderwij wzrok od ekranu. Sufit za tobą tęsknił.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>Zatocz oczami powolne koło. W obie strony. Bez sarkazmu.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>Przykryj zamknięte oczy dłońmi. Pobądź chwilę w ciemności.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>Patrz na kciuk na wyciągniętej ręce, potem na coś daleko. Zmień kilka razy.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>Wyjrzyj przez okno i znajdź coś zielonego. Drzewa się liczą.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>Rozluźnij spojrzenie. Teraz nie ma nic do czytania.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>Przesuń wzrokiem po krawędziach pokoju, od rogu do rogu.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>Zamknij oczy i weź trzy powolne oddechy. Ekran poczeka.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>Przypomina o przerwach i rozciąganiu</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>Użycie: kelvora [OPCJA]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>Bez opcji Kelvora uruchamia się w zasobniku systemowym (a jeśli już działa, otwiera okno ustawień).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>Polecenia dla działającej Kelvory (uruchamianej najpierw, jeśli żadna nie działa):</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>Inne wywołania:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ten tekst</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>samo okno ustawień</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>ekran przerwy z tym kumplem, przez podaną liczbę sekund</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>jeden wiersz: kiedy będzie następna przerwa albo co ją wstrzymuje</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>samo okno Historia</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>każdy wiersz historii, jako CSV na standardowe wyjście</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>Użycie: kelvora-history [OPCJA]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>ekran przerwy dla oczu z tym towarzyszem, na tyle sekund</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>Zrobione przerwy</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Odłożone</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Czas z dala od komputera</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>Czas przy komputerze</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>Najdłużej bez przerwy</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>Pominięte lub odłożone</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>Godziny przy komputerze</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: zrobione przerwy: %2, pominięte lub odłożone: %3, przy komputerze: %4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>h</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>Ostatnie %1 dni</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>Wyczyścić całą historię przerw? Tego nie da się cofnąć.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Kelvora — History</source>
        <translation>Kelvora — Historia</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>DZIŚ</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>OSTATNIE 14 DNI</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Nie udało się odczytać historii.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Nie udało się wyczyścić historii.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>Plik historii był nieczytelny i został zachowany jako %1; rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>Przerwy dla oczu: %1 zrobione, %2 pominięte</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>Nie ma tu zasobnika systemowego, więc Kelvora nie ma ikony, ale przerwy przychodzą na czas. Aby zmienić ustawienia, otwórz Kelvorę ponownie z listy aplikacji.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>Aby mieć ikonę, zainstaluj rozszerzenie AppIndicator (pakiet gnome-shell-extension-appindicator) i włącz je w Rozszerzeniach.</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>Ikona pojawi się, gdy tylko uruchomi się zasobnik systemowy.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora działa</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ScreensTrouble</name>
    <message>
        <source>Kelvora cannot open its settings</source>
        <translation>Kelvora nie może otworzyć ustawień</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>Kelvora nie może się uruchomić</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>Kelvora nie może pokazać ekranu przerwy</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Brakuje pliku Kelvory: %1. Zainstaluj Kelvorę ponownie.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>Nie można odczytać pliku Kelvory: %1. Zainstaluj Kelvorę ponownie.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Plik Kelvory pochodzi z innej wersji: %1. Zainstaluj Kelvorę ponownie.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>Nie udało się otworzyć okna: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Custom interval</source>
        <translation>Własny czas</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>25 min pracy / 5 min przerwy</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>Licz czas z dala od komputera jako przerwę</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>Ostrzegaj 30 sekund przed przerwą</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — Ustawienia</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>TRYB</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>KUMPEL</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>Czas pracy (minuty)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>Długość przerwy (minuty)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>Wpisz całkowitą liczbę minut, co najmniej 1</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>Nie udało się zapisać ustawień: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>Prowadź historię moich przerw</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>Wstrzymuj przerwy przy pełnym ekranie i w trybie Nie przeszkadzać</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>PRZERWY</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>Tylko w godzinach pracy</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>Godziny pracy od</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>Godziny pracy do</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Wybierz co najmniej jeden dzień</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>Wskazówki…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>TWOJE WSKAZÓWKI</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>Twoje wskazówki</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>Dodaj wskazówkę</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Pokazuj też wskazówki Kelvory</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>Długość przerwy dla oczu (sekundy)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>Minuty między przerwami dla oczu</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>Wpisz liczby całkowite, 1 lub więcej</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>Przerwy dla oczu:</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>s co</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>Odtwórz dźwięk po zakończeniu przerwy</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>Ścisłe przerwy: bez pomijania i odkładania na ekranie przerwy</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>TWOJE WSKAZÓWKI DLA OCZU</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>Twoje wskazówki dla oczu</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>Zrób krążenia ramion do tyłu. Trzy razy. Od godziny garbisz się nad biurkiem.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>Wstań. Dotknij palców u stóp. Albo kolan. Nie oceniamy.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>Popatrz przez okno przez 20 sekund. Twoje oczy też potrzebują przerwy.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>Przechyl głowę w prawo. Potem w lewo. Twoja szyja to mały zestresowany gość.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>Potrząśnij dłońmi. Tyle pisania. No, potrząśnij.</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>Weź 5 głębokich oddechów. Wdech nosem, wydech ustami.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>Wyciągnij ręce nad głowę. Z dramatyzmem.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>Przejdź się do kuchni i z powrotem. Napij się. Wiesz, że pijesz za mało wody.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>Pokręć nadgarstkami w obie strony. Zespół cieśni nadgarstka to żadna frajda.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>Wstań i zrób 10 wspięć na palce. Nogi zaraz ci zasną.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>Powoli zatocz głową koło. Słyszysz? To lata pracy przy biurku.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>Otwórz klatkę piersiową — spleć dłonie za plecami i ściągnij łopatki do siebie.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>Przełóż prawą rękę w poprzek klatki piersiowej. Wytrzymaj 15 sekund. Zmiana.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>Usiądź na brzegu krzesła i zrób delikatny skłon w przód. Niech grawitacja zrobi swoje.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>Wstań i powoli zatocz głową półkole: ucho do ramienia, potem do drugiego. Nie odchylaj jej całkiem do tyłu.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>Przetestuj przerwę</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Wyzeruj licznik</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>Odłóż o 30 minut</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Odłóż o 1 godzinę</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>Odłóż o 2 godziny</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Zakończ Kelvorę</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>Licznik wyzerowany. Do zobaczenia.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Odłóż</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 godziny</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historia…</translation>
    </message>
</context>
</TS>
