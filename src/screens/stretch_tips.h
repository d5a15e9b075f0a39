// The stretch tips the break screen picks from, shown to the user exactly as written.
#pragma once

#include <array>
#include <string_view>

namespace kelvora {

inline constexpr std::array<std::string_view, 15> STRETCH_TIPS = {
    "Roll your shoulders back. Do it three times. You've been hunched for an hour.",
    "Stand up. Touch your toes. Or your knees. We don't judge.",
    "Look out the window for 20 seconds. Your eyes need a break too.",
    "Tilt your head to the right. Then left. Your neck is a stressed little guy.",
    "Shake out your hands. You've been typing. Shake 'em.",
    "Take 5 deep breaths. In through the nose, out through the mouth.",
    "Stretch your arms above your head. Make it dramatic.",
    "Walk to the kitchen and back. Hydrate. You know you're not drinking enough water.",
    "Rotate your wrists in both directions. Carpal tunnels aren't fun.",
    "Stand up and do 10 calf raises. Your legs are about to fall asleep.",
    "Roll your neck slowly in a circle. Hear that? That's years of desk work.",
    "Open your chest \u2014 clasp your hands behind your back and squeeze your shoulder blades "
    "together.",
    "Reach your right arm across your chest. Hold 15 seconds. Switch.",
    "Sit on the edge of your chair and do a gentle forward fold. Let gravity do the work.",
    "Stand up and do a slow neck half-circle, ear to shoulder to ear. Don't go all the way back.",
};

}  // namespace kelvora
