// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stretch tips the break screen picks from, in English; the screen shows each one through
// the user's translation, looked up under the context "StretchTips".
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace kelvora {

// The macro leaves just the English literal and marks it for Qt's translation tools, so that
// wording is also the lookup key: rewording a tip detaches it from its existing translations. Keep
// the size in step with the entries: one too many fails to compile, while one too few, or a lost
// comma that joins two literals, leaves an empty tip at the end. The views point at string
// literals, so they stay valid for the whole run. Passed to `pick_tip` as `builtin` alongside two
// own tips, a draw of 4 gives entry 4 - 2 = 2, the window one.
inline constexpr std::array<std::string_view, 15> STRETCH_TIPS = {
    QT_TRANSLATE_NOOP(
        "StretchTips",
        "Roll your shoulders back. Do it three times. You've been hunched for an hour."),
    QT_TRANSLATE_NOOP("StretchTips", "Stand up. Touch your toes. Or your knees. We don't judge."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Look out the window for 20 seconds. Your eyes need a break too."),
    QT_TRANSLATE_NOOP(
        "StretchTips",
        "Tilt your head to the right. Then left. Your neck is a stressed little guy."),
    QT_TRANSLATE_NOOP("StretchTips", "Shake out your hands. You've been typing. Shake 'em."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Take 5 deep breaths. In through the nose, out through the mouth."),
    QT_TRANSLATE_NOOP("StretchTips", "Stretch your arms above your head. Make it dramatic."),
    QT_TRANSLATE_NOOP(
        "StretchTips",
        "Walk to the kitchen and back. Hydrate. You know you're not drinking enough water."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Rotate your wrists in both directions. Carpal tunnels aren't fun."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Stand up and do 10 calf raises. Your legs are about to fall asleep."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Roll your neck slowly in a circle. Hear that? That's years of desk work."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Open your chest — clasp your hands behind your back and squeeze your "
                      "shoulder blades together."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Reach your right arm across your chest. Hold 15 seconds. Switch."),
    QT_TRANSLATE_NOOP(
        "StretchTips",
        "Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work."),
    QT_TRANSLATE_NOOP("StretchTips",
                      "Stand up and do a slow neck half-circle, ear to shoulder to ear. Don't go "
                      "all the way back."),
};

}  // namespace kelvora
