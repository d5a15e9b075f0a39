<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>Pause dans 1 seconde</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Commencer maintenant</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>Encore 5 minutes</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>Pause dans %Ln seconde</numerusform>
            <numerusform>Pause dans %Ln secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>C&apos;est fait — au boulot</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>passer</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>reporter de 30 min</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>Pause, 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>Pause, %n minute</numerusform>
            <numerusform>Pause, %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>Pause, 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>Pause, %n seconde</numerusform>
            <numerusform>Pause, %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>anneau du compte à rebours</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>Pause pour les yeux, 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>Pause pour les yeux, %n seconde</numerusform>
            <numerusform>Pause pour les yeux, %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>Chiot</translation>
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
        <translation>un chiot de dessin animé</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>une banane de dessin animé</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>un chat de dessin animé</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>Choisis ton compagnon de pause.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>Il passera toutes les heures pour vérifier que tu t&apos;étires vraiment.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>Choisir celui-ci</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>Impossible d&apos;enregistrer ton choix&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>Regarde quelque chose situé à au moins 6 mètres…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>Ferme les yeux et compte jusqu&apos;à dix</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>Cligne lentement des yeux dix fois</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>Trouve la chose la plus lointaine que tu vois depuis ta chaise. Dis-lui bonjour.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>Lève les yeux de l&apos;écran. Le plafond s&apos;ennuyait de toi.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>Fais tourner tes yeux lentement en cercle. Dans les deux sens. Sans ironie.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>Couvre tes yeux fermés avec tes paumes. Profite un instant du noir.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>Regarde ton pouce à bout de bras, puis quelque chose au loin. Alterne plusieurs fois.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>Regarde par la fenêtre et trouve quelque chose de vert. Les arbres comptent.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>Laisse ton regard se détendre. Rien à lire pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>Suis des yeux les bords de la pièce, d&apos;un coin à l&apos;autre.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>Ferme les yeux et respire lentement trois fois. L&apos;écran peut attendre.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>Te rappelle de faire des pauses et de t&apos;étirer</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>Utilisation&#xa0;: kelvora [OPTION]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>Sans option, Kelvora démarre dans la zone de notification (ou, s&apos;il tourne déjà, ouvre sa fenêtre de paramètres).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>Demandes à l&apos;instance en cours (lancée d&apos;abord s&apos;il n&apos;y en a pas)&#xa0;:</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>Autres lignes de commande&#xa0;:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>la fenêtre des paramètres seule</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>un écran de pause avec ce compagnon, pendant ce nombre de secondes</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>une ligne : quand vient la prochaine pause, ou ce qui la retient</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>la fenêtre Historique seule</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>chaque ligne de l&apos;historique, en CSV sur la sortie standard</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>Utilisation&#xa0;: kelvora-history [OPTION]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>l&apos;écran d&apos;une pause pour les yeux avec ce compagnon, pendant ce nombre de secondes</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>Pauses prises</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sautées</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Reportées</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Temps d&apos;absence</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>Temps devant l’ordinateur</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>Plus longue période sans pause</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>Sautées ou reportées</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>Heures devant l’ordinateur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1 : %2 pauses prises, %3 sautées ou reportées, %4 devant l’ordinateur</translation>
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
        <translation>Les %1 derniers jours</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>Effacer tout l&apos;historique des pauses ? Impossible de revenir en arrière.</translation>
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
        <translation>Kelvora — Historique</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>14 DERNIERS JOURS</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Impossible de lire l&apos;historique.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Effacer l&apos;historique…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Impossible d&apos;effacer l&apos;historique.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>Le fichier de l&apos;historique était illisible et a été conservé sous le nom %1 ; un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>Pauses pour les yeux : %1 prises, %2 sautées</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>Il n&apos;y a pas de zone de notification ici, donc Kelvora n&apos;a pas d&apos;icône, mais tes pauses arrivent à l&apos;heure. Rouvre Kelvora depuis tes applications pour accéder à ses paramètres.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>Pour avoir l&apos;icône, installe l&apos;extension AppIndicator (paquet gnome-shell-extension-appindicator) et active-la dans Extensions.</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>L&apos;icône apparaît dès qu&apos;une zone de notification démarre.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora est lancé</translation>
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
        <translation>Kelvora ne peut pas ouvrir ses paramètres</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>Kelvora ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>Kelvora ne peut pas afficher son écran de pause</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Un fichier de Kelvora est manquant : %1. Réinstalle Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>Un fichier de Kelvora ne peut pas être lu : %1. Réinstalle Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Un fichier de Kelvora vient d&apos;une autre version : %1. Réinstalle Kelvora.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>La fenêtre n&apos;a pas pu être ouverte : %1</translation>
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
        <translation>Intervalle personnalisé</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>25 min de travail / 5 min de pause</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>Compter l&apos;absence comme une pause</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>Prévenir 30 secondes avant une pause</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — Paramètres</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>COMPAGNON</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>Intervalle de travail (minutes)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>Durée de la pause (minutes)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>Saisis un nombre entier de minutes, 1 ou plus</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>Garder un historique de mes pauses</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>Retenir les pauses en plein écran et en mode Ne pas déranger</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>PAUSES</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>Seulement aux heures de travail</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>Heures de travail de</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>Heures de travail à</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Choisis au moins un jour</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>Conseils…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>TES CONSEILS</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>Tes conseils</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>Ajouter un conseil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Afficher aussi les conseils de Kelvora</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>Durée d&apos;une pause pour les yeux (secondes)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>Minutes entre deux pauses pour les yeux</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>Saisis des nombres entiers, 1 ou plus</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>Pauses yeux :</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>s toutes les</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>Jouer un son à la fin d’une pause</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>Pauses strictes&#xa0;: ni passer ni reporter sur l&apos;écran de pause</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>TES CONSEILS POUR LES YEUX</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>Tes conseils pour les yeux</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>Fais rouler tes épaules vers l&apos;arrière. Trois fois. Ça fait une heure que tu as le dos voûté.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>Lève-toi. Touche tes orteils. Ou tes genoux. On ne juge pas.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>Regarde par la fenêtre pendant 20 secondes. Tes yeux aussi ont besoin d&apos;une pause.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>Penche la tête à droite. Puis à gauche. Ton cou est un petit gars stressé.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>Secoue tes mains. Tu n&apos;as pas arrêté de taper. Secoue-les.</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>Prends 5 grandes respirations. Inspire par le nez, expire par la bouche.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>Étire les bras au-dessus de la tête. Fais-en des tonnes.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>Va jusqu&apos;à la cuisine et reviens. Hydrate-toi. Tu sais bien que tu ne bois pas assez d&apos;eau.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>Fais tourner tes poignets dans les deux sens. Le canal carpien, ce n&apos;est pas drôle.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>Lève-toi et monte 10 fois sur la pointe des pieds. Tes jambes sont en train de s&apos;endormir.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>Fais rouler lentement ta tête en cercle. Tu entends&#xa0;? Ce sont des années de bureau.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>Ouvre la poitrine — joins les mains derrière le dos et serre les omoplates.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>Passe ton bras droit devant ta poitrine. Tiens 15 secondes. Change de côté.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>Assieds-toi au bord de ta chaise et penche-toi doucement vers l&apos;avant. Laisse la gravité faire le travail.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>Lève-toi et dessine lentement un demi-cercle avec la tête, oreille, épaule, oreille. Ne bascule pas complètement en arrière.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>Tester une pause</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>Reporter de 30 minutes</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Reporter d&apos;une heure</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>Reporter de 2 heures</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Quitter Kelvora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>Minuteur réinitialisé. À bientôt.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
</context>
</TS>
