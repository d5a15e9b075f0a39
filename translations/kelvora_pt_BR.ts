<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>Pausa em 1 segundo</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Começar agora</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>Mais 5 minutos</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>Pausa em %Ln segundo</numerusform>
            <numerusform>Pausa em %Ln segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>Pronto — de volta ao trabalho</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>pular</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>adiar 30 min</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>Pausa, 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>Pausa, %n minuto</numerusform>
            <numerusform>Pausa, %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>Pausa, 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>Pausa, %n segundo</numerusform>
            <numerusform>Pausa, %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>anel de contagem regressiva</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>tempo restante</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>Pausa para os olhos, 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>Pausa para os olhos, %n segundo</numerusform>
            <numerusform>Pausa para os olhos, %n segundos</numerusform>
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
        <translation>Cachorrinho</translation>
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
        <translation>um cachorrinho de desenho animado</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>uma banana de desenho animado</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>um gato de desenho animado</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>Escolha seu parceiro de pausa.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>Ele vai aparecer a cada hora para garantir que você se alongue de verdade.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>Escolher este</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>Não foi possível salvar sua escolha: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>Olhe para algo a pelo menos 6 metros de distância…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>Feche os olhos e conte até dez</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>Pisque devagar dez vezes</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>Encontre a coisa mais distante que você vê da sua cadeira. Dê um oi para ela.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>Tire os olhos da tela. O teto estava com saudade.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>Gire os olhos em um círculo lento. Nos dois sentidos. Sem sarcasmo.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>Cubra os olhos fechados com as palmas. Aproveite o escuro por um momento.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>Olhe para o polegar com o braço esticado, depois para algo distante. Alterne algumas vezes.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>Olhe pela janela e encontre algo verde. Árvores valem.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>Deixe o olhar relaxar. Nada para ler agora.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>Percorra com os olhos as bordas do cômodo, de canto a canto.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>Feche os olhos e respire devagar três vezes. A tela pode esperar.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>Lembra você de fazer pausas e se alongar</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>Uso: kelvora [OPÇÃO]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>Sem opção, o Kelvora inicia na bandeja do sistema (ou, se já estiver aberto, abre a janela de configurações).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>Pedidos ao Kelvora em execução (que é iniciado antes se não houver nenhum):</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>Outras linhas de comando:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>a versão</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>só a janela de configurações</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>uma tela de pausa com este parceiro, por essa quantidade de segundos</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>uma linha: quando vem a próxima pausa, ou o que a segura</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>só a janela Histórico</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>cada linha do histórico, em CSV na saída padrão</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>Uso: kelvora-history [OPÇÃO]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>a tela de uma pausa para os olhos com este amigo, por esta quantidade de segundos</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>Pausas feitas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Puladas</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Adiadas</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>Tempo ausente</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>Tempo no computador</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>Maior tempo sem pausa</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>Puladas ou adiadas</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>Horas no computador</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: %2 pausas feitas, %3 puladas ou adiadas, %4 no computador</translation>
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
        <translation>h</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>Os últimos %1 dias</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>Limpar todo o histórico de pausas? Isso não pode ser desfeito.</translation>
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
        <translation>Kelvora — Histórico</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HOJE</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>ÚLTIMOS 14 DIAS</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Não foi possível ler o histórico.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Não foi possível limpar o histórico.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>O arquivo do histórico estava ilegível e foi guardado como %1; um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>Pausas para os olhos: %1 feitas, %2 puladas</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>Não há bandeja do sistema aqui, então o Kelvora não tem ícone, mas suas pausas chegam na hora. Abra o Kelvora de novo pelos seus aplicativos para ver as configurações.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>Para ter o ícone, instale a extensão AppIndicator (pacote gnome-shell-extension-appindicator) e ative-a em Extensões.</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>O ícone aparece assim que uma bandeja do sistema for iniciada.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>O Kelvora está em execução</translation>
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
        <translation>O Kelvora não consegue abrir as configurações</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>O Kelvora não consegue iniciar</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>O Kelvora não consegue mostrar a tela de pausa</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Falta um arquivo do Kelvora: %1. Reinstale o Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>Não é possível ler um arquivo do Kelvora: %1. Reinstale o Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Um arquivo do Kelvora é de outra versão: %1. Reinstale o Kelvora.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>Não foi possível abrir a janela: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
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
        <translation>25 min de trabalho / 5 min de pausa</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>Contar o tempo ausente como pausa</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>Avisar 30 segundos antes de uma pausa</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — Configurações</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>PARCEIRO</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>Intervalo de trabalho (minutos)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>Duração da pausa (minutos)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>Digite um número inteiro de minutos, 1 ou mais</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>Não foi possível salvar as configurações: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>Manter um histórico das minhas pausas</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>Segurar as pausas com apps em tela cheia e no Não perturbe</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>PAUSAS</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>Só no horário de trabalho</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>Horário de trabalho das</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>Horário de trabalho até</translation>
    </message>
    <message>
        <source>from</source>
        <translation>das</translation>
    </message>
    <message>
        <source>to</source>
        <translation>às</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Escolha pelo menos um dia</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>Dicas…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>SUAS DICAS</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>Suas dicas</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>Adicionar dica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Mostrar também as dicas do Kelvora</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>Duração da pausa para os olhos (segundos)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>Minutos entre pausas para os olhos</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>Digite números inteiros, 1 ou mais</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>Pausas dos olhos:</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>s a cada</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>Tocar um som quando uma pausa terminar</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>Pausas rígidas: sem pular nem adiar na tela de pausa</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>SUAS DICAS PARA OS OLHOS</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>Suas dicas para os olhos</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>Gire os ombros para trás. Três vezes. Faz uma hora que você está com as costas curvadas.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>Levante-se. Toque os dedos dos pés. Ou os joelhos. A gente não julga.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>Olhe pela janela por 20 segundos. Seus olhos também precisam de uma pausa.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>Incline a cabeça para a direita. Depois para a esquerda. Seu pescoço é um carinha estressado.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>Sacuda as mãos. Você passou um tempão digitando. Sacode!</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>Respire fundo 5 vezes. Puxe o ar pelo nariz e solte pela boca.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>Estique os braços acima da cabeça. Capriche no drama.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>Vá até a cozinha e volte. Beba água. Você sabe que não está bebendo o suficiente.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>Gire os pulsos nos dois sentidos. Túnel do carpo não tem graça nenhuma.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>Levante-se e fique na ponta dos pés 10 vezes. Suas pernas estão quase dormindo.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>Gire o pescoço devagar em círculo. Ouviu isso? São anos de escritório.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>Abra o peito — entrelace as mãos atrás das costas e aproxime as escápulas.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>Passe o braço direito na frente do peito. Segure 15 segundos. Troque de lado.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>Sente na beirada da cadeira e incline o corpo para a frente, com calma. Deixe a gravidade fazer o trabalho.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>Levante-se e faça um meio círculo lento com o pescoço, de orelha a ombro a orelha. Não jogue a cabeça totalmente para trás.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>Testar pausa agora</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Reiniciar o temporizador</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>Adiar 30 minutos</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Adiar 1 hora</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>Adiar 2 horas</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Sair do Kelvora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>Temporizador reiniciado. Até logo.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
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
        <translation>Histórico…</translation>
    </message>
</context>
</TS>
