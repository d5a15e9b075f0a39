<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>Pause in 1 Sekunde</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>Noch 5 Minuten</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>Pause in %Ln Sekunde</numerusform>
            <numerusform>Pause in %Ln Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>Fertig — zurück an die Arbeit</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>überspringen</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>30 Min. schlummern</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>Pause, 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>Pause, %n Minute</numerusform>
            <numerusform>Pause, %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>Pause, 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>Pause, %n Sekunde</numerusform>
            <numerusform>Pause, %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>Countdown-Ring</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>verbleibende Zeit</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>Augenpause, 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>Augenpause, %n Sekunde</numerusform>
            <numerusform>Augenpause, %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>Welpe</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banane</translation>
    </message>
</context>
<context>
    <name>Buddy</name>
    <message>
        <source>a cartoon puppy</source>
        <translation>ein Comic-Welpe</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>eine Comic-Banane</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>eine Comic-Katze</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>Wähl deinen Pausenkumpel.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>Er schaut jede Stunde vorbei, damit du dich auch wirklich dehnst.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>Den hier nehmen</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>Deine Wahl konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>Schau auf etwas, das mindestens 6 Meter entfernt ist…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>Schließ die Augen und zähl bis zehn</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>Blinzle zehnmal langsam</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>Such dir das Entfernteste, das du von deinem Stuhl aus siehst. Sag Hallo.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>Schau vom Bildschirm auf. Die Decke hat dich vermisst.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>Lass die Augen langsam im Kreis wandern. In beide Richtungen. Ganz ohne Ironie.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>Leg die hohlen Hände über die geschlossenen Augen. Genieß kurz die Dunkelheit.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>Schau auf deinen Daumen am ausgestreckten Arm, dann auf etwas Fernes. Ein paarmal wechseln.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>Schau aus dem Fenster und such etwas Grünes. Bäume zählen.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>Lass den Blick weich werden. Gerade gibt es nichts zu lesen.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>Fahr mit den Augen die Kanten des Raums ab, von Ecke zu Ecke.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>Schließ die Augen und atme dreimal langsam. Der Bildschirm kann warten.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>Erinnert dich an Pausen und ans Dehnen</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>Aufruf: kelvora [OPTION]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>Ohne Option startet Kelvora im Infobereich (oder öffnet, wenn es schon läuft, sein Einstellungsfenster).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>An das laufende Kelvora gerichtet (das zuerst startet, wenn keins läuft):</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>Weitere Aufrufe:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>nur das Einstellungsfenster</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>ein Pausenbildschirm mit diesem Kumpel, so viele Sekunden lang</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>eine Zeile: wann die nächste Pause kommt oder was sie aufhält</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>nur das Verlaufsfenster</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>jede Zeile des Verlaufs, als CSV auf der Standardausgabe</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>Aufruf: kelvora-history [OPTION]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>der Bildschirm einer Augenpause mit diesem Buddy, für so viele Sekunden</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>Pausen gemacht</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Geschlummert</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Zeit fern vom Rechner</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>Zeit am Rechner</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>Längste Zeit ohne Pause</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>Übersprungen oder geschlummert</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>Stunden am Rechner</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: %2 Pausen gemacht, %3 übersprungen oder geschlummert, %4 am Rechner</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>h</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>Die letzten %1 Tage</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>Den ganzen Pausenverlauf löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Kelvora — History</source>
        <translation>Kelvora — Verlauf</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>LETZTE 14 TAGE</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Der Verlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>Die Verlaufsdatei war nicht lesbar und wurde als %1 aufbewahrt; ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>Augenpausen: %1 gemacht, %2 übersprungen</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>Hier gibt es keinen Infobereich, daher hat Kelvora kein Symbol, aber deine Pausen kommen pünktlich. Öffne Kelvora erneut aus deinen Anwendungen, um die Einstellungen zu sehen.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>Für das Symbol installiere die AppIndicator-Erweiterung (Paket gnome-shell-extension-appindicator) und schalte sie unter „Erweiterungen“ ein.</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>Das Symbol erscheint, sobald ein Infobereich startet.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora läuft</translation>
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
        <translation>Kelvora kann seine Einstellungen nicht öffnen</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>Kelvora kann nicht starten</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>Kelvora kann seinen Pausenbildschirm nicht zeigen</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Eine Datei von Kelvora fehlt: %1. Installiere Kelvora neu.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>Eine Datei von Kelvora kann nicht gelesen werden: %1. Installiere Kelvora neu.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Eine Datei von Kelvora stammt aus einer anderen Version: %1. Installiere Kelvora neu.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>Das Fenster konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom interval</source>
        <translation>Eigenes Intervall</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>25 Min. Arbeit / 5 Min. Pause</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>Zeit fern vom Rechner als Pause zählen</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>30 Sekunden vor einer Pause warnen</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — Einstellungen</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>KUMPEL</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>Arbeitsintervall (Minuten)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>Pausenlänge (Minuten)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>Gib eine ganze Zahl von Minuten ein, mindestens 1</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>Einen Verlauf meiner Pausen führen</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>Pausen bei Vollbild-Apps und „Nicht stören“ zurückhalten</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>PAUSEN</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>Nur während der Arbeitszeit</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>Arbeitszeit von</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>Arbeitszeit bis</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Wähl mindestens einen Tag</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>Tipps…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>DEINE TIPPS</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>Deine Tipps</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>Tipp hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Auch die Tipps von Kelvora zeigen</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>Länge einer Augenpause (Sekunden)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>Minuten zwischen Augenpausen</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>Gib ganze Zahlen ein, 1 oder mehr</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>Augenpausen:</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>s alle</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>Einen Ton abspielen, wenn eine Pause endet</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>Strenge Pausen: kein Überspringen oder Schlummern auf dem Pausenbildschirm</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>DEINE AUGEN-TIPPS</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>Deine Augen-Tipps</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>Roll die Schultern nach hinten. Dreimal. Du sitzt seit einer Stunde krumm da.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>Steh auf. Berühr deine Zehen. Oder deine Knie. Wir urteilen nicht.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>Schau 20 Sekunden lang aus dem Fenster. Deine Augen brauchen auch eine Pause.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>Neig den Kopf nach rechts. Dann nach links. Dein Nacken ist ein gestresster kleiner Kerl.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>Schüttel die Hände aus. Du hast ewig getippt. Los, schütteln.</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>Atme 5-mal tief durch. Durch die Nase ein, durch den Mund aus.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>Streck die Arme über den Kopf. Mach&apos;s dramatisch.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>Geh in die Küche und zurück. Trink was. Du weißt, dass du nicht genug Wasser trinkst.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>Kreis die Handgelenke in beide Richtungen. Ein Karpaltunnelsyndrom macht keinen Spaß.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>Steh auf und stell dich 10-mal auf die Zehenspitzen. Deine Beine schlafen gleich ein.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>Roll den Kopf langsam im Kreis. Hörst du das? Das sind Jahre am Schreibtisch.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>Öffne die Brust — verschränk die Hände hinter dem Rücken und zieh die Schulterblätter zusammen.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>Führ den rechten Arm quer vor die Brust. 15 Sekunden halten. Seite wechseln.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>Setz dich an die Stuhlkante und beug dich sanft nach vorn. Lass die Schwerkraft arbeiten.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>Steh auf und beschreib mit dem Kopf langsam einen Halbkreis, Ohr zur Schulter zum Ohr. Nicht ganz nach hinten.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>Pause jetzt testen</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>30 Minuten schlummern</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>1 Stunde schlummern</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>2 Stunden schlummern</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Kelvora beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>Timer zurückgesetzt. Bis bald.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
</context>
</TS>
