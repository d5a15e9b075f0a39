// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen: builds the full-screen window, counts down once a second and closes once.
#include "screens/break_overlay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextOption>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "log/categories.h"
#include "screens/buddies/canvas.h"
#include "screens/buddies/countdown_ring.h"
#include "screens/buddies/description.h"
#include "screens/buddies/registry.h"
#include "screens/eye_tips.h"
#include "screens/own_tip_text.h"
#include "screens/screen_covers.h"
#include "screens/stretch_tips.h"
#include "screens/theme/theme.h"
#include "screens/widgets/accessible_role.h"
#include "screens/widgets/cover_window.h"
#include "screens/widgets/first_paint_probe.h"
#include "screens/widgets/focus_mark.h"
#include "screens/widgets/font_warm_up.h"
#include "screens/widgets/key_gate.h"
#include "screens/widgets/label.h"
#include "screens/widgets/press_label.h"
#include "screens/widgets/primary_button.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "settings/switches.h"

namespace kelvora {
namespace {

// Fewer pixels than this between two parts of the screen count as touching.
constexpr int MIN_GAP = 8;
// One step of the countdown.
constexpr int STEP_MS = 1000;
// The size of "skip" and "snooze 30 min".
constexpr int LINK_POINTS = 13;

// Keys typed into the work just before the screen appeared must not end the break.
constexpr std::chrono::milliseconds KEYS_AFTER{2000};

// A window whose parts keep their own size and stand one below the other. Each part's centre is
// pinned to fractions of the window's width and height while that leaves every part whole and
// apart; on a screen too short for that, the parts stand as one centred column with even gaps,
// and the figure loses the empty rows above it. Re-placed whenever the window or a part changes
// size.
class OverlayWindow : public QWidget {
 public:
  // `child` at the fractions (fx, fy), below the parts placed before it. When `content` is given,
  // `child` is a frame showing it, and its top `blank_top` rows hold nothing and may be cut off.
  void place(QWidget* child, double fx, double fy, QWidget* content = nullptr, int blank_top = 0) {
    _placements.push_back({child, fx, fy, content, blank_top, false});
    place_all();
  }
  // `child` centred on the part placed before it, above it and outside the column.
  void place_over(QWidget* child) {
    _placements.push_back({child, 0, 0, nullptr, 0, true});
    place_all();
  }

  void place_all() {
    for (const Placement& p : _placements)
      if (!p.child) return;
    std::vector<QRect> rects = _pinned();
    const bool compact = !_apart(rects);
    if (compact) rects = _column();
    for (std::size_t i = 0; i < _placements.size(); ++i) {
      const Placement& p = _placements[i];
      p.child->setGeometry(rects[i]);
      if (p.content) p.content->move(0, compact ? -p.blank_top : 0);
    }
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    place_all();
  }
  bool event(QEvent* event) override {
    // A child whose text changed asks for new geometry this way.
    if (event->type() == QEvent::LayoutRequest) place_all();
    return QWidget::event(event);
  }

 private:
  struct Placement {
    QPointer<QWidget> child;
    double fx, fy;
    QPointer<QWidget> content;
    int blank_top;
    bool over;
  };

  static QSize _natural_size(const QWidget& widget) {
    const QSize hint = widget.sizeHint();
    return hint.isValid() ? hint.expandedTo(widget.minimumSize()).boundedTo(widget.maximumSize())
                          : widget.size();
  }
  QSize _full_size(const Placement& p) const {
    return p.content ? p.content->size() : _natural_size(*p.child);
  }
  static QRect _centred(QSize size, QPoint centre) {
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
            size.height()};
  }
  int _at(double fraction, int extent) const { return static_cast<int>(extent * fraction + 0.5); }

  // Every part at its fractions, at full size.
  std::vector<QRect> _pinned() const {
    std::vector<QRect> rects;
    for (const Placement& p : _placements) {
      const QPoint centre = p.over ? rects.back().center() + QPoint(1, 1)
                                   : QPoint(_at(p.fx, width()), _at(p.fy, height()));
      rects.push_back(_centred(_full_size(p), centre));
    }
    return rects;
  }

  // One column with even gaps above, between and below the parts, the figures without their
  // empty top rows.
  std::vector<QRect> _column() const {
    int total = 0;
    int parts = 0;
    for (const Placement& p : _placements) {
      if (p.over) continue;
      total += _full_size(p).height() - (p.content ? p.blank_top : 0);
      ++parts;
    }
    const int gap = std::max(0, (height() - total) / (parts + 1));
    std::vector<QRect> rects;
    int y = gap;
    for (const Placement& p : _placements) {
      if (p.over) {
        rects.push_back(_centred(_natural_size(*p.child), rects.back().center() + QPoint(1, 1)));
        continue;
      }
      QSize size = _full_size(p);
      if (p.content) size.rheight() -= p.blank_top;
      rects.emplace_back(_at(p.fx, width()) - size.width() / 2, y, size.width(), size.height());
      y += size.height() + gap;
    }
    return rects;
  }

