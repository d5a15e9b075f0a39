// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object of the roles that show windows. A display that cannot be reached ends
// the start with one line on stderr and status 1, rather than the toolkit's abort and core dump.
#pragma once

#include <QApplication>
#include <string>

namespace kelvora {

// Catches the toolkit's fatal message while the application object is being made; messages
// of a start that succeeds are passed on as they came.
class DisplayCheck {
 protected:
  DisplayCheck();
  // Ends the check, once the application object is there.
  void _passed();
};

class GuiApplication : private DisplayCheck, public QApplication {
 public:
  GuiApplication(int& argc, char** argv);
};

// The one line said when the display cannot be reached, from the toolkit's first message.
std::string no_display_line(const QString& first_message, bool display_named);

}  // namespace kelvora
