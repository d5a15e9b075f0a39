<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>BreakNotice</name>
    <message>
        <source>Break in 1 second</source>
        <translation>استراحة بعد ثانية واحدة</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>5 دقائق أخرى</translation>
    </message>
    <message numerus="yes">
        <source>Break in %Ln seconds</source>
        <translation>
            <numerusform>استراحة بعد %Ln ثانية</numerusform>
            <numerusform>استراحة بعد ثانية واحدة</numerusform>
            <numerusform>استراحة بعد ثانيتين</numerusform>
            <numerusform>استراحة بعد %Ln ثوانٍ</numerusform>
            <numerusform>استراحة بعد %Ln ثانية</numerusform>
            <numerusform>استراحة بعد %Ln ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakOverlay</name>
    <message>
        <source>Done — back to work</source>
        <translation>تم — عودة إلى العمل</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>snooze 30 min</source>
        <translation>تأجيل 30 دقيقة</translation>
    </message>
    <message>
        <source>Break, 1 minute</source>
        <translation>استراحة، دقيقة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n minutes</source>
        <translation>
            <numerusform>استراحة، %n دقيقة</numerusform>
            <numerusform>استراحة، دقيقة واحدة</numerusform>
            <numerusform>استراحة، دقيقتان</numerusform>
            <numerusform>استراحة، %n دقائق</numerusform>
            <numerusform>استراحة، %n دقيقة</numerusform>
            <numerusform>استراحة، %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Break, 1 second</source>
        <translation>استراحة، ثانية واحدة</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds</source>
        <translation>
            <numerusform>استراحة، %n ثانية</numerusform>
            <numerusform>استراحة، ثانية واحدة</numerusform>
            <numerusform>استراحة، ثانيتان</numerusform>
            <numerusform>استراحة، %n ثوانٍ</numerusform>
            <numerusform>استراحة، %n ثانية</numerusform>
            <numerusform>استراحة، %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>countdown ring</source>
        <translation>حلقة العدّ التنازلي</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Eye break, 1 second</source>
        <translation>استراحة للعينين، ثانية واحدة</translation>
    </message>
    <message numerus="yes">
        <source>Eye break, %n seconds</source>
        <translation>
            <numerusform>استراحة للعينين، %n ثانية</numerusform>
            <numerusform>استراحة للعينين، ثانية واحدة</numerusform>
            <numerusform>استراحة للعينين، ثانيتان</numerusform>
            <numerusform>استراحة للعينين، %n ثوانٍ</numerusform>
            <numerusform>استراحة للعينين، %n ثانية</numerusform>
            <numerusform>استراحة للعينين، %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Buddies</name>
    <message>
        <source>Cat</source>
        <translation>قطة</translation>
    </message>
    <message>
        <source>Puppy</source>
        <translation>جرو</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>موزة</translation>
    </message>
</context>
<context>
    <name>Buddy</name>
    <message>
        <source>a cartoon puppy</source>
        <translation>جرو كرتوني</translation>
    </message>
    <message>
        <source>a cartoon banana</source>
        <translation>موزة كرتونية</translation>
    </message>
    <message>
        <source>a cartoon cat</source>
        <translation>قطة كرتونية</translation>
    </message>
</context>
<context>
    <name>BuddyPicker</name>
    <message>
        <source>Pick your break buddy.</source>
        <translation>اختر رفيق استراحتك.</translation>
    </message>
    <message>
        <source>They&apos;ll show up every hour to make sure you actually stretch.</source>
        <translation>سيظهر كل ساعة ليتأكد أنك تمارس تمارين الإطالة فعلًا.</translation>
    </message>
    <message>
        <source>Choose this one</source>
        <translation>اختر هذا</translation>
    </message>
    <message>
        <source>Could not save your choice: %1</source>
        <translation>تعذّر حفظ اختيارك: %1</translation>
    </message>
