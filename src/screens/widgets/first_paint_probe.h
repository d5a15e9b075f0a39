// Start-up measurement: when KELVORA_BENCH_FIRST_PAINT is set, reports the first painted frame.
#pragma once

class QWidget;

namespace kelvora {

// With KELVORA_BENCH_FIRST_PAINT set in the environment, prints "first-paint <µs>" on stdout
// (wall-clock microseconds since the epoch, the clock of bash's $EPOCHREALTIME) once the window
// has painted and flushed its first frame. Without it, does nothing. Used by bench/ only.
void probe_first_paint(QWidget& window);

}  // namespace kelvora