  // Whether every part of the column lies whole on the window and clear of its neighbours.
  bool _apart(const std::vector<QRect>& rects) const {
    const QRect window(0, 0, width(), height());
    const QRect* previous = nullptr;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (_placements[i].over) continue;
      if (!window.contains(rects[i])) return false;
      if (previous && rects[i].top() - previous->bottom() - 1 < MIN_GAP) return false;
      previous = &rects[i];
    }
    return true;
  }

  std::vector<Placement> _placements;
};

// The rows at the top of `canvas` that none of its shapes reaches, less a row for the edge
// of their antialiasing.
int blank_top_rows(const Canvas& canvas) {
  double top = canvas.height();
  for (const CanvasItem& item : canvas.items())
    for (const QPointF& point : item.points) top = std::min(top, point.y() - item.width / 2);
  return std::clamp(static_cast<int>(std::floor(top)) - 1, 0, canvas.height());
}

// Breaks `text` at word boundaries so that no line is wider than `width` pixels in `font`.
QString wrap_lines(const QString& text, const QFont& font, int width) {
  return wrapped_lines(text, font, width, QTextOption::WordWrap).join('\n');
}

// What a screen reader says the window is: "Break, 2 minutes", or seconds for a break that is not
// a whole number of minutes.
QString spoken_name(std::int64_t seconds) {
  const bool minutes = seconds % 60 == 0;
  const int count = static_cast<int>(minutes ? seconds / 60 : seconds);
  if (minutes) {
    return count == 1
               ? QCoreApplication::translate("BreakOverlay", "Break, 1 minute")
               : QCoreApplication::translate("BreakOverlay", "Break, %n minutes", nullptr, count);
  }
  return count == 1
             ? QCoreApplication::translate("BreakOverlay", "Break, 1 second")
             : QCoreApplication::translate("BreakOverlay", "Break, %n seconds", nullptr, count);
}

// The end sound when the user has asked for it, read at the end so a change during the break
// counts.
EndSound end_sound_if_on() {
  std::string warning;
  const bool on = switch_on(load_config(), SOUND_AT_END, &warning);
  if (!warning.empty()) qCWarning(log_screens, "%s", warning.c_str());
  return on ? EndSound::play() : EndSound();
}

// An eye break's name for a screen reader: "Eye break, 20 seconds".
QString eye_break_spoken_name(std::int64_t seconds) {
  const int count = static_cast<int>(seconds);
  return count == 1
             ? QCoreApplication::translate("BreakOverlay", "Eye break, 1 second")
             : QCoreApplication::translate("BreakOverlay", "Eye break, %n seconds", nullptr, count);
}

}  // namespace

