<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>Pausa tra 1 secondo</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Inizia ora</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>Altri 5 minuti</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>Pausa tra %Ln secondo</numerusform>
            <numerusform>Pausa tra %Ln secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>Fatto — si torna al lavoro</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>salta</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>rimanda di 30 min</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>Pausa, 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>Pausa, %n minuto</numerusform>
            <numerusform>Pausa, %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>Pausa, 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>Pausa, %n secondo</numerusform>
            <numerusform>Pausa, %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>anello del conto alla rovescia</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>tempo rimanente</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>Pausa per gli occhi, 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>Pausa per gli occhi, %n secondo</numerusform>
            <numerusform>Pausa per gli occhi, %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>Cucciolo</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banana</translation>
    </message>
</context>
<context>
    <name>Buddy</name>
    <message>
        <source>a cartoon puppy</source>
        <translation>un cucciolo dei cartoni animati</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>una banana dei cartoni animati</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>un gatto dei cartoni animati</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>Scegli il tuo compagno di pausa.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>Si farà vivo ogni ora per assicurarsi che tu ti sgranchisca davvero.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>Scelgo questo</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>Impossibile salvare la tua scelta: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>Guarda qualcosa ad almeno 6 metri di distanza…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>Chiudi gli occhi e conta fino a dieci</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>Sbatti le palpebre lentamente dieci volte</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>Trova la cosa più lontana che vedi dalla sedia. Salutala.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>Alza lo sguardo dallo schermo. Il soffitto sentiva la tua mancanza.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>Ruota gli occhi in un cerchio lento. In entrambi i sensi. Niente sarcasmo.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>Copri gli occhi chiusi con i palmi. Goditi il buio per un momento.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>Guarda il pollice a braccio teso, poi qualcosa di lontano. Alterna qualche volta.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>Guarda fuori dalla finestra e trova qualcosa di verde. Gli alberi valgono.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>Lascia lo sguardo morbido. Niente da leggere adesso.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>Percorri con gli occhi i bordi della stanza, da un angolo all&apos;altro.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>Chiudi gli occhi e fai tre respiri lenti. Lo schermo può aspettare.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>Ti ricorda di fare pause e di sgranchirti</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>Uso: kelvora [OPZIONE]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>Senza opzioni, Kelvora si avvia nell&apos;area di notifica (o, se è già in esecuzione, apre la finestra delle impostazioni).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>Richieste al Kelvora in esecuzione (avviato prima se non ce n&apos;è uno):</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>Altre righe di comando:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>questo testo</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versione</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>solo la finestra delle impostazioni</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>una schermata di pausa con questo compagno, per questi secondi</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>una riga: quando arriva la prossima pausa, o cosa la trattiene</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>solo la finestra Cronologia</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>ogni riga della cronologia, in CSV sullo standard output</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>Uso: kelvora-history [OPZIONE]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>la schermata di una pausa per gli occhi con questo amico, per questi secondi</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>Pause fatte</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltate</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Rimandate</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Tempo lontano dal computer</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>Tempo al computer</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>Tratto più lungo senza pause</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>Saltate o rimandate</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>Ore al computer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: %2 pause fatte, %3 saltate o rimandate, %4 al computer</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>Gli ultimi %1 giorni</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>Cancellare tutta la cronologia delle pause? Non si può annullare.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Kelvora — History</source>
        <translation>Kelvora — Cronologia</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>OGGI</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>ULTIMI 14 GIORNI</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Impossibile leggere la cronologia.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Cancella cronologia…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Impossibile cancellare la cronologia.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>Il file della cronologia era illeggibile ed è stato conservato come %1; è stata avviata una nuova cronologia.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>Pause per gli occhi: %1 fatte, %2 saltate</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>Qui non c&apos;è un&apos;area di notifica, quindi Kelvora non ha un&apos;icona, ma le tue pause arrivano puntuali. Apri di nuovo Kelvora dalle tue applicazioni per le impostazioni.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>Per avere l&apos;icona, installa l&apos;estensione AppIndicator (pacchetto gnome-shell-extension-appindicator) e attivala in Estensioni.</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>L&apos;icona compare non appena si avvia un&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora è in esecuzione</translation>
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
        <translation>Kelvora non riesce ad aprire le impostazioni</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>Kelvora non riesce ad avviarsi</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>Kelvora non riesce a mostrare la schermata di pausa</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Manca un file di Kelvora: %1. Reinstalla Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>Un file di Kelvora non può essere letto: %1. Reinstalla Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Un file di Kelvora proviene da un&apos;altra versione: %1. Reinstalla Kelvora.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>Non è stato possibile aprire la finestra: %1</translation>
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
        <translation>Intervallo personalizzato</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>25 min di lavoro / 5 min di pausa</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>Conta l&apos;assenza come pausa</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>Avvisa 30 secondi prima di una pausa</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — Impostazioni</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>COMPAGNO</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>Intervallo di lavoro (minuti)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>Durata della pausa (minuti)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>Inserisci un numero intero di minuti, 1 o più</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>Tieni una cronologia delle mie pause</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>Trattieni le pause con app a schermo intero e in Non disturbare</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>Solo durante l&apos;orario di lavoro</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>Orario di lavoro dalle</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>Orario di lavoro alle</translation>
    </message>
    <message>
        <source>from</source>
        <translation>dalle</translation>
    </message>
    <message>
        <source>to</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Scegli almeno un giorno</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>Consigli…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>I TUOI CONSIGLI</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>I tuoi consigli</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>Aggiungi consiglio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Mostra anche i consigli di Kelvora</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>Durata della pausa per gli occhi (secondi)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>Minuti tra le pause per gli occhi</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>Inserisci numeri interi, 1 o più</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>Pause occhi:</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>s ogni</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>Riproduci un suono alla fine di una pausa</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>Pause rigide: niente salta né rimanda nella schermata di pausa</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>I TUOI CONSIGLI PER GLI OCCHI</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>I tuoi consigli per gli occhi</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>Ruota le spalle all&apos;indietro. Tre volte. È un&apos;ora che stai con la schiena curva.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>Alzati. Toccati le punte dei piedi. O le ginocchia. Non giudichiamo.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>Guarda fuori dalla finestra per 20 secondi. Anche i tuoi occhi hanno bisogno di una pausa.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>Inclina la testa a destra. Poi a sinistra. Il tuo collo è un tipetto stressato.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>Scuoti le mani. Hai scritto tanto. Scuotile.</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>Fai 5 respiri profondi. Dentro dal naso, fuori dalla bocca.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>Allunga le braccia sopra la testa. Con un po&apos; di teatralità.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>Vai in cucina e torna. Idratati. Lo sai che non bevi abbastanza acqua.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>Ruota i polsi in entrambe le direzioni. Il tunnel carpale non è divertente.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>Alzati e sollevati sulle punte dei piedi 10 volte. Le gambe si stanno per addormentare.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>Ruota lentamente il collo in cerchio. Senti? Sono anni di scrivania.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>Apri il petto — intreccia le mani dietro la schiena e stringi le scapole.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>Porta il braccio destro davanti al petto. Tieni 15 secondi. Cambia lato.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>Siediti sul bordo della sedia e piegati dolcemente in avanti. Lascia lavorare la gravità.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>Alzati e disegna lentamente un mezzo cerchio con il collo, da orecchio a spalla a orecchio. Non andare del tutto all&apos;indietro.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>Prova una pausa ora</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Azzera il timer</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>Rimanda di 30 minuti</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Rimanda di 1 ora</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>Rimanda di 2 ore</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Esci da Kelvora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>Timer azzerato. A presto.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Rimanda</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Cronologia…</translation>
    </message>
</context>
</TS>
