<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>1秒後に休憩</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>今すぐ始める</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>あと5分</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>%Ln秒後に休憩</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>完了 — 仕事に戻る</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>30分スヌーズ</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>休憩、1分</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>休憩、%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>休憩、1秒</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>休憩、%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>カウントダウンのリング</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>目の休憩、1秒</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>目の休憩、%n秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>ネコ</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>子犬</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>バナナ</translation>
    </message>
</context>
<context>
    <name>Buddy</name>
    <message>
        <source>a cartoon puppy</source>
        <translation>アニメ風の子犬</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>アニメ風のバナナ</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>アニメ風のネコ</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>休憩のおともを選んでください。</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>1時間ごとに現れて、ちゃんとストレッチしているか見に来ます。</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>この子にする</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>選択を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>6メートル以上離れたものを見てみよう…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>目を閉じて10まで数えよう</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>ゆっくり10回まばたきしよう</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>椅子から見えるいちばん遠いものを探して、あいさつしよう。</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>画面から目を上げよう。天井がさみしがってたよ。</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>目をゆっくりぐるっと回そう。両方向に。呆れ顔じゃなくてね。</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>閉じた目を手のひらでそっと覆って、少しだけ暗さを楽しもう。</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>腕を伸ばした先の親指を見て、次に遠くを見よう。何回か繰り返して。</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>窓の外を見て、緑色のものを探そう。木もアリ。</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>視線の力を抜こう。今は読むものはなし。</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>部屋の縁を目でなぞろう。角から角まで。</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>目を閉じて、ゆっくり3回呼吸しよう。画面は待ってくれる。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>休憩とストレッチを思い出させてくれます</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>使い方: kelvora [オプション]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>オプションなしで実行すると、Kelvora はシステムトレイで起動します（すでに起動している場合は設定ウィンドウを開きます）。</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>起動中の Kelvora への指示（起動していなければ先に起動します）:</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>その他のコマンドライン:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>このテキスト</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>設定ウィンドウだけを開く</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>このおともで、指定した秒数の休憩画面を出す</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>1行で: 次の休憩がいつか、または何が止めているか</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>履歴ウィンドウだけを開く</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>履歴のすべての行を CSV で標準出力へ</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>使い方: kelvora-history [オプション]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>このバディで、指定した秒数の目の休憩画面</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>取った休憩</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>離席時間</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>パソコンの前にいた時間</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>休憩なしで続いた最長時間</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>スキップまたはスヌーズ</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>パソコンの前にいた時間（時間）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: 休憩 %2 回、スキップまたはスヌーズ %3 回、パソコンの前に %4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <translation>M月d日(ddd)</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>M/d</translation>
    </message>
    <message>
        <source>h</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>過去 %1 日間</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>休憩の履歴をすべて消去しますか？ 元には戻せません。</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>Kelvora — History</source>
        <translation>Kelvora — 履歴</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>過去14日間</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>履歴を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>履歴を消去できませんでした。</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>履歴ファイルが読み込めなかったため、%1 として保管し、新しい履歴を始めました。</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>目の休憩：%1回取った、%2回スキップ</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>ここにはシステムトレイがないため Kelvora のアイコンは表示されませんが、休憩は時間どおりに始まります。設定を開くには、アプリケーション一覧からもう一度 Kelvora を起動してください。</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>アイコンを表示するには、AppIndicator 拡張機能（パッケージ gnome-shell-extension-appindicator）をインストールし、「拡張機能」で有効にしてください。</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>システムトレイが起動すると、すぐにアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora は起動しています</translation>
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
        <translation>Kelvora の設定を開けません</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>Kelvora を起動できません</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>Kelvora の休憩画面を表示できません</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>Kelvora のファイルが見つかりません: %1。Kelvora を再インストールしてください。</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>Kelvora のファイルを読み込めません: %1。Kelvora を再インストールしてください。</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>Kelvora のファイルが別のバージョンのものです: %1。Kelvora を再インストールしてください。</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>ウィンドウを開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Custom interval</source>
        <translation>間隔を指定</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>ポモドーロ</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>作業25分 / 休憩5分</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>離席中の時間を休憩として数える</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>休憩の30秒前に知らせる</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — 設定</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>おとも</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>作業時間（分）</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>休憩時間（分）</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>1以上の整数（分）を入力してください</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>休憩の履歴を残す</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>全画面のアプリやおやすみモード中は休憩を保留する</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>作業時間中だけ</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>作業時間の開始</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>作業時間の終了</translation>
    </message>
    <message>
        <source>from</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>to</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>曜日を1つ以上選んでください</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>ヒント…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>自分のヒント</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>自分のヒント</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>ヒントを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>Kelvoraのヒントも表示する</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>目の休憩の長さ（秒）</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>目の休憩の間隔（分）</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>1以上の整数を入力してください</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>目の休憩：</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>秒を</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分ごとに</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>休憩の終わりに音を鳴らす</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>厳格な休憩：休憩画面でスキップもスヌーズもできない</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>自分の目のヒント</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>自分の目のヒント</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>肩を後ろに回しましょう。3回。もう1時間も猫背ですよ。</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>立ち上がって、つま先にタッチ。ひざでもOK。誰も笑いません。</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>20秒間、窓の外を眺めましょう。目にも休憩が必要です。</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>頭を右に傾けて。次は左。あなたの首、かなりストレスがたまってます。</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>手をぶらぶら振りましょう。ずっとタイピングしてましたよね。ほら、振って。</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>深呼吸を5回。鼻から吸って、口から吐いて。</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>両腕を頭の上にぐーっと伸ばして。大げさなくらいに。</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>キッチンまで歩いて戻ってきましょう。水分補給も。水、足りてないですよね。</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>手首を両方向に回しましょう。手根管症候群はつらいですよ。</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>立ち上がって、かかと上げを10回。脚が眠りかけています。</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>首をゆっくり回しましょう。聞こえました？ それが長年のデスクワークの音です。</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>胸を開いて — 背中の後ろで手を組み、肩甲骨をぎゅっと寄せましょう。</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>右腕を胸の前に回して。15秒キープ。反対側も。</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>椅子の端に座って、ゆっくり前屈。あとは重力におまかせ。</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>立ち上がって、首をゆっくり半円に回して。耳を肩へ、反対の耳へ。後ろまでは倒さないでね。</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>今すぐ休憩をテスト</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>タイマーをリセット</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>30分スヌーズ</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>1時間スヌーズ</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>2時間スヌーズ</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>Kelvora を終了</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>タイマーをリセットしました。またね。</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2時間</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>履歴…</translation>
    </message>
</context>
</TS>