std::string format_remaining(std::int64_t seconds) {
  // Rounded down, so the seconds always lie in 0..59, even for a negative count.
  std::int64_t minutes = seconds / 60;
  std::int64_t rest = seconds % 60;
  if (rest < 0) {
    rest += 60;
    minutes -= 1;
  }
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

BreakOverlay::BreakOverlay(std::string buddy, std::int64_t break_seconds,
                           std::function<void()> on_dismiss, SessionClock clock)
    : _buddy(std::move(buddy)),
      _break_seconds(break_seconds),
      _remaining(break_seconds),
      _on_dismiss(std::move(on_dismiss)),
      _clock(clock ? std::move(clock) : SessionClock(session_clock_ms)) {}

BreakOverlay::~BreakOverlay() {
  delete _root.data();
}

void BreakOverlay::build() {
  // Rather than load the font configuration a second time beside a warm-up still running.
  end_font_warm_up();
  // Text laid out in the application's font, as a widget's is before it gets its own, finds the
  // theme's there: no second family is looked up and loaded for a screen that never shows it.
  QApplication::setFont(theme::font(LINK_POINTS));
  auto* window = new OverlayWindow;
  _root = window;
  window->setWindowTitle(QGuiApplication::applicationDisplayName());
  window->setAttribute(Qt::WA_DeleteOnClose);  // a window-manager close destroys it
  // The flag first: changing flags re-creates the native window and would undo the geometry.
  window->setWindowFlag(Qt::WindowStaysOnTopHint);
  // The primary screen's own corner, which on a desktop of several screens need not be 0,0. With
  // no screen at all the window is built but never shown (see `show`).
  if (QScreen* screen = QGuiApplication::primaryScreen()) cover_screen(*window, *screen);
  // The other screens are covered while the window is shown, and only as long as it lives.
  (new ScreenCovers(*window))->setObjectName(QStringLiteral("screen_covers"));
  theme::set_colors(*window, theme::WHITE, theme::NAVY);
  probe_first_paint(*window);
  set_accessible_role(*window, QAccessible::Window);
  window->setAccessibleName(_kind == ScreenKind::eye_break ? eye_break_spoken_name(_break_seconds)
                                                           : spoken_name(_break_seconds));
  // The window itself holds the focus, not a control: a focus mark shows only after a Tab.
  window->setFocus();
  new KeyGate(*window, KEYS_AFTER);

  // The figure's canvas in a frame of its own, which shows all of it on a screen tall enough.
  auto* figure_frame = new QWidget(window);
  figure_frame->setObjectName(QStringLiteral("figure_frame"));
  theme::set_colors(*figure_frame, theme::WHITE, theme::NAVY);
  auto* canvas = new Canvas(600, 420, figure_frame);
  canvas->setObjectName(QStringLiteral("figure"));
  // An identifier edited into the settings file by hand still gets a buddy: the cat.
  DrawFn draw = draw_fn(_buddy);
  (draw ? draw : draw_cat)(*canvas, 300, 280);
  set_accessible_role(*canvas, QAccessible::Graphic);
  canvas->setAccessibleName(buddy_description(_buddy));
  window->place(figure_frame, 0.5, 0.27, canvas, blank_top_rows(*canvas));

  const Tip chosen = _choices ? _choices->tip
                              : pick_tip(_kind == ScreenKind::eye_break
                                             ? std::span<const std::string_view>(EYE_TIPS)
                                             : std::span<const std::string_view>(STRETCH_TIPS),
                                         {}, true);
  const char* tips_context = _kind == ScreenKind::eye_break ? "EyeTips" : "StretchTips";
  const QFont tip_font = theme::font(22);
  // The user's own tip as written: never translated, never read as markup, at most three lines.
  QLabel* tip = make_label(
      chosen.own ? own_tip_text(QString::fromStdString(chosen.text), tip_font, 680)
                 : wrap_lines(QCoreApplication::translate(tips_context, chosen.text.c_str()),
                              tip_font, 680),
      tip_font, theme::WHITE, window);
  if (chosen.own) tip->setTextFormat(Qt::PlainText);
  tip->setObjectName("tip");
  tip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Read as one sentence, not in the lines it is wrapped to.
  tip->setAccessibleName(tip->text().split('\n').join(' '));
  window->place(tip, 0.5, 0.58);

  _ring_canvas = new Canvas(RING_SIZE, RING_SIZE, window);
  _ring_canvas->setObjectName(QStringLiteral("ring"));
  set_accessible_role(*_ring_canvas, QAccessible::Graphic);
  _ring_canvas->setAccessibleName(QCoreApplication::translate("BreakOverlay", "countdown ring"));
  window->place(_ring_canvas, 0.5, 0.72);

  // Created after the ring so it lies above it; its Navy box hides the ring where they meet.
  _timer_label = make_label(QString(), theme::font(28, true), theme::SUN, window);
  _timer_label->setObjectName(QStringLiteral("timer"));
  _timer_label->setAccessibleDescription(QCoreApplication::translate("BreakOverlay", "time left"));
  window->place_over(_timer_label);

  // A strict break offers no way out until half of it has passed (see `_tick`). The button's
  // place is kept empty from the start, so nothing moves when it comes.
  _strict = _choices && _choices->strict;
  if (_strict) {
    _done_slot = new QWidget(window);
    _done_slot->setObjectName(QStringLiteral("done_slot"));
    std::unique_ptr<QPushButton> probe(_make_done_button(nullptr));
    _done_slot->setFixedSize(probe->sizeHint());
    window->place(_done_slot, 0.5, 0.83);
    _tick();
    return;
  }
  _done_button = _make_done_button(window);
  window->place(_done_button, 0.5, 0.83);

  auto* links = new QWidget(window);
  links->setObjectName("links");
  theme::set_colors(*links, theme::MIST, theme::NAVY);
  auto* row = new QHBoxLayout(links);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(20);
  auto* skip = new PressLabel(
      QCoreApplication::translate("BreakOverlay", "skip"), [this] { _dismiss(BreakEnd::skipped); },
      links);
  skip->setObjectName(QStringLiteral("skip"));
  auto* snooze_link = new PressLabel(
      QCoreApplication::translate("BreakOverlay", "snooze 30 min"),
      [this] { _snooze_and_dismiss(30); }, links);
  snooze_link->setObjectName(QStringLiteral("snooze"));
  for (QLabel* link : {static_cast<QLabel*>(skip), static_cast<QLabel*>(snooze_link)}) {
    link->setFont(theme::font(LINK_POINTS));
    theme::set_colors(*link, theme::MIST, theme::NAVY);
    link->setCursor(Qt::PointingHandCursor);
    focus_from_keyboard(*link);
    row->addWidget(link);
  }
  window->place(links, 0.5, 0.89);

  // The first frame is set before the window is ever painted.
  _tick();
}

QPushButton* BreakOverlay::_make_done_button(QWidget* parent) {
  auto* done = new PrimaryButton(QCoreApplication::translate("BreakOverlay", "Done — back to work"),
                                 {16, 24, 12}, parent);
  done->setObjectName(QStringLiteral("done"));
  focus_from_keyboard(*done);
  QObject::connect(done, &QPushButton::clicked, [this] { _dismiss(BreakEnd::done); });
  return done;
}

void BreakOverlay::show() {
  if (!_root && !_ended) build();
  if (!_ended && _root) {
    QEventLoop loop;
    QObject::connect(_root, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      show_covering(*_root, *screen);
      // Focus, not a grab: where the window manager refuses, the keys stay with the work.
      _root->activateWindow();
    } else {
      // Nothing to cover: the break still lasts its time, so the process ends as it would.
      qCWarning(log_screens, "kelvora: no screen to show the break on; it runs unseen");
    }
    loop.exec();
  }
  // Gone without a way out of ours: the window manager closed the window.
  _end_as(BreakEnd::window_closed);
  // A screen that closed before the loop ran still has its deletion pending.
  delete _root.data();
  // Someone who stepped away hears that the break is over; the window is gone by now, and the
  // process stays, unseen, while the sound plays (see the destructor).
  if (_ended == BreakEnd::counted_down) _end_sound = end_sound_if_on();
}

Outcome BreakOverlay::ended_by() const {
  if (!_ended) return Outcome::closed;
  switch (*_ended) {
    case BreakEnd::counted_down:
      return Outcome::completed;
    case BreakEnd::done:
      return Outcome::done;
    case BreakEnd::skipped:
      return Outcome::skipped;
    case BreakEnd::snoozed:
      return Outcome::snoozed;
    case BreakEnd::slept:
      return Outcome::slept;
    case BreakEnd::window_closed:
      break;
  }
  return Outcome::closed;
}

void BreakOverlay::_tick() {
  if (_ended || !_root) return;
  // A sleep of the computer is rest. A step comes a second after the one before, a little later
  // under load; only a gap of a whole second more counts as a sleep, so the countdown keeps its
  // pace otherwise.
  const std::int64_t now_ms = _clock();
  if (_last_step_ms) {
    const std::int64_t asleep_ms = now_ms - *_last_step_ms - STEP_MS;
    if (asleep_ms >= STEP_MS) {
      _remaining -= asleep_ms / 1000;
      if (_remaining <= 0) {
        _dismiss(BreakEnd::slept);
        return;
      }
    }
  }
  _last_step_ms = now_ms;
  _timer_label->setText(QString::fromStdString(format_remaining(_remaining)));
  // A strict break's button comes once the time shown is half the break or less. It is made only
  // then, so neither Tab nor a screen reader finds it before.
  if (_strict && !_done_button && _done_slot && _remaining > 0 &&
      _remaining * 2 <= _break_seconds) {
    _done_button = _make_done_button(_done_slot);
    _done_button->setGeometry(_done_slot->rect());
    _done_button->show();
  }
  static_cast<OverlayWindow*>(_root.data())->place_all();

  // A length of 0 has no fraction; it closes below in this same step, so the ring is never seen.
  const double fraction =
      _break_seconds > 0 ? static_cast<double>(_remaining) / static_cast<double>(_break_seconds)
                         : 0;
  draw_countdown_ring(*_ring_canvas, fraction);

  if (_remaining <= 0) {
    _dismiss(BreakEnd::counted_down);
    return;
  }
  _remaining -= 1;
  QTimer::singleShot(STEP_MS, Qt::PreciseTimer, _root, [this] { _tick(); });
}

bool BreakOverlay::_end_as(BreakEnd how) {
  if (_ended) return false;
  _ended = how;
  return true;
}

void BreakOverlay::_dismiss(BreakEnd how) {
  if (!_end_as(how)) return;
  if (_root) {
    // Hidden at once; deleted once control is back in the event loop, because this may run
    // inside an event handler of one of the window's own children.
    _root->hide();
    _root->deleteLater();
  }
  if (_on_dismiss) _on_dismiss();
}

void BreakOverlay::_snooze_and_dismiss(int minutes) {
  try {
    snooze(minutes);
  } catch (const std::exception& error) {
    // The screen stays: the user can still close it with the button, "skip" or the countdown.
    qCWarning(log_screens, "kelvora: could not snooze: %s", error.what());
    return;
  }
  _dismiss(BreakEnd::snoozed);
}

}  // namespace kelvora
