<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>Descanso en 1 segundo</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Empezar ahora</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>5 minutos más</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>Descanso en %Ln segundo</numerusform>
            <numerusform>Descanso en %Ln segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>Hecho — a trabajar</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>omitir</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>posponer 30 min</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>Descanso, 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>Descanso, %n minuto</numerusform>
            <numerusform>Descanso, %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>Descanso, 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>Descanso, %n segundo</numerusform>
            <numerusform>Descanso, %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>anillo de cuenta atrás</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>tiempo restante</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>Descanso visual, 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>Descanso visual, %n segundo</numerusform>
            <numerusform>Descanso visual, %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Plátano</translation>
    </message>
</context>
<context>
    <name>Buddy</name>
    <message>
        <source>a cartoon puppy</source>
        <translation>un cachorro de dibujos animados</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>un plátano de dibujos animados</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>un gato de dibujos animados</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>Elige a tu compañero de descanso.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>Aparecerá cada hora para asegurarse de que de verdad te estires.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>Elegir este</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>No se ha podido guardar tu elección: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>Mira algo que esté al menos a 6 metros…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>Cierra los ojos y cuenta hasta diez</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>Parpadea despacio diez veces</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>Busca lo más lejano que puedas ver desde tu silla. Salúdalo.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>Levanta la vista de la pantalla. El techo te echaba de menos.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>Gira los ojos en un círculo lento. En ambos sentidos. Sin sarcasmo.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>Cubre los ojos cerrados con las palmas. Disfruta un momento de la oscuridad.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>Mira tu pulgar con el brazo extendido y luego algo lejano. Alterna unas cuantas veces.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>Mira por la ventana y busca algo verde. Los árboles cuentan.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>Deja que la mirada se relaje. Ahora no hay nada que leer.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>Recorre con la mirada los bordes de la habitación, de esquina a esquina.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>Cierra los ojos y respira despacio tres veces. La pantalla puede esperar.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>Te recuerda tomar descansos y estirarte</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>Uso: kelvora [OPCIÓN]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>Sin opciones, Kelvora se inicia en la bandeja del sistema (o, si ya está en marcha, abre su ventana de ajustes).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>Peticiones al Kelvora en marcha (que se inicia antes si no hay ninguno):</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>Otras órdenes:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>solo la ventana de ajustes</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>una pantalla de descanso con este compañero, durante tantos segundos</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>una línea: cuándo llega el próximo descanso o qué lo retiene</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>solo la ventana Historial</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>cada fila del historial, en CSV por la salida estándar</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>Uso: kelvora-history [OPCIÓN]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>la pantalla de un descanso visual con este compañero, durante estos segundos</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>Descansos tomados</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitidos</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Pospuestos</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Tiempo fuera</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>Tiempo frente al ordenador</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>Racha más larga sin descanso</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>Omitidos o pospuestos</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>Horas frente al ordenador</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: %2 descansos tomados, %3 omitidos o pospuestos, %4 frente al ordenador</translation>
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
        <translation>Los últimos %1 días</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>¿Borrar todo el historial de descansos? No se puede deshacer.</translation>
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
        <translation>Kelvora — Historial</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HOY</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>ÚLTIMOS 14 DÍAS</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>No se pudo leer el historial.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>No se pudo borrar el historial.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>El archivo del historial no se podía leer y se guardó como %1; se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>Descansos visuales: %1 tomados, %2 saltados</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>Aquí no hay bandeja del sistema, así que Kelvora no tiene icono, pero tus descansos llegan a su hora. Vuelve a abrir Kelvora desde tus aplicaciones para ver sus ajustes.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>Para tener el icono, instala la extensión AppIndicator (paquete gnome-shell-extension-appindicator) y actívala en Extensiones.</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>El icono aparece en cuanto se inicia una bandeja del sistema.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora está en marcha</translation>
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
        <translation>Kelvora no puede abrir sus ajustes</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>Kelvora no puede iniciarse</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>Kelvora no puede mostrar su pantalla de descanso</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Falta un archivo de Kelvora: %1. Vuelve a instalar Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>No se puede leer un archivo de Kelvora: %1. Vuelve a instalar Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Un archivo de Kelvora es de otra versión: %1. Vuelve a instalar Kelvora.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>No se pudo abrir la ventana: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Custom interval</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>25 min trabajo / 5 min descanso</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>Contar el tiempo fuera como descanso</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>Avisar 30 segundos antes de un descanso</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — Ajustes</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>COMPAÑERO</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>Intervalo de trabajo (minutos)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>Duración del descanso (minutos)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>Escribe un número entero de minutos, 1 o más</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>No se han podido guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>Guardar un historial de mis descansos</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>Retener los descansos con apps a pantalla completa y en No molestar</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>DESCANSOS</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>Solo en horario de trabajo</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>Horario de trabajo desde</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>Horario de trabajo hasta</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Elige al menos un día</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>Consejos…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>TUS CONSEJOS</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>Tus consejos</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>Añadir consejo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Mostrar también los consejos de Kelvora</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>Duración del descanso visual (segundos)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>Minutos entre descansos visuales</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>Escribe números enteros, 1 o más</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>Descansos visuales:</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>s cada</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>Sonar al terminar un descanso</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>Descansos estrictos: sin omitir ni posponer en la pantalla de descanso</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>TUS CONSEJOS PARA LA VISTA</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>Tus consejos para la vista</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>Echa los hombros hacia atrás en círculo. Tres veces. Llevas una hora con la espalda encorvada.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>Levántate. Tócate los dedos de los pies. O las rodillas. No juzgamos.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>Mira por la ventana durante 20 segundos. Tus ojos también necesitan un descanso.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>Inclina la cabeza a la derecha. Luego a la izquierda. Tu cuello es un pobrecito estresado.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>Sacude las manos. Has estado tecleando. Sacúdelas.</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>Respira hondo 5 veces. Coge aire por la nariz y suéltalo por la boca.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>Estira los brazos por encima de la cabeza. Con mucho drama.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>Ve a la cocina y vuelve. Hidrátate. Sabes que no bebes suficiente agua.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>Gira las muñecas en los dos sentidos. El túnel carpiano no tiene ninguna gracia.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>Levántate y ponte de puntillas 10 veces. Se te están a punto de dormir las piernas.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>Gira el cuello despacio en círculo. ¿Oyes eso? Son años de oficina.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>Abre el pecho — entrelaza las manos detrás de la espalda y junta los omóplatos.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>Cruza el brazo derecho por delante del pecho. Aguanta 15 segundos. Cambia.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>Siéntate en el borde de la silla y dóblate suavemente hacia delante. Deja que la gravedad haga el trabajo.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>Levántate y traza despacio un medio círculo con el cuello, de oreja a hombro a oreja. No lo eches del todo hacia atrás.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>Probar un descanso ahora</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Reiniciar el temporizador</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>Posponer 30 minutos</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Posponer 1 hora</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>Posponer 2 horas</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Salir de Kelvora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>Temporizador reiniciado. Hasta pronto.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
</context>
</TS>