</context>
<context>
    <name>EyeTips</name>
    <message>
        <source>Look at something at least 6 metres away…</source>
        <translation>انظر إلى شيء يبعد 6 أمتار على الأقل…</translation>
    </message>
    <message>
        <source>Close your eyes and count to ten</source>
        <translation>أغمض عينيك وعُدّ حتى عشرة</translation>
    </message>
    <message>
        <source>Blink slowly ten times</source>
        <translation>ارمش ببطء عشر مرات</translation>
    </message>
    <message>
        <source>Find the farthest thing you can see from your chair. Say hi to it.</source>
        <translation>ابحث عن أبعد شيء تراه من كرسيك. قل له مرحبًا.</translation>
    </message>
    <message>
        <source>Look up from the screen. The ceiling has missed you.</source>
        <translation>ارفع نظرك عن الشاشة. السقف اشتاق إليك.</translation>
    </message>
    <message>
        <source>Roll your eyes in a slow circle. Both ways. No sarcasm needed.</source>
        <translation>حرّك عينيك في دائرة بطيئة. في الاتجاهين. بلا سخرية.</translation>
    </message>
    <message>
        <source>Cup your palms over your closed eyes. Enjoy the dark for a moment.</source>
        <translation>غطِّ عينيك المغمضتين بكفيك. استمتع بالظلام للحظة.</translation>
    </message>
    <message>
        <source>Look at your thumb at arm&apos;s length, then at something far. Switch a few times.</source>
        <translation>انظر إلى إبهامك وذراعك ممدودة، ثم إلى شيء بعيد. بدّل بينهما بضع مرات.</translation>
    </message>
    <message>
        <source>Look out the window and find something green. Trees count.</source>
        <translation>انظر من النافذة وابحث عن شيء أخضر. الأشجار تُحسب.</translation>
    </message>
    <message>
        <source>Let your gaze go soft. Nothing to read right now.</source>
        <translation>دع نظرك يسترخي. لا شيء لتقرأه الآن.</translation>
    </message>
    <message>
        <source>Trace the edges of the room with your eyes, corner to corner.</source>
        <translation>تتبّع بعينيك حواف الغرفة، من زاوية إلى زاوية.</translation>
    </message>
    <message>
        <source>Close your eyes and take three slow breaths. The screen can wait.</source>
        <translation>أغمض عينيك وخذ ثلاثة أنفاس بطيئة. الشاشة تستطيع الانتظار.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Reminds you to take breaks and stretch</source>
        <translation>يذكّرك بأخذ فترات راحة وممارسة الإطالة</translation>
    </message>
    <message>
        <source>Usage: kelvora [OPTION]</source>
        <translation>الاستخدام: kelvora [خيار]</translation>
    </message>
    <message>
        <source>With no option, Kelvora starts in the tray (or, when it is already running, opens its settings window).</source>
        <translation>دون أي خيار، يبدأ Kelvora في علبة النظام (أو يفتح نافذة إعداداته إن كان يعمل بالفعل).</translation>
    </message>
    <message>
        <source>Asked of the running copy (started first when none runs):</source>
        <translation>طلبات إلى Kelvora العامل (يُشغَّل أولًا إن لم يكن يعمل):</translation>
    </message>
    <message>
        <source>Other command lines:</source>
        <translation>أوامر أخرى:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>هذا النص</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>the settings window on its own</source>
        <translation>نافذة الإعدادات وحدها</translation>
    </message>
    <message>
        <source>a break screen with this buddy, for this many seconds</source>
        <translation>شاشة استراحة مع هذا الرفيق لهذا العدد من الثواني</translation>
    </message>
    <message>
        <source>one line: when the next break comes, or what holds it</source>
        <translation>سطر واحد: متى تأتي الاستراحة التالية، أو ما الذي يؤجلها</translation>
    </message>
    <message>
        <source>the History window on its own</source>
        <translation>نافذة السجل وحدها</translation>
    </message>
    <message>
        <source>every row of the history, as CSV on standard output</source>
        <translation>كل صفوف السجل، بصيغة CSV على المخرج القياسي</translation>
    </message>
    <message>
        <source>Usage: kelvora-history [OPTION]</source>
        <translation>الاستخدام: kelvora-history [خيار]</translation>
    </message>
    <message>
        <source>an eye break&apos;s screen with this buddy, for this many seconds</source>
        <translation>شاشة استراحة للعينين مع هذا الرفيق، لهذا العدد من الثواني</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Breaks taken</source>
        <translation>استراحات أُخذت</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>تم تخطيها</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>تم تأجيلها</translation>
    </message>
    <message>
        <source>Time away</source>
        <translation>وقت الابتعاد</translation>
    </message>
    <message>
        <source>Time at the computer</source>
        <translation>الوقت أمام الحاسوب</translation>
    </message>
    <message>
        <source>Longest stretch without a break</source>
        <translation>أطول مدة دون استراحة</translation>
    </message>
    <message>
        <source>Skipped or snoozed</source>
        <translation>تم تخطيها أو تأجيلها</translation>
    </message>
    <message>
        <source>Hours at the computer</source>
        <translation>ساعات أمام الحاسوب</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer</source>
        <translation>%1: الاستراحات المأخوذة: %2، المتخطاة أو المؤجلة: %3، أمام الحاسوب: %4</translation>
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
        <translation>س</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>آخر %1 يومًا</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Clear the whole history of breaks? This cannot be undone.</source>
        <translation>هل تريد مسح سجل الاستراحات بالكامل؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ساعة %2 دقيقة</translation>
    </message>
    <message>
        <source>Kelvora — History</source>
        <translation>Kelvora — السجل</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>LAST 14 DAYS</source>
        <translation>آخر 14 يومًا</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>تعذّرت قراءة السجل.</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>مسح السجل…</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>تعذّر مسح السجل.</translation>
    </message>
    <message>
        <source>The history file was found unreadable and kept as %1; a new history was started.</source>
        <translation>تعذّرت قراءة ملف السجل فحُفظ باسم %1، وبدأ سجل جديد.</translation>
    </message>
    <message>
        <source>Eye breaks: %1 taken, %2 skipped</source>
        <translation>استراحات العينين: %1 مأخوذة، %2 متخطاة</translation>
    </message>
