// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frontends/no_tray_note.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "desktop/notifications/notifications.h"
#include "log/categories.h"

namespace kelvora {

// Chooses the words for a desktop without a tray and posts them as a notification.
// `post_no_tray_note` reads the desktop's name from the environment, and `no_tray_body` adds the
// hint that suits it to a common text.
QString no_tray_body(const QString& current_desktop) {
  const QString common = QCoreApplication::translate(
      "NoTrayNote",
      "There is no system tray here, so Kelvora has no icon, but your breaks come on time. "
      "Open Kelvora from your applications again for its settings.");
  // Whole list items are compared, ignoring case: "ubuntu:GNOME" matches, "GNOME-Classic" alone
  // does not, and an unset variable gets the general hint.
  if (current_desktop.split(':').contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
    return common + QLatin1Char(' ') +
           QCoreApplication::translate(
               "NoTrayNote",
               "To get the icon, install the AppIndicator extension (package "
               "gnome-shell-extension-appindicator) and turn it on in Extensions.");
  return common + QLatin1Char(' ') +
         QCoreApplication::translate("NoTrayNote",
                                     "The icon appears as soon as a system tray starts.");
}

void post_no_tray_note(Notifications& notifications) {
  const QString body = no_tray_body(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
  const QString summary = QCoreApplication::translate("NoTrayNote", NO_TRAY_SUMMARY);
  // The callback holds copies of both texts, so it can run after this function has returned.
  notifications.show(summary, body, {}, [summary, body](std::optional<uint> id) {
    if (!id) qCWarning(log_tray, "kelvora: %s. %s", qUtf8Printable(summary), qUtf8Printable(body));
  });
}

}  // namespace kelvora
