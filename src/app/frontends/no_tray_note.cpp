#include "app/frontends/no_tray_note.h"

#include <QtGlobal>
#include <iostream>

#include "desktop/notifications.h"

namespace kelvora {

QString no_tray_body(const QString& current_desktop) {
  const QString common = QStringLiteral(
      "There is no system tray here, so Kelvora has no icon, but your breaks come on time. "
      "Open Kelvora from your applications again for its settings.");
  if (current_desktop.split(':').contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
    return common + QStringLiteral(
                        " To get the icon, install the AppIndicator extension (package "
                        "gnome-shell-extension-appindicator) and turn it on in Extensions.");
  return common + QStringLiteral(" The icon appears as soon as a system tray starts.");
}

void post_no_tray_note(Notifications& notifications) {
  const QString body = no_tray_body(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
  notifications.show(QString::fromUtf8(NO_TRAY_SUMMARY), body, {}, [body](std::optional<uint> id) {
    if (!id) std::cerr << "kelvora: " << NO_TRAY_SUMMARY << ". " << body.toStdString() << std::endl;
  });
}

}  // namespace kelvora