</context>
<context>
    <name>NoTrayNote</name>
    <message>
        <source>There is no system tray here, so Kelvora has no icon, but your breaks come on time. Open Kelvora from your applications again for its settings.</source>
        <translation>لا توجد علبة نظام هنا، لذا ليس لـ Kelvora أيقونة، لكن استراحاتك تأتي في موعدها. افتح Kelvora مجددًا من تطبيقاتك للوصول إلى إعداداته.</translation>
    </message>
    <message>
        <source>To get the icon, install the AppIndicator extension (package gnome-shell-extension-appindicator) and turn it on in Extensions.</source>
        <translation>للحصول على الأيقونة، ثبّت امتداد AppIndicator (الحزمة gnome-shell-extension-appindicator) وفعّله في «الامتدادات».</translation>
    </message>
    <message>
        <source>The icon appears as soon as a system tray starts.</source>
        <translation>تظهر الأيقونة فور تشغيل علبة النظام.</translation>
    </message>
    <message>
        <source>Kelvora is running</source>
        <translation>Kelvora يعمل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ScreensTrouble</name>
    <message>
        <source>Kelvora cannot open its settings</source>
        <translation>لا يستطيع Kelvora فتح إعداداته</translation>
    </message>
    <message>
        <source>Kelvora cannot start</source>
        <translation>لا يستطيع Kelvora أن يبدأ</translation>
    </message>
    <message>
        <source>Kelvora cannot show its break screen</source>
        <translation>لا يستطيع Kelvora عرض شاشة الاستراحة</translation>
    </message>
    <message>
        <source>A file of Kelvora is missing: %1. Reinstall Kelvora.</source>
        <translation>أحد ملفات Kelvora مفقود: %1. أعد تثبيت Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora cannot be read: %1. Reinstall Kelvora.</source>
        <translation>تتعذر قراءة أحد ملفات Kelvora: %1. أعد تثبيت Kelvora.</translation>
    </message>
    <message>
        <source>A file of Kelvora is from another version: %1. Reinstall Kelvora.</source>
        <translation>أحد ملفات Kelvora من إصدار آخر: %1. أعد تثبيت Kelvora.</translation>
    </message>
    <message>
        <source>The window could not be opened: %1</source>
        <translation>تعذّر فتح النافذة: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Custom interval</source>
        <translation>فاصل مخصّص</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>بومودورو</translation>
    </message>
    <message>
        <source>25 min work / 5 min break</source>
        <translation>25 دقيقة عمل / 5 دقائق استراحة</translation>
    </message>
    <message>
        <source>Count time away as a break</source>
        <translation>احتساب وقت الابتعاد استراحةً</translation>
    </message>
    <message>
        <source>Warn 30 seconds before a break</source>
        <translation>التنبيه قبل الاستراحة بـ 30 ثانية</translation>
    </message>
    <message>
        <source>Kelvora — Settings</source>
        <translation>Kelvora — الإعدادات</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>BUDDY</source>
        <translation>الرفيق</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Work interval (minutes)</source>
        <translation>فترة العمل (بالدقائق)</translation>
    </message>
    <message>
        <source>Break duration (minutes)</source>
        <translation>مدة الاستراحة (بالدقائق)</translation>
    </message>
    <message>
        <source>Enter a whole number of minutes, 1 or more</source>
        <translation>أدخل عددًا صحيحًا من الدقائق، 1 أو أكثر</translation>
    </message>
    <message>
        <source>Could not save the settings: %1</source>
        <translation>تعذّر حفظ الإعدادات: %1</translation>
    </message>
    <message>
        <source>Keep a history of my breaks</source>
        <translation>الاحتفاظ بسجل لاستراحاتي</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen apps and Do Not Disturb</source>
        <translation>تعليق الاستراحات أثناء التطبيقات بملء الشاشة ووضع عدم الإزعاج</translation>
    </message>
    <message>
        <source>BREAKS</source>
        <translation>الاستراحات</translation>
    </message>
    <message>
        <source>Only during work hours</source>
        <translation>فقط خلال ساعات العمل</translation>
    </message>
    <message>
        <source>Work hours from</source>
        <translation>ساعات العمل من</translation>
    </message>
    <message>
        <source>Work hours to</source>
        <translation>ساعات العمل إلى</translation>
    </message>
    <message>
        <source>from</source>
        <translation>من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>اختر يومًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>Tips…</source>
        <translation>النصائح…</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>YOUR TIPS</source>
        <translation>نصائحك</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>نصائحك</translation>
    </message>
    <message>
        <source>Add tip</source>
        <translation>إضافة نصيحة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Also show Kelvora&apos;s tips</source>
        <translation>عرض نصائح Kelvora أيضًا</translation>
    </message>
    <message>
        <source>Eye break length (seconds)</source>
        <translation>مدة استراحة العينين (ثوانٍ)</translation>
    </message>
    <message>
        <source>Minutes between eye breaks</source>
        <translation>الدقائق بين استراحات العينين</translation>
    </message>
    <message>
        <source>Enter whole numbers, 1 or more</source>
        <translation>أدخل أعدادًا صحيحة، 1 أو أكثر</translation>
    </message>
    <message>
        <source>Eye breaks:</source>
        <translation>استراحات العينين:</translation>
    </message>
    <message>
        <source>seconds every</source>
        <translation>ثانية كل</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Play a sound when a break ends</source>
        <translation>تشغيل صوت عند انتهاء الاستراحة</translation>
    </message>
    <message>
        <source>Strict breaks: no skip or snooze on the break screen</source>
        <translation>استراحات صارمة: لا تخطّي ولا تأجيل في شاشة الاستراحة</translation>
    </message>
    <message>
        <source>YOUR EYE TIPS</source>
        <translation>نصائحك للعينين</translation>
    </message>
    <message>
        <source>Your eye tips</source>
        <translation>نصائحك للعينين</translation>
    </message>
