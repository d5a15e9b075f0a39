// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eye tips an eye break's screen picks from, in English; the screen shows each one through
// the user's translation, looked up under the context "EyeTips".
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace kelvora {

inline constexpr std::array<std::string_view, 12> EYE_TIPS = {
    QT_TRANSLATE_NOOP("EyeTips", "Look at something at least 6 metres away…"),
    QT_TRANSLATE_NOOP("EyeTips", "Close your eyes and count to ten"),
    QT_TRANSLATE_NOOP("EyeTips", "Blink slowly ten times"),
    QT_TRANSLATE_NOOP("EyeTips",
                      "Find the farthest thing you can see from your chair. Say hi to it."),
    QT_TRANSLATE_NOOP("EyeTips", "Look up from the screen. The ceiling has missed you."),
    QT_TRANSLATE_NOOP("EyeTips", "Roll your eyes in a slow circle. Both ways. No sarcasm needed."),
    QT_TRANSLATE_NOOP("EyeTips",
                      "Cup your palms over your closed eyes. Enjoy the dark for a moment."),
    QT_TRANSLATE_NOOP("EyeTips",
                      "Look at your thumb at arm's length, then at something far. Switch a few "
                      "times."),
    QT_TRANSLATE_NOOP("EyeTips", "Look out the window and find something green. Trees count."),
    QT_TRANSLATE_NOOP("EyeTips", "Let your gaze go soft. Nothing to read right now."),
    QT_TRANSLATE_NOOP("EyeTips", "Trace the edges of the room with your eyes, corner to corner."),
    QT_TRANSLATE_NOOP("EyeTips",
                      "Close your eyes and take three slow breaths. The screen can wait."),
};

}  // namespace kelvora