</context>
<context>
    <name>StretchTips</name>
    <message>
        <source>Roll your shoulders back. Do it three times. You&apos;ve been hunched for an hour.</source>
        <translation>أدِر كتفيك إلى الخلف. ثلاث مرات. أنت منحنٍ منذ ساعة.</translation>
    </message>
    <message>
        <source>Stand up. Touch your toes. Or your knees. We don&apos;t judge.</source>
        <translation>قف. المس أصابع قدميك. أو ركبتيك. لن نحكم عليك.</translation>
    </message>
    <message>
        <source>Look out the window for 20 seconds. Your eyes need a break too.</source>
        <translation>انظر من النافذة لمدة 20 ثانية. عيناك تحتاجان إلى استراحة أيضًا.</translation>
    </message>
    <message>
        <source>Tilt your head to the right. Then left. Your neck is a stressed little guy.</source>
        <translation>أمِل رأسك إلى اليمين. ثم إلى اليسار. رقبتك مسكينة ومتوترة.</translation>
    </message>
    <message>
        <source>Shake out your hands. You&apos;ve been typing. Shake &apos;em.</source>
        <translation>انفض يديك. كنت تكتب طويلًا. هيا انفضهما.</translation>
    </message>
    <message>
        <source>Take 5 deep breaths. In through the nose, out through the mouth.</source>
        <translation>خذ 5 أنفاس عميقة. شهيق من الأنف، وزفير من الفم.</translation>
    </message>
    <message>
        <source>Stretch your arms above your head. Make it dramatic.</source>
        <translation>مدّ ذراعيك فوق رأسك. بكل دراما.</translation>
    </message>
    <message>
        <source>Walk to the kitchen and back. Hydrate. You know you&apos;re not drinking enough water.</source>
        <translation>امشِ إلى المطبخ وعُد. اشرب ماءً. أنت تعرف أنك لا تشرب ما يكفي من الماء.</translation>
    </message>
    <message>
        <source>Rotate your wrists in both directions. Carpal tunnels aren&apos;t fun.</source>
        <translation>أدِر معصميك في الاتجاهين. متلازمة النفق الرسغي ليست ممتعة.</translation>
    </message>
    <message>
        <source>Stand up and do 10 calf raises. Your legs are about to fall asleep.</source>
        <translation>قف وارتفع على أطراف قدميك 10 مرات. ساقاك توشكان أن تناما.</translation>
    </message>
    <message>
        <source>Roll your neck slowly in a circle. Hear that? That&apos;s years of desk work.</source>
        <translation>أدِر رقبتك ببطء في دائرة. أتسمع ذلك؟ إنها سنوات من العمل المكتبي.</translation>
    </message>
    <message>
        <source>Open your chest — clasp your hands behind your back and squeeze your shoulder blades together.</source>
        <translation>افتح صدرك — شبّك يديك خلف ظهرك واضمم لوحي كتفيك معًا.</translation>
    </message>
    <message>
        <source>Reach your right arm across your chest. Hold 15 seconds. Switch.</source>
        <translation>مدّ ذراعك اليمنى عبر صدرك. اثبت 15 ثانية. بدّل.</translation>
    </message>
    <message>
        <source>Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.</source>
        <translation>اجلس على حافة كرسيك وانحنِ إلى الأمام برفق. دع الجاذبية تقوم بالعمل.</translation>
    </message>
    <message>
        <source>Stand up and do a slow neck half-circle, ear to shoulder to ear. Don&apos;t go all the way back.</source>
        <translation>قف وأدِر رقبتك ببطء في نصف دائرة، من الأذن إلى الكتف إلى الأذن. لا تُرجعها إلى الخلف تمامًا.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Test break now</source>
        <translation>اختبار استراحة الآن</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>إعادة ضبط المؤقّت</translation>
    </message>
    <message>
        <source>Snooze 30 minutes</source>
        <translation>تأجيل 30 دقيقة</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>تأجيل ساعة واحدة</translation>
    </message>
    <message>
        <source>Snooze 2 hours</source>
        <translation>تأجيل ساعتين</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Kelvora</source>
        <translation>إنهاء Kelvora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Timer reset. See you soon.</source>
        <translation>أُعيد ضبط المؤقّت. أراك قريبًا.</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>تأجيل</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>ساعتان</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>السجل…</translation>
    </message>
</context>
</TS>
